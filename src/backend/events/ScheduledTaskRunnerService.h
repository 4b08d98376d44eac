#pragma once

#include "engine/time/Task.h"

namespace lumen::Zenq {

/// Does a piece of work, waits for it, rests, and does it again. Hold it in a `shared_ptr`.
class ScheduledTaskRunnerService : public std::enable_shared_from_this<ScheduledTaskRunnerService> {
public:
    explicit ScheduledTaskRunnerService(int delayMilliseconds) : delayMilliseconds(delayMilliseconds) {}

    /// The first run starts at once. An exception that leaves the work ends the loop.
    Task<> StartAsync(std::function<Task<>()> work) {
        while (!isStopped) {
            co_await work();
            co_await RealSeconds(delayMilliseconds / 1000.0);
        }
    }
    /// From the next rest on.
    void SetDelayMiliseconds(int milliseconds) { delayMilliseconds = milliseconds; }
    /// A run that is under way completes.
    void RequestStop() { isStopped = true; }

private:
    int delayMilliseconds;
    bool isStopped = false;
};

}  // namespace lumen::Zenq
