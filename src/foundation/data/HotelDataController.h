#pragma once

#include "engine/scene/Manager.h"
#include "foundation/data/Tables.h"

namespace lumen {

/// An item, and the level that it should have.
struct UpgradeRecommendation {
    int itemId = 0;
    int level = 0;
    bool operator==(const UpgradeRecommendation&) const = default;
};

/// Every hotel's table, read once. The look-ups give null for an id that no row has.
class HotelDataController : public Manager<HotelDataController> {
public:
    const HotelData* GetHotelDataById(int chapter) const;
    const RoomData* GetRoomDataById(int id) const;
    const IngredientData* GetIngredientById(int id) const;
    const MachineData* GetMachineDataById(int id) const;

    /// The first upgrade that the player has yet to make for that level.
    std::optional<UpgradeRecommendation> GetUpgradeProgress(int chapter, int level) const;
    /// At least 1.
    int GetMachineRecommendLevel(int id, int chapter, int level) const;
    bool IsIngredientUnlocked(int id) const;

    /// The scene in which a level is played.
    std::string SceneOf(const LevelData& level) const;

    std::vector<HotelData> hotelsData;
    std::vector<RoomData> roomsData;
    std::vector<IngredientData> ingredientsData;
    std::vector<MachineData> machinesData;

private:
    void OnRegistration() override;
    /// Each with the number of the level that it is for.
    std::vector<std::pair<int, UpgradeRecommendation>> RecommendationsOf(int chapter) const;
};

}  // namespace lumen
