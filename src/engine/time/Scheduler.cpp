/*
 * Runs coroutines as strands, each a root coroutine with the routines it is awaiting. A wait is
 * stored by `Suspend`; a pass then resumes the strands whose wait is due, goes on to those that
 * joined something now ended, and frees the strands that are over. Stopping a strand just marks
 * it, so its frame lives on until such a pass or `Clear`.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <iterator>

#include "engine/Application.h"
#include "engine/scene/Component.h"
#include "engine/time/Task.h"

namespace lumen {
namespace {

/// Sums of frame lengths may fall just short of a deadline that they reach on paper.
constexpr double rounding = 1e-6;

}  // namespace

Strand::~Strand() {
    if (root) root.destroy();
}

// The coroutine may be one nested in the root; it is the one to be resumed, and it returns to its
// caller when it ends.
void Strand::Suspend(std::coroutine_handle<> coroutine, Wait next) {
    const Clock& clock = App().clock;
    waiting = coroutine;
    wait = std::move(next);
    deadline =
        (wait.kind == Wait::Kind::GameTime ? clock.gameTime : clock.realTime) + wait.seconds - rounding;
    suspendedInFrame = clock.frame;
}

// A changed epoch ends the routines its owner started before the change. A task has no owner, so
// this does not touch it.
bool Strand::IsOver() const {
    return isStopped || root.done() || (owner && owner->RoutineEpoch() != ownerEpoch);
}

// An awaited routine keeps its error for `await_resume` to throw in the caller; an outermost one
// has nobody to pass it to.
void Routine::promise_type::unhandled_exception() {
    if (caller) {
        error = std::current_exception();
    } else {
        ReportEscape("a routine of " + strand->owner->ClassName(), std::current_exception());
    }
}

bool RoutineHandle::IsRunning() const {
    const auto running = strand.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto running = strand.lock()) running->isStopped = true;
}

Strand* AdoptTask(std::coroutine_handle<> task) {
    return Use<Scheduler>().Adopt(task);
}

RoutineHandle Scheduler::Start(Routine routine, std::shared_ptr<Component> owner) {
    const Routine::Handle coroutine = routine.Release();
    // The strand must be set before the first resume, because a wait reached there is stored in
    // it.
    Strand* strand = coroutine.promise().strand = Adopt(coroutine);
    strand->ownerEpoch = owner->RoutineEpoch();
    strand->owner = std::move(owner);
    // Taken before resuming, since the routine may start others that land behind it in the list.
    RoutineHandle handle(strands.back());
    coroutine.resume();
    return handle;
}

Strand* Scheduler::Adopt(std::coroutine_handle<> task) {
    Strand* strand = strands.emplace_back(std::make_shared<Strand>()).get();
    strand->root = task;
    return strand;
}

void Scheduler::ResumeDue() {
    const Clock& clock = App().clock;
    ResumeIf([&](const Strand& strand) {
        // A wait begun in this frame lasts at least until the next.
        if (strand.suspendedInFrame == clock.frame) return false;
        switch (strand.wait.kind) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::GameTime: return clock.gameTime >= strand.deadline;
            case Wait::Kind::RealTime: return clock.realTime >= strand.deadline;
            case Wait::Kind::Condition: return strand.wait.condition();
            default: return false;
        }
    });
    FinishPass();
}

void Scheduler::ResumeAt(Wait::Kind moment) {
    if (ResumeIf([&](const Strand& strand) { return strand.wait.kind == moment; })) FinishPass();
}

bool Scheduler::ResumeIf(const std::function<bool(const Strand&)>& isDue) {
    bool resumedAny = false;
    // Resuming may add strands and move the list's storage, hence the index. The count is fixed
    // first, so added strands are left for a later pass.
    for (size_t index = 0, count = strands.size(); index < count; ++index) {
        Strand& strand = *strands[index];
        if (!strand.waiting || strand.IsOver()) continue;
        try {
            if (!isDue(strand)) continue;
        } catch (...) {
            strand.isStopped = true;
            ReportEscape("the condition of a wait", std::current_exception());
            continue;
        }
        resumedAny = true;
        // Both fields are cleared before the coroutine runs, as it may suspend again and fill them
        // anew.
        strand.wait = {};
        std::exchange(strand.waiting, {}).resume();
    }
    return resumedAny;
}

void Scheduler::FinishPass() {
    // Whoever awaits something that has just ended goes on in the same frame, however long the chain.
    while (ResumeIf([](const Strand& strand) {
        return strand.wait.kind == Wait::Kind::Join && strand.wait.condition();
    })) {
    }

    // Freeing a frame runs destructors, which may start more; so it happens outside the list.
    std::vector<std::shared_ptr<Strand>> over;
    for (auto& strand : strands) {
        if (strand->IsOver()) over.push_back(std::move(strand));
    }
    if (!over.empty()) std::erase(strands, nullptr);
}

// Destructors may start further coroutines. They land in the emptied member list, not the one
// being cleared, and the loop takes them next.
void Scheduler::Clear() {
    while (!strands.empty()) std::exchange(strands, {}).clear();
}

}  // namespace lumen
