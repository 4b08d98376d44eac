#pragma once

#include "engine/animation/Clip.h"
#include "engine/scene/Object.h"

namespace lumen {

/// Plays named clips on its object and those below. On a canvas it runs in real time, elsewhere in game
/// time. Disabling it freezes the pose; deactivating its object puts everything back to rest.
class Animator : public Component {
public:
    static void Describe(Description& d);

    /// Enters the state, and shows its first pose at once. Does nothing when it is in that state already,
    /// and throws when there is none of that name.
    void Play(const std::string& state);
    /// Enters the state afresh, that share of the way through.
    void PlayFrom(const std::string& state, float normalizedTime = 0);
    /// Lays the overlay clip of that name over whatever plays, or takes it away.
    void SetFlag(const std::string& flag, bool isSet);

    bool HasState(std::string_view state) const { return set && set->Find(state); }
    /// Empty before any has been played.
    std::string_view CurrentState() const { return clip ? std::string_view(clip->name) : ""; }
    float LengthOf(const std::string& state) const { return Require(state).length; }

    float speed = 1;
    /// A clip has reached its end, or a looping one the end of a lap.
    Event<std::string> onComplete;

protected:
    void OnLoad(Loading& loading) override;
    void OnEnable() override;
    void OnDisable() override;

    const Clip& Require(const std::string& state) const;
    void Enter(const Clip& next, bool loop, float startTime);
    /// Called each frame once time has moved on; `hasEnded` tells that this frame finished a lap.
    virtual void MoveOn(bool hasEnded);

    const Clip* clip = nullptr;
    /// Seconds since the clip was entered.
    float time = 0;
    float clipSpeed = 1;
    bool loops = false;

private:
    struct Target {
        Ref<Object> object;
        Pose blendedFrom;
    };

    void OnAnimate() override;
    void Apply();
    void Sample(const Clip& source, float at);

    std::string clips;
    /// The state it enters when its object is activated.
    std::string start;
    /// Seconds over which one state gives way to the next.
    float blend = 0;
    std::optional<bool> realTime;

    const ClipSet* set = nullptr;
    std::vector<Target> targets;
    std::vector<const Clip*> overlays;
    float blendLeft = 0;
    bool inRealTime = false;
    bool hasEnded = false;
};

}  // namespace lumen
