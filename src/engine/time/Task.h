#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/Contain.h"
#include "engine/time/Wait.h"

namespace lumen {

/// Hands a task's frame to the scheduler.
Strand* AdoptTask(std::coroutine_handle<> task);

/// The result that a task will have. A failure that nobody took is reported when the last holder goes.
template <class T>
struct Outcome {
    ~Outcome() {
        if (error && !wasTaken) ReportEscape("a task", error);
    }
    bool IsDone() const { return value || error; }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
    std::exception_ptr error;
    bool wasTaken = false;
};

template <class T>
struct TaskFrame : CoroutineFrame {
    using CoroutineFrame::CoroutineFrame;
    void return_value(T value) { outcome->value = std::move(value); }
    std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();
};

template <>
struct TaskFrame<void> : CoroutineFrame {
    using CoroutineFrame::CoroutineFrame;
    void return_void() { outcome->value.emplace(); }
    std::shared_ptr<Outcome<void>> outcome = std::make_shared<Outcome<void>>();
};

/// A coroutine that starts when called and belongs to nobody: it outlives its object, so after a wait it
/// asks `IsAlive()` before touching the scene. The result may be awaited, polled or dropped.
/// Take parameters by value, and never write one as a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : TaskFrame<T> {
        using TaskFrame<T>::TaskFrame;

        Task get_return_object() {
            this->strand = AdoptTask(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->outcome);
        }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept {
            this->outcome.reset();
            return {};
        }
        void unhandled_exception() { this->outcome->error = std::current_exception(); }
    };

    explicit Task(std::shared_ptr<Outcome<T>> outcome) : outcome(std::move(outcome)) {}

    bool IsDone() const { return outcome->IsDone(); }

    /// The result of a task that is done; throws what the task threw.
    T Result() const {
        outcome->wasTaken = true;
        if (outcome->error) std::rethrow_exception(outcome->error);
        if constexpr (!std::is_void_v<T>) return outcome->value.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        coroutine.promise().strand->Suspend(
            coroutine, {Wait::Kind::Join, 0, [held = outcome] { return held->IsDone(); }});
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<Outcome<T>> outcome;
};

/// Makes a task out of a callback: the task is done with the first value given to `Finish`.
template <class T>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(outcome); }
    void Finish(T value) const {
        if (!outcome->IsDone()) outcome->value = std::move(value);
    }

private:
    std::shared_ptr<Outcome<T>> outcome = std::make_shared<Outcome<T>>();
};

}  // namespace lumen
