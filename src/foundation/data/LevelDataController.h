#pragma once

#include <map>

#include "engine/scene/Manager.h"
#include "foundation/data/Tables.h"

namespace lumen {

/// Every level's table, read once; where the player stands; and what the lobby and a level hand each other.
class LevelDataController : public Manager<LevelDataController> {
public:
    /// What `totalCoinGain` holds after a loss, by the button that the player left with.
    static constexpr int lostAndRetried = -99;
    static constexpr int lostAndQuit = -9;

    /// Null when there is no such level.
    const LevelData* GetLevelData(int chapter, int level) const;
    int GetTotalHotelLevels(int hotelId) const;

    /// The first level not yet passed, or the last of all; null only when there are no levels.
    const LevelData* GetLastestLevel() const;
    /// Its key, for comparing: `LatestKey() > LevelKey{1, 6}`.
    LevelKey LatestKey() const;
    /// How many levels come before it.
    int GetCurrentTotalPassedLevel() const;

    /// `currentLevel`; throws when there is none.
    const LevelData& CurrentLevel() const;
    bool HasBoost(BoostType type) const;

    std::vector<LevelData> levelsData;

    /// The level that is being played or offered next.
    const LevelData* currentLevel = nullptr;
    /// The level just won, until the lobby has paid for it.
    const LevelData* lastestPassLevel = nullptr;
    /// The coins just won, or one of the two codes above.
    int totalCoinGain = 0;
    /// The boosts chosen for the level.
    std::vector<BoostType> boosts;

private:
    void OnRegistration() override;

    std::map<LevelKey, const LevelData*> byKey;
};

}  // namespace lumen
