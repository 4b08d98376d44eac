/*
 * Times a save through DataController beside a floor that only replaces a file with the same
 * bytes. Both fill the record first, outside the timing.
 */
#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/system/Files.h"
#include "foundation/save/DataController.h"

namespace lumen {
namespace {

constexpr int levelCount = 315;

/// Saves a record that is as long as the whole game's, and returns the file.
std::string SaveWholeGame(Driver& driver) {
    driver.Run("ready");
    DataController& data = DataController::Instance();
    // Adds only what is missing: a record that already holds 3 levels gets 312 more.
    std::vector<LevelState>& levels = data.Data().levels;
    while (levels.size() < levelCount) levels.push_back({9, static_cast<int>(levels.size()), 1});
    data.SaveData();
    // Throws when there is no file to read, so the floor is not measured on nothing.
    return ReadFile(DataPath("data.dat")).value();
}

void Save(benchmark::State& state) {
    Driver driver;
    SaveWholeGame(driver);
    for ([[maybe_unused]] auto step : state) DataController::Instance().SaveData();
}

void SaveFloor(benchmark::State& state) {
    Driver driver;
    const std::string bytes = SaveWholeGame(driver), path = DataPath("floor.dat");
    for ([[maybe_unused]] auto step : state) ReplaceFile(path, bytes);
}

BENCHMARK(Save)->UseRealTime();
BENCHMARK(SaveFloor)->UseRealTime();

}  // namespace
}  // namespace lumen
