#include <benchmark/benchmark.h>

#include "backend/analytics/ZenqAnalytics.h"
#include "backend/core/ZenqCore.h"
#include "backend/events/EventBackgroundService.h"
#include "drive/Driver.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {
namespace {

/// Queues so many events and runs frames until a server that costs nothing has taken them all.
void QueueAndPostEvents(benchmark::State& state) {
    constexpr double longestPass = 3600;
    Driver driver;
    driver.Run("ready\nwait 11");
    Use<HttpClient>().intercept = [](const HttpRequest&) { return HttpResponse{200}; };

    for ([[maybe_unused]] auto step : state) {
        for (int64_t number = 0; number < state.range(); ++number)
            ZenqAnalytics::ResourceLog("1_1", FlowType::earn, "coin", "level", "win", number);
        const Task<bool> pass =
            EventBackgroundService::SendOrSaveEventQueueToFile(ZenqCore::Instance(), false);
        driver.WaitUntil([&] { return pass.IsDone(); }, longestPass);
        if (!pass.Result()) state.SkipWithError("nothing was posted");
    }
    state.SetItemsProcessed(state.iterations() * state.range());
    state.SetComplexityN(state.range());
}

// Long enough for the largest case to run more than once: its first run pays for fresh memory.
BENCHMARK(QueueAndPostEvents)
    ->MinTime(2)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
}  // namespace lumen::Zenq
