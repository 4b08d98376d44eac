/*
 * Gives listed test devices buttons that change the running level or the save. OnStart looks for
 * the device's id in the list from FirebaseServiceController and switches the object on or off to
 * match. Handlers that replace the level progress save it and then reload the lobby, while those
 * that change gems, stars or upgrades announce OnDataChange instead.
 */
#include "lobby/panels/CheatButton.h"

#include "engine/Engine.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/ui/TextInput.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "platform/Device.h"

namespace lumen {
namespace {

/// Forgets the last level too, which belongs to the progress that has been replaced.
void ReloadLobby() {
    LevelDataController& levels = LevelDataController::Instance();
    levels.currentLevel = levels.lastestPassLevel = nullptr;
    levels.totalCoinGain = 0;
    SceneController::Instance().LoadScene("Menu", false, true, true, false);
}

}  // namespace

void CheatButton::Describe(Description& d) {
    Component::Describe(d);
    d.Field("gemAdd", &CheatButton::gemAdd);
    d.Field("hotelText", &CheatButton::hotelText);
    d.Field("levelText", &CheatButton::levelText);
    d.Handler("OnClickCheat", &CheatButton::OnClickCheat);
    d.Handler("OnClickGoToLevel", &CheatButton::OnClickGoToLevel);
    d.Handler("OnClickAddGem", &CheatButton::OnClickAddGem);
    d.Handler("OnClickAddStar", &CheatButton::OnClickAddStar);
    d.Handler("OnClickResetData", &CheatButton::OnClickResetData);
    d.Handler("OnClickClearUpgrade", &CheatButton::OnClickClearUpgrade);
}

void CheatButton::OnStart() {
    const std::vector<std::string> testers = FirebaseServiceController::Instance().GetPlayTestIds();
    Owner().SetActive(std::ranges::count(testers, Use<Device>().id) > 0);
}

void CheatButton::OnClickCheat() const {
    GameController& game = GameController::Instance();
    const LevelData& level = LevelDataController::Instance().CurrentLevel();
    // The order matters, because the objective id is the index: 0 is coins, 1 likes, 2 happy and 3
    // served. Objective 2 with a goal of 15 sets happyGain to 15; an id outside 0 to 3 changes no
    // counter.
    const std::array counters{&game.coinGain, &game.likeGain, &game.happyGain, &game.servedGain};
    if (level.objectiveId >= 0 && level.objectiveId < std::ssize(counters))
        *counters[level.objectiveId] = level.objective;
    // Makes the level look as if it had begun a whole TotalTime() earlier: a start at 100 with a
    // total of 60 becomes 40.
    game.startTimeStamp -= game.TotalTime();
}

void CheatButton::OnClickGoToLevel() const {
    const std::optional<int> hotel = ParseInt(hotelText->Value());
    const std::optional<int> number = ParseInt(levelText->Value());
    // Both fields must hold a number, or neither the save nor the scene is touched.
    if (!hotel || !number) return;
    DataController& data = DataController::Instance();
    // Levels before the typed one get 1; that level itself and those after it get 0, so this can
    // also move a player back. Whatever value a level held before is overwritten.
    for (LevelState& level : data.Data().levels)
        level.level = level.Key() < LevelKey{*hotel, *number} ? 1 : 0;
    data.SaveData();
    ReloadLobby();
}

void CheatButton::OnClickAddGem() const {
    DataController& data = DataController::Instance();
    // The sum is made in double, so it cannot overflow an integer before Utils::ToInt converts it.
    // Text that is not a number adds 0.
    data.SetGem(Utils::ToInt(static_cast<double>(data.Gem()) + ParseInt(gemAdd->Value()).value_or(0)));
    Send(KyxMessageType::OnDataChange);
}

void CheatButton::OnClickAddStar() const {
    constexpr int stars = 100;
    // The stars are granted by booking -100 as spent, not by adding to the stars earned.
    DataController::Instance().AddSpendStar(-stars);
    Send(KyxMessageType::OnDataChange);
}

void CheatButton::OnClickResetData() const {
    Prefs().DeleteAll();
    for (const std::string& name : ListFiles(Use<DataFolder>().Path())) {
        // The match is anywhere in the name, so "a.dat.bak" is removed as well, while files
        // without ".dat" stay.
        if (name.find(".dat") != std::string::npos) RemoveFile(DataPath(name));
    }
    // The controller still holds the old progress in memory after the files are gone. It is reset
    // and saved before the lobby loads, or a later save would write that progress back.
    DataController::Instance().ResetData();
    DataController::Instance().SaveData();
    ReloadLobby();
}

void CheatButton::OnClickClearUpgrade() const {
    GameData& save = DataController::Instance().Data();
    // The loop goes through pointers to the save's own lists, so the levels change in place and
    // SaveData stores them.
    for (std::vector<ItemState>* items : {&save.rooms, &save.machines, &save.ingredients}) {
        for (ItemState& item : *items) item.level = 1;
    }
    DataController::Instance().SaveData();
    Send(KyxMessageType::OnDataChange);
}

}  // namespace lumen
