// The chain that runs once each time the lobby's scene has loaded.

#include "engine/Engine.h"
#include "engine/media/AudioSource.h"
#include "foundation/Foundation.h"
#include "lobby/hearts/HeartTicker.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/upgrades/UpgradeComplete.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/offers/OfferControllers.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr LevelKey lastTutorialLevel{1, 10};
constexpr LevelKey firstLevel{1, 1};
constexpr int firstVisitMarker = 19;
constexpr double blockerLingers = 0.1;
constexpr double popupDelay = 0.25;

void ReportProgress(LevelKey latest) {
    Use<Analytics>().SetUserProperty("hotel", std::to_string(latest.chapter));
    // The level before the latest: with 2-5 as the latest this reports 4, and with 3-1 it reports
    // 0.
    Use<Analytics>().SetUserProperty("level", std::to_string(latest.id - 1));
}

void ReportWin(LevelKey won) {
    Use<Analytics>().SetUserProperty("player_level", won.ToString());
    if (won == lastTutorialLevel) LogAnalytics("tutorial_complete");
}

}  // namespace

void LobbyState::Handle(const Message&) {
    // Unsubscribed first, so one message starts one arrival.
    Unsubscribe(this);
    Arrive();
}

// CatchUp has to come first: the reminder counts the hearts still missing, and the ticker's first
// tick would restamp the time spent away. A win ends the chain early with the reward and a save;
// the return code and the tutorials are handled only without one.
Task<> LobbyState::Arrive() {
    LevelDataController& levels = LevelDataController::Instance();
    DataController& data = DataController::Instance();
    Hearts::CatchUp();
    Hearts::ScheduleReminder();
    StartMusic();
    heartTicker->Begin();
    levels.boosts.clear();

    // Taken before the win is recorded, since that can move the latest level. Say 2-20 ends hotel
    // 2 and is won for the first time: the comparison below still finds hotel 2, so the new latest
    // level, 3-1, becomes current. Asked afterwards, it would find hotel 3 and offer 2-20 again.
    const LevelKey latestBeforeWin = levels.LatestKey();
    ReportProgress(latestBeforeWin);
    ChooseHotel();

    const LevelData* won = levels.lastestPassLevel;
    if (LevelState* state = won ? data.GetLevelById(won->chapter, won->id) : nullptr) state->level = 1;
    // A first win of a hotel's last level leads on into the next hotel.
    levels.currentLevel =
        latestBeforeWin.chapter == worldIndex ? levels.GetLastestLevel() : LevelOfferedBy(worldIndex);
    ShowLevel(levels.CurrentLevel());

    if (won) {
        ReportWin(won->Key());
        StartRoutine(DelayReward());
        data.SaveData();
        co_return;
    }
    blockLobby->SetActive(true);
    ActOnReturnCode();
    SpawnFirstVisitTutorial();
    CheckAndSpawnWorldTutorial();
    co_await RealSeconds(blockerLingers);
    if (IsAlive()) blockLobby->SetActive(false);
}

void LobbyState::SpawnFirstVisitTutorial() {
    DataController& data = DataController::Instance();
    if (LevelDataController::Instance().CurrentLevel().Key() != firstLevel) return;
    // The marker is added only after the level has matched; added earlier, it would be used up by
    // a visit on another level.
    if (!data.Data().AddMarker(firstVisitMarker)) return;
    menuLevel1Tut.Instantiate();
    LogAnalytics("tutorial_begin");
    Use<Analytics>().SetUserProperty("ch_room", "CH1_ROOM0");
}

void LobbyState::StartMusic() const {
    AudioController& audio = AudioController::Instance();
    // A clip that is already set is left alone, so coming back to the lobby does not start it
    // over.
    if (audio.musicSource->clip != musicClip) audio.PlayMusic(musicClip, true);
}

void LobbyState::ChooseHotel() {
    const LevelDataController& levels = LevelDataController::Instance();
    const LevelKey latest = levels.LatestKey();
    // Whoever played an earlier hotel keeps seeing it, unless a new one is waiting to be opened.
    const bool staysBehind =
        levels.currentLevel && levels.currentLevel->chapter < latest.chapter && latest.id != 1;
    // With the current level 1-8, a latest level of 2-3 keeps hotel 1, while 2-1 moves on to hotel
    // 2.
    worldIndex = staysBehind ? levels.currentLevel->chapter : latest.chapter;
}

void LobbyState::ActOnReturnCode() {
    // The coin field doubles as a return code. The two named values are tested first; another
    // non-zero value brings a sale pack, and 0 the start-up offers, where the sale pack is passed
    // on as the step after the daily reward.
    const int code = LevelDataController::Instance().totalCoinGain;
    if (code == LevelDataController::lostAndRetried) {
        ReturnToPanel(LobbyPanel::play);
    } else if (code == LevelDataController::lostAndQuit) {
        ReturnToPanel(LobbyPanel::upgrade);
    } else if (code != 0) {
        SpawnSalePack();
    } else if (DailyRewardController::ShouldOpenDailyReward()) {
        SpawnDailyRewardPanel(Then(&LobbyState::SpawnSalePackAtStartUp));
    } else {
        SpawnSalePackAtStartUp();
    }
}

void LobbyState::SpawnSwitchUpgradeComplete() const {
    if (upgradeCompleteController->CanSpawnUpgradeCompletePanel())
        upgradeCompleteController->SelectElementsWithId();
}

// Shows one thing only: a finished upgrade goes before a flash sale, and that before the panel
// asked for.
void LobbyState::ReturnToPanel(const std::string& panelName) {
    if (upgradeCompleteController->CanSpawnUpgradeCompletePanel())
        return upgradeCompleteController->SelectElementsWithId();
    if (FlashSaleController::CanSpawnFlashSale()) {
        Owner().Get<FlashSaleController>().SpawnFlashSalePack();
    } else {
        StartRoutine(DelaySwitchPanel(panelName));
    }
}

// The name is taken by value, because the routine outlives the call that starts it and a reference
// could dangle.
Routine LobbyState::DelaySwitchPanel(std::string panelName) {
    co_await RealSeconds(popupDelay);
    subStateMachine->ChangeState(panelName);
}

}  // namespace lumen
