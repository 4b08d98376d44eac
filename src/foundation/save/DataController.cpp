/*
 * Loads, scrambles and rewrites the player's save, and gives the game access to the live record.
 * Registration picks the keys and starts a delayed load, which reads the file or falls back to a
 * first-run record, then raises `onLoaded`; until a record is live, `Data` throws. Setters that
 * save go through `SaveData`, which marks the save dirty, and `OnUpdate` later starts its copy to
 * the cloud. A record becomes live through `ReplaceData`, so it has been merged with the tables
 * first.
 */
#include "foundation/save/DataController.h"

#include "engine/Engine.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/bus/GameEvent.h"
#include "foundation/bus/MessageManager.h"
#include "foundation/data/DecorateConfig.h"
#include "foundation/data/HotelDataController.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SmallTables.h"
#include "foundation/remote/FirebaseServiceController.h"
#include "foundation/util/Search.h"
#include "foundation/util/Utils.h"
#include "platform/FileNames.h"
#include "platform/Settings.h"

namespace lumen {
namespace {

constexpr double loadDelay = 0.5;
/// Seconds of game time from the last save to its copy in the cloud.
constexpr double cloudDelay = 5;

using Utils::Sum;

constexpr const char* keySetting = "keys.save";

// An empty table adds nothing, so the three tables must be filled before a record is merged.
void MergeWithTables(GameData& record) {
    record.UpdateGamedata(HotelDataController::Instance().hotelsData,
                          LevelDataController::Instance().levelsData,
                          BoostDataController::Instance().Boosts());
}

/// The setting's key when the scrambler can use it: text of one or more ASCII characters. Any other is a
/// fault of the setting, not of the save, so the built-in key is used.
std::string SaveKey(const Settings& settings) {
    const std::string& key = settings.Get(keySetting);
    // Taken as unsigned, since a byte above 0x7F would be negative where `char` is signed and
    // would pass the test.
    const bool isAscii = std::ranges::all_of(key, [](unsigned char c) { return c < 0x80; });
    if (!settings.IsNotText(keySetting) && !key.empty() && isAscii) return key;
    Log::Error("The setting {} cannot scramble the save; the built-in key is used", keySetting);
    return settings.BuiltIn(keySetting);
}

}  // namespace

void DataController::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("onLoaded", &DataController::onLoaded);
}

void DataController::OnRegistration() {
    dataPath = DataPath(OwnFile::save);
    key = SaveKey(Use<Settings>());
    builtInKey = Use<Settings>().BuiltIn(keySetting);
    LoadData();
}

Task<> DataController::LoadData() {
    co_await RealSeconds(loadDelay);
    // The controller may have gone during the wait, so no member may be touched before this check.
    if (!IsAlive()) co_return;
    if (!ReadSaveFile()) ResetData();
    EventManager::Instance().InitiateGameEvent();
    PlayerClassifyController::Instance().LoadData();
    onLoaded();
}

bool DataController::ReadSaveFile() {
    // A missing file is a first run, not a fault: nothing is logged and writing stays allowed.
    if (!FileExists(dataPath)) return false;
    const std::string text = ReadFile(dataPath).value_or("");
    // A save made under the built-in key, before the setting named another or while it named one that cannot
    // be used, is still read; it is written again under the key that read it.
    std::vector<std::string> candidates{key};
    if (builtInKey != key) candidates.push_back(builtInKey);
    std::string problem;
    for (const std::string& candidate : candidates) {
        // The wrong key yields text that is no valid record, so `FromJson` throws and the next key
        // is tried. `key` changes only after a successful read.
        try {
            ReplaceData(GameData::FromJson(Utils::XOROperator(text, candidate)));
            key = candidate;
            return true;
        } catch (const std::exception& error) {
            if (problem.empty()) problem = error.what();
        }
    }
    Log::Error("Could not read the save: {}", problem);
    // When the unreadable file cannot be moved away, `SaveData` must not write, or it would
    // replace the only copy of the player's progress.
    mayWrite = SetFileAside(dataPath);
    return false;
}

GameData& DataController::Data() const {
    if (!gameData) throw std::logic_error("the save has not loaded yet");
    return *gameData;
}

void DataController::SaveData() {
    // XOR with the same key undoes itself, so this is also the call that `ReadSaveFile`
    // unscrambles with.
    if (mayWrite) ReplaceFile(dataPath, Utils::XOROperator(Data().ToJson(), key));
    // Each save restarts the wait for the cloud: after saves at 0, 3 and 6 s, the copy starts once
    // 11 s have passed.
    timeStamp = GameTime();
    isDataDirty = true;
}

void DataController::ResetData() {
    ReplaceData(GameData(HotelDataController::Instance().hotelsData,
                         LevelDataController::Instance().levelsData,
                         BoostDataController::Instance().Boosts()));
}

void DataController::ReplaceData(GameData record) {
    MergeWithTables(record);
    // The old record is kept, not freed, because callers may still hold references into it.
    if (gameData) replaced.push_back(std::move(gameData));
    gameData = std::make_unique<GameData>(std::move(record));
}

GameData DataController::Validated(GameData record) const {
    // Checked before the merge, so that the record is judged as it came. The live record is not
    // touched.
    record.Validate(LevelDataController::Instance().levelsData);
    MergeWithTables(record);
    return record;
}

