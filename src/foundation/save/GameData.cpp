/*
 * Builds, updates and checks the record of the player's progress. A first-run record and a stored
 * one take the same path: `UpdateGamedata` compares each list with its table and fills in what is
 * missing, and the constructor then corrects the starting currencies. `Validate` only checks and
 * changes nothing. The look-ups return references or pointers into the record's own lists, so a
 * change made through them is a change to the record.
 */
#include "foundation/save/GameData.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/core.h>

#include "foundation/data/DecorateConfig.h"
#include "foundation/util/Search.h"
#include "foundation/util/Utils.h"

namespace lumen {
namespace {

// Given to each collectible row that a rebuild adds, in old records as well as new ones.
constexpr int startingBoosts = 3;
constexpr int startingHearts = 5;

template <class Row>
std::vector<ItemState> NewItems(const GameData::Hotels& hotels, std::vector<Row> HotelData::*rows) {
    std::vector<ItemState> items;
    for (const HotelData& hotel : hotels) {
        for (const Row& row : hotel.*rows) {
            // Rows that carry a `level` start at it; the other kinds start at 1.
            if constexpr (requires { row.level; }) {
                items.push_back({row.id, row.level});
            } else {
                items.push_back({row.id, 1});
            }
        }
    }
    return items;
}

/// Rebuilds a list that is shorter than its table: in the table's order, keeping the stored entries.
template <class List, class KeyOf>
void RebuildIfShorter(List& stored, List fresh, KeyOf keyOf) {
    // Stored entries whose key the table lacks are dropped, and the last of equal keys wins. With
    // a table of 1, 2, 3 and a stored 3, 9, the result is 1, 2, 3 with the stored 3.
    if (stored.size() >= fresh.size()) return;
    for (auto& entry : fresh) {
        const auto key = std::invoke(keyOf, entry);
        for (const auto& old : stored) {
            if (std::invoke(keyOf, old) == key) entry = old;
        }
    }
    stored = std::move(fresh);
}

/// A list that is long enough keeps all it has, and only gains the rows that it lacks.
template <class List, class KeyOf>
void Merge(List& stored, const List& fresh, KeyOf keyOf) {
    RebuildIfShorter(stored, fresh, keyOf);
    for (const auto& entry : fresh) {
        // With a table of 1, 2, 3 and a stored 1, 2, 9, no rebuild happens and the result is 1, 2,
        // 9, 3.
        if (!FindRow(stored, std::invoke(keyOf, entry), keyOf)) stored.push_back(entry);
    }
}

}  // namespace

GameData::GameData(const Hotels& hotels, const Levels& levelsData, const Boosts& boostsData)
    : heartTimeStamp(Utils::UtcStamp()) {
    // The lists are still empty here, so each is built whole from its table; the loop below then
    // replaces the boost quantity for coins, gems and hearts.
    UpdateGamedata(hotels, levelsData, boostsData);
    for (CollectibleState& collectible : collectibles) {
        const BoostType type{collectible.id};
        if (type == BoostType::Coin || type == BoostType::Gem) collectible.quantity = 0;
        if (type == BoostType::Heart) collectible.quantity = startingHearts;
    }
}

void GameData::UpdateGamedata(const Hotels& hotels, const Levels& levelsData, const Boosts& boostsData) {
    Merge(machines, NewItems(hotels, &HotelData::machines), &ItemState::id);
    Merge(ingredients, NewItems(hotels, &HotelData::ingredients), &ItemState::id);
    Merge(rooms, NewItems(hotels, &HotelData::rooms), &ItemState::id);

    std::deque<CollectibleState> newCollectibles;
    for (const BoostData& boost : boostsData) newCollectibles.push_back({boost.id, startingBoosts, true});
    // Unlike the other lists, one that is long enough gains no rows here; `GetCollectible` makes a
    // missing entry on demand, with a quantity of 0.
    if (collectibles.size() < newCollectibles.size()) {
        // What has no row in the table, such as time of unlimited hearts, is still the player's: a rebuilt
        // list keeps it after the table's rows, the latest of equal ids.
        const std::deque<CollectibleState> stored = collectibles;
        RebuildIfShorter(collectibles, newCollectibles, &CollectibleState::id);
        for (const CollectibleState& old : stored) {
            if (std::ranges::any_of(boostsData, [&](const BoostData& row) { return row.id == old.id; }))
                continue;
            // With a table of 1 to 4 and a stored 1, 9, 9, the first 9 is appended and the second
            // overwrites it, giving 1, 2, 3, 4, 9.
            if (CollectibleState* kept = FindRow(collectibles, old.id, &CollectibleState::id)) {
                *kept = old;
            } else {
                collectibles.push_back(old);
            }
        }
    }

    std::vector<LevelState> newLevels;
    // The level is left at 0, which means not passed.
    for (const LevelData& level : levelsData) newLevels.push_back({level.chapter, level.id});
    Merge(levels, newLevels, &LevelState::Key);
}

void GameData::Validate(const Levels& levelsData) const {
    std::set<LevelKey> unlisted;
    for (const LevelData& level : levelsData) unlisted.insert(level.Key());
    for (const LevelState& level : levels) {
        // `erase` returns 0 for a key that was never in the table and for one already taken out,
        // so one test finds unknown and repeated levels. Table levels that the record lacks are
        // accepted, since a merge adds them.
        if (!unlisted.erase(level.Key()) || level.level < 0)
            throw std::runtime_error(
                fmt::format("the level {} is unknown, listed twice or out of range", level.Key().ToString()));
    }
    const auto isSound = [](const ItemState& item) { return item.level >= 0 && item.timeStamp >= 0; };
    const bool itemsAreSound = std::ranges::all_of(rooms, isSound) &&
                               std::ranges::all_of(ingredients, isSound) &&
                               std::ranges::all_of(machines, isSound);
    const bool collectiblesAreSound =
        std::ranges::all_of(collectibles, [](const CollectibleState& entry) { return entry.quantity >= 0; });
    // `SpendStar` is left out because gifts of stars may bring it below 0.
    if (!itemsAreSound || !collectiblesAreSound || lostCount < 0 || heartTimeStamp < 0 ||
        unlimitedHeartTimeStamp < 0)
        throw std::runtime_error("a count or a stamp is below 0");
}

CollectibleState& GameData::GetCollectible(BoostType id) {
    CollectibleState* entry = FindRow(collectibles, IdOf(id), &CollectibleState::id);
    // Appending to a deque leaves references to its other entries valid, so callers may hold one
    // collectible while another is made.
    return entry ? *entry : collectibles.emplace_back(CollectibleState{IdOf(id), 0, true});
}

ItemState* GameData::GetMachine(int id) {
    return FindRow(machines, id, &ItemState::id);
}

ItemState* GameData::GetIngredient(int id) {
    return FindRow(ingredients, id, &ItemState::id);
}

ItemState* GameData::GetRoom(int id) {
    return FindRow(rooms, id, &ItemState::id);
}

LevelState* GameData::GetLevel(int chapterId, int id) {
    return FindRow(levels, LevelKey{chapterId, id}, &LevelState::Key);
}

int GameData::GetTotalLevel() const {
    // The list also holds levels not yet passed, so its size is not the answer.
    return static_cast<int>(std::ranges::count_if(levels, &LevelState::IsPassed));
}

InGameDecoHouse& GameData::GetInGameDecoHouse(int id) {
    if (InGameDecoHouse* saved = FindRow(gameDecoHouses, id, &InGameDecoHouse::ID)) return *saved;
    InGameDecoHouse& house = gameDecoHouses.emplace_back(InGameDecoHouse{id, "CH" + std::to_string(id)});
    // An id without configuration gives a house with no rooms, which never counts as finished, so
    // the house after it stays closed.
    if (const HouseData* configured = GetHouseDataDefault(id)) {
        for (const DecoRoomData& room : configured->Rooms) house.GetInGameDecoRoom(room.ID());
    }
    return house;
}

bool GameData::HasMarker(int marker) const {
    return Contains(tutorialsData, marker);
}

bool GameData::AddMarker(int marker) {
    // Keeps each marker single, and lets the caller tell a first occurrence from a repeat.
    if (HasMarker(marker)) return false;
    tutorialsData.push_back(marker);
    return true;
}

}  // namespace lumen
