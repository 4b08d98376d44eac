/*
 * Loads the hotel tables at registration and answers questions about them. The rows of each hotel
 * are also copied into flat lists, which the look-ups by id search, so an id needs no hotel beside
 * it. Upgrade advice is parsed from a hotel's text on each request and weighed against the save or
 * a level number, while unlocking compares against the player's latest level.
 */
#include "foundation/data/HotelDataController.h"

#include "engine/core/Strings.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/LoadTable.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/save/DataController.h"
#include "foundation/util/Search.h"

namespace lumen {
namespace {

template <class Row>
void Gather(std::vector<Row>& ofHotel, int hotelId, std::vector<Row>& all) {
    // The id is set on the hotel's own row before the copy, so both carry it. Later changes to one
    // do not reach the other.
    for (Row& row : ofHotel) {
        row.hotelId = hotelId;
        all.push_back(row);
    }
}

}  // namespace

void HotelDataController::OnRegistration() {
    for (const std::string& name : ListTextResources("HotelsData")) {
        // This reference holds only within the pass: the next emplace_back may move the hotels.
        HotelData& hotel = hotelsData.emplace_back(LoadTable<HotelData>(
            FirebaseServiceController::Instance().GetHotelData(name), "HotelsData/" + name));
        Gather(hotel.rooms, hotel.id, roomsData);
        Gather(hotel.ingredients, hotel.id, ingredientsData);
        Gather(hotel.machines, hotel.id, machinesData);
    }
}

const HotelData* HotelDataController::GetHotelDataById(int chapter) const {
    return FindRow(hotelsData, chapter, &HotelData::id);
}

const RoomData* HotelDataController::GetRoomDataById(int id) const {
    return FindRow(roomsData, id, &RoomData::id);
}

const IngredientData* HotelDataController::GetIngredientById(int id) const {
    return FindRow(ingredientsData, id, &IngredientData::id);
}

const MachineData* HotelDataController::GetMachineDataById(int id) const {
    return FindRow(machinesData, id, &MachineData::id);
}

// Entries are split by '-', and each is level_item_itemLevel: "3_1001_2-5_1001_3" wants item 1001
// at level 2 for level 3, and at level 3 for level 5. Entries without exactly three whole numbers
// are skipped, and an unknown chapter gives none.
std::vector<std::pair<int, UpgradeRecommendation>> HotelDataController::RecommendationsOf(int chapter) const {
    std::string text;
    for (const HotelData& hotel : hotelsData) {
        if (hotel.id == chapter) text = hotel.upgradeRecommends;
    }
    std::vector<std::pair<int, UpgradeRecommendation>> entries;
    for (const std::string& entry : Split(text, '-')) {
        const std::vector<std::string> parts = Split(entry, '_');
        if (parts.size() != 3) continue;
        const auto level = ParseInt(parts[0]), item = ParseInt(parts[1]), itemLevel = ParseInt(parts[2]);
        if (level && item && itemLevel) entries.push_back({*level, {*item, *itemLevel}});
    }
    return entries;
}

std::optional<UpgradeRecommendation> HotelDataController::GetUpgradeProgress(int chapter, int level) const {
    for (const auto& [forLevel, wanted] : RecommendationsOf(chapter)) {
        // The order in the text is the priority: entries whose item has already reached the wanted
        // level are passed over. Only entries for exactly this level count.
        if (forLevel == level && DataController::Instance().GetItemLevel(wanted.itemId) < wanted.level)
            return wanted;
    }
    return {};
}

int HotelDataController::GetMachineRecommendLevel(int id, int chapter, int level) const {
    int highest = 1;
    for (const auto& [forLevel, wanted] : RecommendationsOf(chapter)) {
        // Unlike GetUpgradeProgress, this takes in earlier levels too and ignores the save. With
        // item 1001 wanted at 2 for level 3 and at 3 for level 5, level 4 gives 2 and level 6
        // gives 3.
        if (wanted.itemId == id && forLevel <= level) highest = std::max(highest, wanted.level);
    }
    return highest;
}

bool HotelDataController::IsIngredientUnlocked(int id) const {
    const IngredientData* ingredient = GetIngredientById(id);
    // Strictly less, so the unlocking level must itself be behind the player: an ingredient of
    // hotel 1 with unlock 4 stays locked while the latest level is {1, 4} and opens at {1, 5}.
    return ingredient &&
           LevelKey{ingredient->hotelId, ingredient->unlock} < LevelDataController::Instance().LatestKey();
}

std::string HotelDataController::SceneOf(const LevelData& level) const {
    const HotelData* hotel = GetHotelDataById(level.chapter);
    // With no such hotel the result is the level's suffix alone.
    return (hotel ? hotel->sceneName : "") + level.suffix;
}

}  // namespace lumen
