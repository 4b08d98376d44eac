/*
 * Answers questions about one upgradable item by joining its table row with its saved level and
 * time stamp. The struct holds just an id and a type, so each answer is read afresh and copies
 * cannot go stale. Row picks the table by type, and the other methods rely on the same type when
 * they cast the row.
 */
#include "lobby/upgrades/UpgradeItem.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"

namespace lumen {
namespace {

constexpr float secondsPerMinute = 60;

}  // namespace

const UpgradableData& UpgradeItem::Row() const {
    const HotelDataController& hotels = HotelDataController::Instance();
    const UpgradableData* row = nullptr;
    switch (type) {
        case IdType::RestRoom: row = hotels.GetRoomDataById(id); break;
        case IdType::Machine: row = hotels.GetMachineDataById(id); break;
        case IdType::Ingredient: row = hotels.GetIngredientById(id); break;
    }
    if (!row) throw std::runtime_error(fmt::format("the hotel tables have no item {}", id));
    return *row;
}

std::string UpgradeItem::Name() const {
    if (type == IdType::RestRoom) return Localize(static_cast<const RoomData&>(Row()).roomName);
    if (type == IdType::Machine) return Localize(static_cast<const MachineData&>(Row()).machineName);
    return Localize(static_cast<const IngredientData&>(Row()).ingredientName);
}

int UpgradeItem::LockedUntil() const {
    if (type == IdType::RestRoom) return 1;
    if (type == IdType::Machine) return static_cast<const MachineData&>(Row()).unlock;
    return static_cast<const IngredientData&>(Row()).unlock;
}

// The comparison is strict: an item with unlock 4 is closed at level 4 of its hotel and open at
// level 5. A room takes the current chapter, so only the level counts for it.
bool UpgradeItem::IsUnlocked() const {
    const LevelKey current = LevelDataController::Instance().CurrentLevel().Key();
    return LevelKey{type == IdType::RestRoom ? current.chapter : Row().hotelId, LockedUntil()} < current;
}

// An item with nothing saved counts as level 1.
int UpgradeItem::Level() const {
    return std::max(1, DataController::Instance().GetItemLevel(id));
}

bool UpgradeItem::IsStamped() const {
    return DataController::Instance().GetItemTimeStamp(id) >= 1;
}

// Durations are indexed by the level being left: with 3 entries, levels 1 and 2 have an upgrade
// and level 3 has none.
bool UpgradeItem::HasNextLevel() const {
    return Level() < std::ssize(Row().upgradeDuration);
}

// The table holds minutes, so 15 becomes 900 seconds. Throws when HasNextLevel is false.
float UpgradeItem::Duration() const {
    return static_cast<float>(Row().upgradeDuration.at(Level())) * secondsPerMinute;
}

float UpgradeItem::SecondsLeft() const {
    DataController& data = DataController::Instance();
    double stamp = data.GetItemTimeStamp(id);
    if (Utils::MendCountdownStamp(stamp)) {
        data.SetItemTimeStamp(id, stamp);
        data.SaveData();
    }
    // Goes below zero once the time is over. The subtraction is done in double, as a float cannot
    // hold a present-day stamp to the second.
    return static_cast<float>(Duration() - (Utils::UtcStamp() - stamp));
}

}  // namespace lumen
