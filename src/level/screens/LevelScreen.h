#pragma once

#include "engine/media/Sound.h"
#include "engine/scene/StateMachine.h"

namespace lumen {

struct LevelData;

/// A screen that pops up over a level, and takes one answer each time it opens.
class LevelScreen : public State {
public:
    static void Describe(Description& d);

    /// The real time at which the screen last opened.
    double OpenedAt() const { return openedAt; }

protected:
    /// Real seconds from "Disappear" to what follows it.
    static constexpr double closeTime = 0.25;

    virtual void OnOpen() = 0;
    /// Plays "Appear" and the opening sound.
    void Appear() const;
    /// Plays "Disappear". False when the screen is closing already: the tap must then do nothing.
    bool StartClosing();
    bool IsClosing() const { return isClosing; }

    static const LevelData& Level();
    /// Tells the log server how the level ended.
    static void TrackLevel(const std::string& outcome);

    Sound openClip;

private:
    void OnEnable() final;

    bool isClosing = false;
    double openedAt = 0;
};

}  // namespace lumen
