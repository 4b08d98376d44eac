/*
 * Loads the level tables, indexes them by key, and works out from the save where the player
 * stands. Progress rests on GetLastestLevel: LatestKey wraps it for comparisons, and the count of
 * passed levels is the number of keys below it. Nothing is cached, so the answers follow the save.
 */
#include "foundation/data/LevelDataController.h"

#include "foundation/data/LoadTable.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/save/DataController.h"
#include "foundation/util/Search.h"

namespace lumen {

void LevelDataController::OnRegistration() {
    for (const std::string& name : ListTextResources("LevelsData")) {
        levelsData.push_back(LoadTable<LevelData>(FirebaseServiceController::Instance().GetLevelData(name),
                                                  "LevelsData/" + name));
    }
    // Runs after the loading loop because the map points into the vector, which would move its
    // rows as it grew. Adding levels later would leave these pointers dangling. For a duplicate
    // key the first table stays.
    for (const LevelData& level : levelsData) byKey.emplace(level.Key(), &level);
}

const LevelData* LevelDataController::GetLevelData(int chapter, int level) const {
    const auto found = byKey.find({chapter, level});
    return found == byKey.end() ? nullptr : found->second;
}

int LevelDataController::GetTotalHotelLevels(int hotelId) const {
    return static_cast<int>(std::ranges::count(levelsData, hotelId, &LevelData::chapter));
}

const LevelData* LevelDataController::GetLastestLevel() const {
    if (byKey.empty()) return nullptr;
    // Starts at the highest key and moves down to the lowest unpassed state in the save. With
    // levels {1, 1} to {1, 9} and unpassed states for 4 and 3, it goes from 9 to 4 to 3.
    const LevelData* latest = byKey.rbegin()->second;
    for (const LevelState& state : DataController::Instance().Data().levels) {
        if (state.IsPassed() || state.Key() >= latest->Key()) continue;
        // A saved state whose level has no table is ignored, so the result is always a level that
        // exists.
        if (const LevelData* level = GetLevelData(state.chapterId, state.id)) latest = level;
    }
    return latest;
}

LevelKey LevelDataController::LatestKey() const {
    const LevelData* latest = GetLastestLevel();
    // Without levels this is a default key, which spares callers a null check.
    return latest ? latest->Key() : LevelKey();
}

int LevelDataController::GetCurrentTotalPassedLevel() const {
    const LevelKey latest = LatestKey();
    return static_cast<int>(
        std::ranges::count_if(levelsData, [&](const LevelData& level) { return level.Key() < latest; }));
}

const LevelData& LevelDataController::CurrentLevel() const {
    if (!currentLevel) throw std::logic_error("no level has been chosen");
    return *currentLevel;
}

bool LevelDataController::HasBoost(BoostType type) const {
    return Contains(boosts, type);
}

}  // namespace lumen