void DataController::OnUpdate() {
    if (!isDataDirty || GameTime() - timeStamp <= cloudDelay) return;
    timeStamp = GameTime();
    // Cleared before the post starts, so a save made while it runs marks the record dirty again
    // and gets its own copy.
    isDataDirty = false;
    FirebaseServiceController::Instance().PostData();
}

void DataController::SetCurrency(BoostType id, int value) {
    value = std::max(0, value);
    // `exchange` stores the new value and returns the old one: going from 100 to 70 reports 30
    // spent, while a rise reports nothing.
    const int before = std::exchange(Data().GetCollectible(id).quantity, value);
    if (value < before) Send(KyxMessageType::OnCollectibleSpend, IdOf(id), before - value);
    SaveData();
}

void DataController::SetHeart(int value) {
    // Worked out before the quantity changes. Going from 5 to 4 starts a new count-down; going
    // from 4 to 3 leaves the running one alone.
    const bool leavesCap = Heart() == MAX_ENERGY && value == MAX_ENERGY - 1;
    if (value > Heart() || leavesCap) Data().heartTimeStamp = Utils::UtcStamp();
    Data().GetCollectible(BoostType::Heart).quantity = std::clamp(value, 0, MAX_ENERGY);
    Send(KyxMessageType::OnDataChange);
    SaveData();
}

void DataController::SetHeartQuietly(int value) {
    Data().GetCollectible(BoostType::Heart).quantity = std::clamp(value, 0, MAX_ENERGY);
    SaveData();
}

void DataController::SetUnlimitedHeartDuration(int value) {
    Data().GetCollectible(BoostType::UnlimitedHeartTime).quantity = std::max(0, value);
    Data().unlimitedHeartTimeStamp = Utils::UtcStamp();
    SaveData();
}

void DataController::UseCollectible(BoostType id, int amount) {
    CollectibleState& collectible = Data().GetCollectible(id);
    // Reads and clears the flag in one step, so only the first use returns here, with the stock
    // unchanged.
    if (std::exchange(collectible.firstTime, false)) return;
    // Negated as a double, because the lowest int has no positive counterpart. With 2 in stock,
    // using 3 leaves 0.
    collectible.quantity = std::max(0, Sum(collectible.quantity, -1.0 * amount));
    Send(KyxMessageType::OnCollectibleSpend, IdOf(id), amount);
    SaveData();
}

void DataController::AddCollectible(BoostType id, int quantity) {
    AddCollectibleUnsaved(id, quantity);
    SaveData();
}

void DataController::AddCollectibleUnsaved(BoostType id, int quantity) {
    CollectibleState& collectible = Data().GetCollectible(id);
    collectible.quantity = Sum(collectible.quantity, quantity);
}

// The lists are searched in this order, so an id found in two of them means the earlier one.
ItemState& DataController::Item(int id) const {
    ItemState* item = Data().GetMachine(id);
    if (!item) item = Data().GetIngredient(id);
    if (!item) item = Data().GetRoom(id);
    if (!item) throw std::out_of_range(fmt::format("the save has no item {}", id));
    return *item;
}

int DataController::GetTotalStar() const {
    const LevelDataController& table = LevelDataController::Instance();
    const LevelKey latest = table.LatestKey();
    int stars = 0;
    // The stars come from the level table, not from the save; an entry that the table does not
    // know adds nothing.
    for (const LevelState& state : Data().levels) {
        const LevelData* level =
            state.Key() < latest ? table.GetLevelData(state.chapterId, state.id) : nullptr;
        if (level) stars = Sum(stars, level->star);
    }
    return stars;
}

int DataController::GetCurrentStar() const {
    // May exceed the total: with 10 stars earned and a `SpendStar` of -3 after a gift, the player
    // has 13.
    return Sum(GetTotalStar(), -1.0 * Data().SpendStar);
}

void DataController::AddSpendStar(int value) {
    Data().SpendStar = Sum(Data().SpendStar, value);
}

InGameDecoRoom& DataController::GetInGameDecoRoom(const std::string& roomId) const {
    const RoomAddress address = RoomAddress::Parse(roomId);
    return GetInGameDecoHouse(address.house).GetInGameDecoRoom(address.room);
}

bool DataController::IsUnlockHouse(int id) const {
    // The look-up makes a missing house in the save, so even this question can add entries to the
    // record.
    return id <= 1 || GetInGameDecoHouse(id - 1).IsFinish();
}

bool DataController::IsUnlockRoom(int houseId, int roomId) const {
    // Room 0 opens with its house; a later room depends only on the room before it.
    return roomId > 0 ? GetInGameDecoHouse(houseId).GetInGameDecoRoom(roomId - 1).IsFinish()
                      : IsUnlockHouse(houseId);
}

bool DataController::IsUnlockRoom(const std::string& roomId) const {
    const RoomAddress address = RoomAddress::Parse(roomId);
    return IsUnlockRoom(address.house, address.room);
}

bool DataController::CheckFurnitureUnlockByAds(const std::string& furnitureId) const {
    return Contains(Data().FurnitureUnlockByAds, furnitureId);
}

}  // namespace lumen
