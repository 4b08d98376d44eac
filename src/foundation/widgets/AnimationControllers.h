#pragma once

#include "engine/scene/Component.h"

namespace lumen {

class Figure;

/// Drives the `Figure` of its own object by animator states, as a station does.
class RigAnimationController : public Component {
public:
    void PlayAnimation(const std::string& anim);
    void SetMachineSkin(const std::string& skinName);
    /// Freezes the figure.
    void Pause();
    void Resume();

    std::string currentAnim;
    double animTimeStamp = 0;

private:
    Figure& Rig() const;
};

/// Drives the `Figure` of its own object by queued animations, as a piece of UI does.
class BoneAnimationController : public Component {
public:
    static void Describe(Description& d);

    void PlayAnimation(const std::string& anim, bool isLoop, float timeScale = 1);
    void AddAnimation(const std::string& anim, bool isLoop, float delay);
    void SetMachineSkin(const std::string& skinName);
    void Pause();
    void Resume();

    std::string currentAnim;
    float animDuration = 0;
    double animTimeStamp = 0;

private:
    Figure& Skeleton() const;

    /// The speed that `Resume` restores.
    float originTimeScale = 1;
};

}  // namespace lumen
