#pragma once

#include <vector>

#include "engine/time/Routine.h"

namespace lumen {

/// Holds every routine and task, and resumes those that are due in the order they were started.
class Scheduler {
public:
    ~Scheduler() { Clear(); }

    /// Runs the routine to its first wait.
    RoutineHandle Start(Routine routine, std::shared_ptr<Component> owner);
    Strand* Adopt(std::coroutine_handle<> task);

    void ResumeDue();
    /// Resumes the waits for `EndOfFrame` or for `FixedStep`.
    void ResumeAt(Wait::Kind moment);
    /// Frees every coroutine where it stands.
    void Clear();

private:
    bool ResumeIf(const std::function<bool(const Strand&)>& isDue);
    void FinishPass();

    std::vector<std::shared_ptr<Strand>> strands;
};

}  // namespace lumen
