#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "drive/autoplay/Autoplayer.h"

namespace lumen {
namespace {

/// The first hotel's busiest level from its first guest to its result, without drawing. The autoplayer's
/// thinking and hit-testing count against the game. `realTime` is how many times faster than a player it ran.
void LevelFrame(benchmark::State& state) {
    Driver driver({"--progress", "1_30", "--seed", "1"});
    double gameSeconds = 0;
    for ([[maybe_unused]] auto step : state) {
        state.PauseTiming();
        driver.Run("level\nuntil PlayState");
        const double start = GameTime();
        state.ResumeTiming();
        Autoplayer(driver).Play();
        gameSeconds += GameTime() - start;
    }
    state.counters["realTime"] = {gameSeconds, benchmark::Counter::kIsRate};
    state.counters["frame"] = {gameSeconds / Clock::frameLength,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}

BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumen
