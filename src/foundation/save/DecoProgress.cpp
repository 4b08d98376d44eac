/*
 * Keeps the furniture statuses of decorated rooms and houses and derives from them what can be
 * bought and what is finished. Look-ups create missing entries as locked, so asking for a status
 * can change the record.
 */
#include "foundation/save/DecoProgress.h"

#include "engine/core/Strings.h"
#include "foundation/data/DecorateConfig.h"
#include "foundation/util/Search.h"

namespace lumen {

KeyValuePair& InGameDecoRoom::GetFurniture(const std::string& id) {
    // Placeholder entries named "none" must go, or `IsFinish` would count them as furniture.
    std::erase_if(Furniture, [](const KeyValuePair& entry) { return ToLower(entry.Key) == "none"; });
    KeyValuePair* entry = FindRow(Furniture, id, &KeyValuePair::Key);
    return entry ? *entry : Furniture.emplace_back(KeyValuePair{id, FurnitureStatus::locked});
}

bool InGameDecoRoom::IsReadyToBuy(const FurnitureItem& item) {
    return GetFurnitureStatus(item.ID) == FurnitureStatus::locked &&
           (!item.HasPrerequisite() || FurnitureStatus::IsPlaced(GetFurnitureStatus(item.UnlockCondition)));
}

int InGameDecoRoom::NumberFurnitureUnlock() const {
    // Entries of "Lock", "2" and "9999" give 2, so that room of three is unfinished.
    return static_cast<int>(
        std::ranges::count_if(Furniture, FurnitureStatus::IsPlaced, &KeyValuePair::Value));
}

InGameDecoRoom& InGameDecoHouse::GetInGameDecoRoom(int id) {
    if (InGameDecoRoom* saved = FindRow(Rooms, id, &InGameDecoRoom::ID)) return *saved;
    InGameDecoRoom& room =
        Rooms.emplace_back(InGameDecoRoom{.ID = id, .RoomID = HouseID + "_ROOM" + std::to_string(id)});
    // Without configuration the room stays empty, and an empty room counts as finished (0 of 0).
    const HouseData* house = GetHouseDataDefault(ID);
    if (const DecoRoomData* configured = house ? house->GetDecoRoomData(id) : nullptr) {
        for (const FurnitureItem& item : configured->Furniture) room.GetFurniture(item.ID);
    }
    return room;
}

bool InGameDecoHouse::IsFinish() const {
    // `all_of` is true for an empty list, hence the first test.
    return !Rooms.empty() && std::ranges::all_of(Rooms, &InGameDecoRoom::IsFinish);
}

}  // namespace lumen
