#pragma once

#include "engine/scene/Manager.h"
#include "foundation/save/GameData.h"

namespace lumen {

/// Owns the save and its file. Currencies, hearts and items are saved as they change; levels, upgrades,
/// stars and decoration reach the file with the next `SaveData`.
class DataController : public Manager<DataController> {
public:
    static constexpr int HEART_REPLENISH_TIME = 1800;
    static constexpr int MAX_ENERGY = 5;

    static void Describe(Description& d);

    // The record and its file

    bool IsLoaded() const { return gameData != nullptr; }
    /// Throws until the save has loaded.
    GameData& Data() const;
    /// Rewrites the whole file. A failure is logged and leaves the old one.
    void SaveData();
    /// Starts again from the first-run record; writes nothing.
    void ResetData();
    /// Makes `record`, merged with the tables, the live one. What was handed out of the old one stays safe
    /// to touch, though it no longer counts.
    void ReplaceData(GameData record);
    /// A record from outside as `ReplaceData` would make it live; throws when `GameData::Validate` refuses
    /// it.
    GameData Validated(GameData record) const;

    // Currencies, hearts and boosts

    int Coin() const { return GetCollectibleQuantity(BoostType::Coin); }
    int Gem() const { return GetCollectibleQuantity(BoostType::Gem); }
    /// Never below 0. A decrease sends `OnCollectibleSpend`.
    void SetCoin(int value) { SetCurrency(BoostType::Coin, value); }
    void SetGem(int value) { SetCurrency(BoostType::Gem, value); }

    int Heart() const { return GetCollectibleQuantity(BoostType::Heart); }
    /// Sends `OnDataChange`, and restarts the count-down when hearts rise or leave the cap.
    void SetHeart(int value);
    /// Does neither.
    void SetHeartQuietly(int value);

    int UnlimitedHeartDuration() const { return GetCollectibleQuantity(BoostType::UnlimitedHeartTime); }
    /// In seconds from now.
    void SetUnlimitedHeartDuration(int value);

    int GetCollectibleQuantity(BoostType id) const { return Data().GetCollectible(id).quantity; }
    /// The first use of each collectible is free.
    void UseCollectible(BoostType id, int amount);
    /// Adds any amount, stopping at the ends of the range, and saves.
    void AddCollectible(BoostType id, int quantity);
    /// The same without the save, for a caller that adds many and then saves once.
    void AddCollectibleUnsaved(BoostType id, int quantity);

    // Rooms, stations and ingredients. An id that is in no list throws.

    bool HasRoom(int id) const { return Data().GetRoom(id); }
    bool HasIngredient(int id) const { return Data().GetIngredient(id); }
    bool HasMachine(int id) const { return Data().GetMachine(id); }
    int GetItemLevel(int id) const { return Item(id).level; }
    void SetItemLevel(int id, int level) { Item(id).level = level; }
    double GetItemTimeStamp(int id) const { return Item(id).timeStamp; }
    void SetItemTimeStamp(int id, double stamp) { Item(id).timeStamp = stamp; }

    // Levels and stars

    /// Null for a level that the save lacks.
    LevelState* GetLevelById(int chapter, int id) const { return Data().GetLevel(chapter, id); }
    /// The stars of every level before the latest.
    int GetTotalStar() const;
    int GetCurrentStar() const;
    /// A negative value grants stars.
    void AddSpendStar(int value);

    // Decoration

    int& DecoCurrentHouse() const { return Data().DecoCurrentHouse; }
    int& DecoCurrentRoom() const { return Data().DecoCurrentRoom; }
    std::string& StoryShowed() const { return Data().StoryShowed; }
    int& PreRegister() const { return Data().PreRegister; }

    InGameDecoHouse& GetInGameDecoHouse(int id) const { return Data().GetInGameDecoHouse(id); }
    InGameDecoRoom& GetInGameDecoRoom(const std::string& roomId) const;
    /// Each house and room opens when the one before it is finished.
    bool IsUnlockHouse(int id) const;
    bool IsUnlockRoom(int houseId, int roomId) const;
    bool IsUnlockRoom(const std::string& roomId) const;
    bool CheckFurnitureUnlockByAds(const std::string& furnitureId) const;
    void AddFurnitureUnlockByAds(const std::string& furnitureId) {
        Data().FurnitureUnlockByAds.push_back(furnitureId);
    }

    /// What else starts once the save, the game events and the player's class are there.
    Event<> onLoaded;

private:
    void OnRegistration() override;
    void OnUpdate() override;
    Task<> LoadData();
    bool ReadSaveFile();
    void SetCurrency(BoostType id, int value);
    ItemState& Item(int id) const;

    std::string dataPath;
    /// The save's key: the setting's, or the built-in one when that could not be used or did not read the
    /// save.
    std::string key;
    std::string builtInKey;
    std::unique_ptr<GameData> gameData;
    std::vector<std::unique_ptr<GameData>> replaced;
    /// Cleared when an unreadable file could not be moved out of the way.
    bool mayWrite = true;
    /// A save has yet to be copied to the cloud.
    bool isDataDirty = false;
    /// The game time of the last save.
    double timeStamp = 0;
};

}  // namespace lumen
