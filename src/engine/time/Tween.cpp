/*
 * Changes values over time. Each starting function adds a state to the list in `Tweens` and
 * returns a handle that shares it, so the chained calls still set up the tween after it was added.
 * `Advance` steps the running tweens and drops those that are over. A handle without a state
 * ignores every call.
 */
#include "engine/time/Tween.h"

#include "engine/Application.h"
#include "engine/scene/Object.h"

namespace lumen {
namespace {

// `Move` and `MoveInWorld` share `Position`, so either one replaces the other. Tweens with
// `NoProperty` replace nothing.
enum Property { NoProperty, Position, Size, Rotation, Alpha };

}  // namespace

struct Tween::State {
    // A target that tests false ends the tween without its `onComplete`.
    bool IsRunning() const { return !isOver && target; }

    Life target;
    float elapsed = 0;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    Repeat repeat = Repeat::Once;
    int property = NoProperty;
    bool inRealTime = false;
    bool hasStarted = false;
    bool isOver = false;
    /// Takes the eased fraction, and whether this is the first step.
    std::function<void(float, bool)> apply;
    uint64_t madeInFrame = 0;
    Callback onComplete;
};

template <class Get, class Set, class To>
Tween Tween::OfProperty(Object& target, int property, To to, float seconds, Get get, Set set) {
    Tween tween = Use<Tweens>().Add(target, seconds);
    tween.state->property = property;
    // The start value is read at the first step, after the delay, so the tween sets out from
    // wherever the target is by then; `from = to` just gives it a type. The captured reference
    // relies on `Advance` testing the target before each step.
    tween.state->apply = [&target, from = to, to, get, set](float fraction, bool isFirst) mutable {
        if (isFirst) from = get(target);
        set(target, fraction == 1 ? to : Lerp(from, to, fraction));
    };
    return tween;
}

Tween Tween::Move(Object& target, Vec2 to, float seconds) {
    return OfProperty(
        target, Position, to, seconds, [](Object& o) { return Vec2(o.position); },
        [](Object& o, Vec2 value) { o.position = Vec3(value, o.position.z); });
}

Tween Tween::MoveInWorld(Object& target, Vec3 to, float seconds) {
    return OfProperty(
        target, Position, to, seconds, [](Object& o) { return o.WorldPosition(); },
        [](Object& o, Vec3 value) { o.SetWorldPosition(value); });
}

Tween Tween::Scale(Object& target, Vec2 to, float seconds) {
    return OfProperty(
        target, Size, to, seconds, [](Object& o) { return o.scale; },
        [](Object& o, Vec2 value) { o.scale = value; });
}

Tween Tween::Turn(Object& target, float toDegrees, float seconds) {
    return OfProperty(
        target, Rotation, toDegrees, seconds, [](Object& o) { return o.rotation; },
        [](Object& o, float value) { o.rotation = value; });
}

Tween Tween::Fade(Object& target, float to, float seconds) {
    return OfProperty(
        target, Alpha, to, seconds, [](Object& o) { return o.alpha; },
        [](Object& o, float value) { o.alpha = value; });
}

// With no property set, several of these can run side by side on one owner.
Tween Tween::Value(const Referent& owner, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    Tween tween = Use<Tweens>().Add(owner, seconds);
    tween.state->apply = [from, to, apply = std::move(apply)](float fraction, bool) {
        apply(fraction == 1 ? to : Lerp(from, to, fraction));
    };
    return tween;
}

// With no duration the tween completes at its first step past the delay, and having nothing to
// apply, it just runs the action.
Tween Tween::Call(const Referent& owner, float delay, Callback action) {
    return Use<Tweens>().Add(owner, 0).Delay(delay).InRealTime().OnComplete(std::move(action));
}

Tween Tween::Curve(Ease ease) const {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::InRealTime() const {
    if (state) state->inRealTime = true;
    return *this;
}

Tween Tween::Repeating(Repeat repeat) const {
    if (state) state->repeat = repeat;
    return *this;
}

Tween Tween::OnComplete(Callback action) const {
    if (state) state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

// Leaves the value where it stands and does not run `onComplete`.
void Tween::Stop() const {
    if (state) state->isOver = true;
}

Tween Tweens::Add(const Referent& target, float seconds) {
    Tween tween;
    tween.state = running.emplace_back(std::make_shared<Tween::State>());
    tween.state->target = target.GetLife();
    tween.state->duration = seconds;
    tween.state->madeInFrame = App().clock.frame;
    return tween;
}

void Tweens::Advance(float gameSeconds, float realSeconds) {
    const uint64_t frame = App().clock.frame;
    bool isAnyOver = false;
    // Callbacks may add tweens while this runs; the fixed count leaves those for the next call,
    // and the index outlasts a move of the list's storage.
    for (size_t index = 0, count = running.size(); index < count; ++index) {
        Tween::State& tween = *running[index];
        try {
            // This frame's time had passed before a tween made in it began.
            const bool isNew = !tween.hasStarted && tween.madeInFrame == frame;
            // A step of 0 still applies the start value at once if there is no delay.
            if (tween.IsRunning()) Step(tween, isNew ? 0 : tween.inRealTime ? realSeconds : gameSeconds);
        } catch (...) {
            tween.isOver = true;
            ReportEscape("a tween", std::current_exception());
        }
        isAnyOver |= !tween.IsRunning();
    }
    if (isAnyOver) std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
}

void Tweens::Step(Tween::State& tween, float seconds) {
    constexpr float rounding = 1e-5f;
    tween.elapsed += seconds;
    const float time = tween.elapsed - tween.delay + rounding;
    if (time < 0) return;

    const bool isFirst = !std::exchange(tween.hasStarted, true);
    // Replacing happens when a tween starts, not when it is made: during its delay an earlier one
    // keeps running. The replaced tween's `onComplete` does not run.
    if (isFirst && tween.property != NoProperty) {
        for (const auto& other : running) {
            if (other.get() != &tween && other->hasStarted && other->property == tween.property &&
                other->target == tween.target) {
                other->isOver = true;
            }
        }
    }

    float progress = tween.duration > 0 ? time / tween.duration : 1;
    if (tween.repeat == Tween::Repeat::Once) {
        tween.isOver = progress >= 1;
    } else {
        // A yoyo's lap is there and back. With a duration of 2 s, 3 s in gives 1.5, mirrored to
        // 0.5; 5 s in gives 2.5, which wraps to 0.5.
        const float laps = tween.repeat == Tween::Repeat::YoYo ? 2 : 1;
        if (progress >= laps) {
            progress = std::fmod(progress, laps);
            // Wrapped as well, so that a float that adds up small steps does not grow without end.
            // The delay stays counted as passed, so it is not repeated.
            tween.elapsed = tween.delay + progress * tween.duration;
        }
        if (progress > 1) progress = 2 - progress;
    }
    // Noted before `apply`, which may stop the tween itself: a stop in mid-course must not count
    // as completion.
    const bool completes = tween.isOver;
    if (tween.apply) tween.apply(Evaluate(tween.ease, progress), isFirst);
    // Moved out before the call, so it runs once and may set a new `onComplete` without destroying
    // itself while running.
    if (completes && tween.onComplete) std::exchange(tween.onComplete, {})();
}

}  // namespace lumen
