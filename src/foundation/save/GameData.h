#pragma once

#include <cstdint>

#include "foundation/data/Tables.h"
#include "foundation/save/DecoProgress.h"

namespace lumen {

/// A room, station or ingredient.
struct ItemState {
    int id = 0;
    /// From 1.
    int level = 0;
    /// When its running upgrade began; 0 when none has.
    double timeStamp = 0;
};

struct CollectibleState {
    int id = 0;
    int quantity = 0;
    /// The first use is free, and only clears this.
    bool firstTime = false;
};

struct LevelState {
    LevelKey Key() const { return {chapterId, id}; }
    bool IsPassed() const { return level > 0; }

    int chapterId = 0;
    int id = 0;
    int level = 0;
};

/// The player's whole progress; docs/data-folder.md describes its file. Stamps are `Utils::UtcStamp`s.
/// Entries keep their place in memory for as long as the record lives, once it has been merged.
struct GameData {
    using Hotels = std::vector<HotelData>;
    using Levels = std::vector<LevelData>;
    using Boosts = std::vector<BoostData>;

    GameData() = default;
    /// The record of a first run.
    GameData(const Hotels& hotels, const Levels& levelsData, const Boosts& boostsData);

    /// Throws when the text is not such a record.
    static GameData FromJson(const std::string& json);
    std::string ToJson() const;

    /// Brings a stored record up to date with the tables, so that every row has an entry.
    void UpdateGamedata(const Hotels& hotels, const Levels& levelsData, const Boosts& boostsData);
    /// Throws unless the game could have written this record with these levels: it lists none that the table
    /// lacks and none twice, and holds no level, quantity, stamp or count below 0.
    void Validate(const Levels& levelsData) const;

    /// Made, with none in stock, when missing.
    CollectibleState& GetCollectible(BoostType id);
    /// These four give null when there is no entry.
    ItemState* GetMachine(int id);
    ItemState* GetIngredient(int id);
    ItemState* GetRoom(int id);
    LevelState* GetLevel(int chapterId, int id);
    /// How many levels are passed.
    int GetTotalLevel() const;
    /// Made, with all its rooms, when missing.
    InGameDecoHouse& GetInGameDecoHouse(int id);

    bool HasMarker(int marker) const;
    /// Adds it to `tutorialsData`; false when it was there already.
    bool AddMarker(int marker);

    /// Losses in a row.
    int lostCount = 0;
    /// From when the next heart is counted.
    double heartTimeStamp = 0;
    double unlimitedHeartTimeStamp = 0;
    std::deque<CollectibleState> collectibles;
    std::vector<ItemState> rooms;
    std::vector<ItemState> ingredients;
    std::vector<ItemState> machines;
    std::vector<LevelState> levels;
    /// The markers of tutorials and one-time events that have happened.
    std::vector<int> tutorialsData;
    std::deque<InGameDecoHouse> gameDecoHouses;
    std::string StoryShowed;
    std::vector<std::string> FurnitureUnlockByAds;
    /// Stars spent; a gift of stars lowers it.
    int SpendStar = 0;
    int64_t SaveTime = 0;
    std::string userID;
    int DecoCurrentHouse = 1;
    int DecoCurrentRoom = 0;
    int PreRegister = 0;
};

}  // namespace lumen
