/*
 * Turns the decoration JSON into houses, rooms and furniture, and finds rows in them by id. The
 * built-in houses are parsed from a text resource and shared through Use, so the pointers that
 * GetHouseDataDefault gives point into that shared list.
 */
#include "foundation/data/DecorateConfig.h"

#include "engine/Application.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "foundation/data/Tables.h"
#include "foundation/util/KeyValuePairJson.h"
#include "foundation/util/Search.h"

namespace lumen {

LUMEN_JSON_RECORD(FurnitureItem, ID, UnlockCost, UnlockCondition)
LUMEN_JSON_RECORD(DecoRoomData, RoomID, RoomIcon, Furniture, Gift1, NumberGift1, Gift2, LinkDownloadAsset)
LUMEN_JSON_RECORD(HouseData, HouseID, ID, Rooms)

namespace {

struct BuiltInHouses {
    // A missing resource reads as an empty list, so every house look-up then gives null; a
    // malformed one throws.
    std::vector<HouseData> houses = ParseDecorateConfig(LoadTextResource("DecorateConfig").value_or("[]"));
};

}  // namespace

// "CH1_ROOM0_ITEM3" splits into CH1, ROOM0 and ITEM3 and gives house 1, room 0. Parts after the
// second are ignored, which lets furniture ids through as well.
RoomAddress RoomAddress::Parse(const std::string& id) {
    const std::vector<std::string> parts = Split(id, '_');
    if (parts.size() < 2) throw std::invalid_argument("\"" + id + "\" names no room");
    return {RequireInt(ReplaceAll(parts[0], "CH", "")), RequireInt(ReplaceAll(parts[1], "ROOM", ""))};
}

const FurnitureItem* DecoRoomData::GetFurnitureItem(const std::string& id) const {
    return FindRow(Furniture, id, &FurnitureItem::ID);
}

const DecoRoomData* HouseData::GetDecoRoomData(int id) const {
    // ID is a method here that parses RoomID, so a malformed room id met in the search throws
    // instead of giving null.
    return FindRow(Rooms, id, &DecoRoomData::ID);
}

// Items and amounts run in parallel: the amount at an index belongs to the item at the same index.
// A repeated id stays as separate entries.
Pack GiftPack(const std::vector<KeyValuePair>& gift) {
    Pack pack{.id = "DecorationReward", .items = {}, .amounts = {}};
    for (const KeyValuePair& item : gift) {
        pack.items.push_back(item.GetKeyToInt());
        pack.amounts.push_back(item.GetValueToInt());
    }
    return pack;
}

std::vector<HouseData> ParseDecorateConfig(const std::string& json) {
    return ParseRecord<std::vector<HouseData>>(json);
}

const HouseData* GetHouseDataDefault(int id) {
    return FindRow(Use<BuiltInHouses>().houses, id, &HouseData::ID);
}

}  // namespace lumen
