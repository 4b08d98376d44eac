/*
 * Converts a whole save to JSON text and back. For each record, the fields named in its list are
 * the ones that take part, and GameData::ToJson and GameData::FromJson are thin wrappers that hand
 * the complete GameData over at once.
 */
#include "foundation/save/GameData.h"
#include "foundation/util/KeyValuePairJson.h"

namespace lumen {

LUMEN_JSON_RECORD(ItemState, id, level, timeStamp)
LUMEN_JSON_RECORD(CollectibleState, id, quantity, firstTime)
LUMEN_JSON_RECORD(LevelState, chapterId, id, level)
LUMEN_JSON_RECORD(InGameDecoRoom, ID, Furniture, IsRecieveGift1, IsRecieveGift2, RoomID)
LUMEN_JSON_RECORD(InGameDecoHouse, ID, HouseID, Rooms)
LUMEN_JSON_RECORD(GameData, lostCount, heartTimeStamp, unlimitedHeartTimeStamp, collectibles, rooms,
                  ingredients, machines, levels, tutorialsData, gameDecoHouses, StoryShowed,
                  FurnitureUnlockByAds, SpendStar, SaveTime, userID, DecoCurrentHouse, DecoCurrentRoom,
                  PreRegister)

GameData GameData::FromJson(const std::string& json) {
    return ParseRecord<GameData>(json);
}

std::string GameData::ToJson() const {
    return DumpJson(*this);
}

}  // namespace lumen
