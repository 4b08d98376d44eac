#pragma once

#include <deque>
#include <vector>

#include "foundation/util/KeyValuePair.h"

namespace lumen {

/// The statuses of a piece of furniture; besides these, "0" to "3" are the skins it may be placed with.
namespace FurnitureStatus {

constexpr const char* locked = "Lock";
/// Bought but not placed. Only older saves hold it.
constexpr const char* unlocked = "UnLock";
constexpr const char* advertisementSkin = "9999";

inline bool IsPlaced(const std::string& status) {
    return status != locked && status != unlocked;
}

}  // namespace FurnitureStatus

struct FurnitureItem;

struct InGameDecoRoom {
    /// The item's entry, made as locked when there is none. It holds until the next look-up.
    KeyValuePair& GetFurniture(const std::string& id);
    std::string GetFurnitureStatus(const std::string& id) { return GetFurniture(id).Value; }
    void SetFurnitureStatus(const std::string& id, const std::string& state) {
        GetFurniture(id).Value = state;
    }
    /// Not bought yet, and its prerequisite is placed.
    bool IsReadyToBuy(const FurnitureItem& item);

    /// How many items are placed.
    int NumberFurnitureUnlock() const;
    bool IsFinish() const { return NumberFurnitureUnlock() == std::ssize(Furniture); }

    int ID = 0;
    /// Furniture ids with their statuses.
    std::vector<KeyValuePair> Furniture;
    bool IsRecieveGift1 = false;
    bool IsRecieveGift2 = false;
    std::string RoomID;
};

struct InGameDecoHouse {
    /// Made from the built-in configuration when missing. A room which that lacks has no entries.
    InGameDecoRoom& GetInGameDecoRoom(int id);
    /// A house with no rooms is not.
    bool IsFinish() const;

    int ID = 0;
    std::string HouseID;
    std::deque<InGameDecoRoom> Rooms;
};

}  // namespace lumen
