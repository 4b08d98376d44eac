#pragma once

#include "engine/animation/Animator.h"
#include "engine/draw/Visual.h"

namespace lumen {

/// A cut-out figure: an animator that can queue its clips and dress its parts in a skin.
class Figure : public Animator {
public:
    static void Describe(Description& d);

    /// Replaces what plays, and whatever was queued.
    void SetAnimation(const std::string& name, bool loop, float timeScale = 1);
    /// Queues a clip to follow the last one queued: `delay` seconds after that began, or with 0 at its end.
    void AddAnimation(const std::string& name, bool loop, float delay = 0);

    /// Gives each `Image` below that has a `part` that picture of the skin; a part that the skin lacks is
    /// not drawn. Throws when there is no such skin.
    void SetSkin(const std::string& name);
    const std::string& Skin() const { return skin; }
    /// The same for a skin that is not listed, given as `skins` would; returns how many parts it has.
    int Dress(const std::string& pattern);
    void SetLook(Look look);

private:
    struct Queued {
        const Clip* clip;
        bool loop;
        float delay;
    };

    void OnLoad(Loading& loading) override;
    void OnDisable() override;
    void MoveOn(bool hasEnded) override;

    /// The start of each skin's picture names, or a whole name with `*` where the part goes.
    std::map<std::string, std::string> skins;
    std::string skin;
    std::vector<Queued> queue;
};

}  // namespace lumen
