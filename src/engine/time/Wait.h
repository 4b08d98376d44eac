#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace lumen {

class Component;

/// What a routine or task can `co_await`. A wait for time lasts until the next frame at least.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, Join, EndOfFrame, FixedStep };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition = {};

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) {
        coroutine.promise().strand->Suspend(coroutine, std::move(*this));
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
/// Seconds of game time.
inline Wait Seconds(double seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Goes on at once if the condition holds, and otherwise looks once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
/// After this frame's tweens and animators, before its destruction and drawing.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

/// One running routine or task, with the routines it is awaiting. Only the scheduler frees it, between
/// resumptions, so a strand that is stopped from inside itself runs on safely to its next wait.
struct Strand {
    ~Strand();

    void Suspend(std::coroutine_handle<> coroutine, Wait next);
    bool IsOver() const;

    std::coroutine_handle<> root;
    std::coroutine_handle<> waiting;
    Wait wait;
    double deadline = 0;
    uint64_t suspendedInFrame = 0;
    bool isStopped = false;
    /// A routine's component, and its count of "stop all" at the start; a task has none.
    std::shared_ptr<Component> owner;
    unsigned ownerEpoch = 0;
};

/// What the promises of routines and tasks share. A member coroutine of something held by a
/// `shared_ptr`, as every component is, keeps that memory alive until it is over.
struct CoroutineFrame {
    CoroutineFrame() = default;
    template <class Self, class... Rest>
    explicit CoroutineFrame(Self& self, Rest&...) {
        if constexpr (requires { self.weak_from_this(); }) keepAlive = self.weak_from_this().lock();
    }

    Strand* strand = nullptr;
    std::shared_ptr<const void> keepAlive;
};

}  // namespace lumen
