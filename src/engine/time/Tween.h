#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/time/Ease.h"

namespace lumen {

class Object;

/// A value that moves over time; linearly and in game time unless told otherwise:
///
///     Tween::Scale(icon, 1.15f, 0.15f).Curve(Ease::OutQuad).Delay(0.1f).OnComplete([this] { Hide(); });
///
/// It starts from the value it finds when its delay is over, and then replaces any tween that is moving
/// the same property. A tween whose target is gone stops quietly, so its callbacks may capture the
/// target, or a component of the target.
class Tween {
public:
    enum class Repeat { Once, Loop, YoYo };

    /// Of the object's own `position`, and of its position in the world.
    static Tween Move(Object& target, Vec2 to, float seconds);
    static Tween MoveInWorld(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, Vec2 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds) { return Scale(target, Vec2(to), seconds); }
    static Tween Turn(Object& target, float toDegrees, float seconds);
    /// Of the alpha of the object and all below it.
    static Tween Fade(Object& target, float to, float seconds);
    /// Of any number, for as long as `owner` exists.
    static Tween Value(const Referent& owner, float from, float to, float seconds,
                       std::function<void(float)> apply);
    /// Calls `action` after `delay` seconds of real time, unless `owner` is gone by then.
    static Tween Call(const Referent& owner, float delay, Callback action);

    Tween() = default;

    Tween Curve(Ease ease) const;
    Tween Delay(float seconds) const;
    Tween InRealTime() const;
    Tween Repeating(Repeat repeat) const;
    Tween OnComplete(Callback action) const;

    bool IsRunning() const;
    /// Leaves the value where it is, without completing.
    void Stop() const;

private:
    friend class Tweens;
    struct State;

    template <class Get, class Set, class To>
    static Tween OfProperty(Object& target, int property, To to, float seconds, Get get, Set set);

    std::shared_ptr<State> state;
};

/// Every running tween.
class Tweens {
public:
    void Advance(float gameSeconds, float realSeconds);

private:
    friend class Tween;

    Tween Add(const Referent& target, float seconds);
    void Step(Tween::State& tween, float seconds);

    std::vector<std::shared_ptr<Tween::State>> running;
};

}  // namespace lumen
