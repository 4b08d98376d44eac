#pragma once

// The rows of "DecorateConfig": which houses, rooms and furniture there are.

#include <vector>

#include "foundation/util/KeyValuePair.h"

namespace lumen {

struct Pack;

/// The numbers in a room id ("CH1_ROOM0") or a furniture id ("CH1_ROOM0_ITEM3").
struct RoomAddress {
    /// Throws for any other text.
    static RoomAddress Parse(const std::string& id);

    /// From 1.
    int house = 0;
    /// From 0.
    int room = 0;
};

struct FurnitureItem {
    bool CostsStars() const { return UnlockCost.Key == "0"; }
    int Price() const { return UnlockCost.GetValueToInt(); }
    bool HasPrerequisite() const { return !UnlockCondition.empty() && UnlockCondition != "None"; }

    std::string ID;
    /// A key of "0" means stars, and any other gems.
    KeyValuePair UnlockCost;
    /// The item of the same room that must be placed first.
    std::string UnlockCondition;
};

struct DecoRoomData {
    int ID() const { return RoomAddress::Parse(RoomID).room; }
    int TotalFurniture() const { return static_cast<int>(Furniture.size()); }
    const FurnitureItem* GetFurnitureItem(const std::string& id) const;

    std::string RoomID;
    std::string RoomIcon;
    std::vector<FurnitureItem> Furniture;
    /// Collectible ids and amounts, earned at `NumberGift1` placed items.
    std::vector<KeyValuePair> Gift1;
    int NumberGift1 = 0;
    /// Earned when every item is placed.
    std::vector<KeyValuePair> Gift2;
    std::string LinkDownloadAsset;
};

struct HouseData {
    const DecoRoomData* GetDecoRoomData(int id) const;

    std::string HouseID;
    int ID = 0;
    std::vector<DecoRoomData> Rooms;
};

/// A room's gift as the pack that the reward panel grants. Throws when an id or an amount is not a whole
/// number.
Pack GiftPack(const std::vector<KeyValuePair>& gift);

/// Throws when the text is not a list of houses.
std::vector<HouseData> ParseDecorateConfig(const std::string& json);

/// A house of the built-in configuration, from which saved rooms are made; null when there is none.
const HouseData* GetHouseDataDefault(int id);

}  // namespace lumen
