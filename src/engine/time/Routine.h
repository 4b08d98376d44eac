#pragma once

#include <exception>
#include <utility>

#include "engine/time/Wait.h"

namespace lumen {

/// A coroutine that belongs to a component and ends when that object is deactivated or destroyed.
/// It does nothing until it is given to `Component::StartRoutine`, or awaited, which runs it as part of
/// the awaiting coroutine. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type : CoroutineFrame {
        using CoroutineFrame::CoroutineFrame;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller ? self.promise().caller : std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(other.Release()) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    Handle Release() { return std::exchange(handle, {}); }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        handle.promise().strand = caller.promise().strand;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// A started routine. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Strand> strand) : strand(std::move(strand)) {}

    bool IsRunning() const;
    void Stop();

    Wait operator co_await() const {
        return {Wait::Kind::Join, 0, [self = *this] { return !self.IsRunning(); }};
    }

private:
    std::weak_ptr<Strand> strand;
};

}  // namespace lumen
