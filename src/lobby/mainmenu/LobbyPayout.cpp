// What follows a win: the payout, the progress box, and the way to a new hotel.

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/mainmenu/LobbyState.h"
#include "lobby/mainmenu/NewHotelPanel.h"
#include "lobby/mainmenu/ProgressBox.h"
#include "rewards/daily/RewardPanel.h"
#include "services/account/FacebookController.h"

namespace lumen {
namespace {

// Seconds that the payout's props get before a popup covers them.
constexpr double boxDelay = 1.75;
// The box prop's flight of 1 second and the bar's fill of 0.5 take just this long, and boxDelay
// leaves a quarter of a second more.
constexpr double milestoneDelay = 1.5;

constexpr LevelKey levelOfFirstDailyGift{1, 12};
/// Where a player who has not signed in is asked to keep the progress safe.
constexpr LevelKey levelOfSignInOffer{1, 14};
constexpr int firstNewHotelMarker = 100001;

// The first hotel's wins that bring a tutorial, and the markers that it is recorded by.
struct Introduction {
    // The id of the level just won, not of the one that follows it.
    int won;
    int marker;
    Template<> LobbyState::*tutorial;
};
constexpr int firstFurnitureMarker = 9999990, secondFurnitureMarker = 9999991, upgradeMarker = 20;
constexpr int relaxCornerMarker = 17, dailyMissionMarker = 18, switchWorldMarker = 1;
// OpenProgressBox looks for these two and MilestoneStep does not, since 10 and 20 are multiples of
// levelsPerBox and such totals bring a box.
constexpr int relaxCornerWin = 10, dailyMissionWin = 20;

// Hotel 2 gives 20000. The fixed markers above are not multiples of 10000, so they cannot collide
// with these, and a new one must keep to that.
constexpr int HotelFinishedMarker(int hotel) {
    return hotel * 10000;
}

}  // namespace

Routine LobbyState::DelayReward() {
    LevelDataController& levels = LevelDataController::Instance();
    blockLobby->SetActive(true);
    // Needs a win to be waiting, as the pointer is dereferenced untested. Clearing it in the same
    // step keeps a win from being paid twice.
    const LevelData& won = *std::exchange(levels.lastestPassLevel, nullptr);
    PayOut(won);
    // Totals of 5, 10 or 15 bring a box. MilestoneStep is then not called, so it records no marker
    // for that win.
    const bool isBoxDue = levels.GetCurrentTotalPassedLevel() % LobbyEffect::levelsPerBox == 0;
    if (isBoxDue) {
        co_await RealSeconds(boxDelay);
        OpenProgressBox(won);
    } else if (const Callback step = MilestoneStep(won)) {
        co_await RealSeconds(milestoneDelay);
        step();
    } else {
        SpawnSalePack();
        co_await NextFrame();
    }
    // After the sales branch the bar is still filling, one frame into the box's flight, so this
    // call is only noted and takes effect when the fill ends.
    Owner().Get<LobbyEffect>().InitProgressBar();
    if (isBoxDue) {
        // Until the box is up, a tap on the lobby would open what the box then covers.
        co_await RealSeconds(RewardPanel::spawnDelay);
        co_await NextFrame();
    }
    blockLobby->SetActive(false);
}

void LobbyState::PayOut(const LevelData& won) {
    constexpr float propsLand = 1;
    const LevelDataController& levels = LevelDataController::Instance();
    DataController& data = DataController::Instance();
    LobbyEffect& effect = Owner().Get<LobbyEffect>();

    // The label starts from the won level, because IncreaseLevel swaps in the next number only
    // once it has swollen.
    levelText->SetText(won.id);
    LobbyEffect::IncreaseLevel(*levelText, levels.CurrentLevel().id);
    const Vec3 source = levelText->Owner().WorldPosition();
    // Must come before SetCoin, since the effect starts from the balance held: with 100 coins and
    // a gain of 50 it counts from 100 to 150, but after the grant it would run from 150 to 200.
    effect.IncreaseCoinEffect(source, levels.totalCoinGain);
    // The stars need no grant: the balance counts those of every passed level.
    effect.IncreaseStarEffect(source, won.star);

    data.SetCoin(Utils::ToInt(static_cast<double>(data.Coin()) + levels.totalCoinGain));
    FirebaseServiceController::LogGoldEarn("level", levels.totalCoinGain);
    data.SetHeartQuietly(data.Heart() + 1);
    // Handling this message writes the balances onto the labels, so it is held back until about
    // when the first coin lands, after 0.5 seconds out and 0.5 home.
    MessageManager::Instance().SendMessageWithDelay({KyxMessageType::OnDataChange}, propsLand);
    effect.SpawnBoxPropEffect(levelText->Owner());
    // The number changes at once, ahead of the bar, which waits for the box to arrive.
    effect.ShowProgressNumber();
}

// Not a plain query: the tutorial's marker is added when the step is chosen, not when it runs, so
// a second call for the same win would not return that tutorial.
Callback LobbyState::MilestoneStep(const LevelData& won) {
    const LevelKey next = LevelDataController::Instance().LatestKey();
    const Introduction introductions[] = {{1, firstFurnitureMarker, &LobbyState::firstDecorTut},
                                          {2, secondFurnitureMarker, &LobbyState::secondDecorTut},
                                          {3, upgradeMarker, &LobbyState::upgradeTut}};
    for (const Introduction& introduction : introductions) {
        if (next.chapter != 1 || won.id != introduction.won) continue;
        // A marker that is already there ends the search for a tutorial, but the offers below
        // still get their turn.
        if (!DataController::Instance().Data().AddMarker(introduction.marker)) break;
        // Copied out of the lobby, so the callback needs neither the local table nor the loop
        // variable.
        const Template<> tutorial = this->*introduction.tutorial;
        return Guard([tutorial] { tutorial.Instantiate(); });
    }
    if (next == levelOfSignInOffer && !FacebookController::IsLoggedIn()) {
        return Guard([this] { signInPanel.Instantiate(); });
    }
    if (next == levelOfFirstDailyGift) {
        return Guard([this] { SpawnDailyRewardPanel(Then(&LobbyState::SpawnRatePanel)); });
    }
    if (next.chapter > 1 && next.id == 3) return Then(&LobbyState::SpawnRatePanel);
    // An empty callback tests false in DelayReward, which then turns to the sales.
    return {};
}

void LobbyState::OpenProgressBox(const LevelData& won) {
    const LevelDataController& levels = LevelDataController::Instance();
    DataController& data = DataController::Instance();
    Callback onClose;
    // The latest level lies in another hotel than the won one, so this win opened the next hotel.
    if (levels.LatestKey().chapter != won.chapter) {
        if (!data.Data().AddMarker(HotelFinishedMarker(won.chapter))) {
            // This hotel's end is already on record, so the lobby moves on without a box.
            LoadLastestWorld();
            return;
        }
        const bool isFirstNewHotel = data.Data().AddMarker(firstNewHotelMarker);
        data.SaveData();
        onClose =
            Guard([this, isFirstNewHotel] { StartRoutine(SpawnNewHotelPanelAfterPrizes(isFirstNewHotel)); });
    } else if (won.chapter == 1 && won.id == relaxCornerWin && !data.Data().HasMarker(relaxCornerMarker)) {
        // The marker was only looked at here. SpawnRelaxCornerTut adds it on opening, so a box
        // that is never closed does not use up the tutorial.
        onClose = Then(&LobbyState::SpawnRelaxCornerTut);
    } else if (won.chapter == 1 && won.id == dailyMissionWin && !data.Data().HasMarker(dailyMissionMarker)) {
        onClose = Then(&LobbyState::SpawnDailyMissionTut);
    }
    const ProgressBox box = ProgressBox::Draw(levels.GetCurrentTotalPassedLevel());
    RewardPanel::Spawn(rewardPanel, box.pack,
                       {.onClose = onClose, .canShowAds = true, .adsName = "x2Lobby", .skin = box.skin});
}

void LobbyState::SpawnRatePanel() const {
    // The panel comes back on each call until the stored value is 1.
    if (Prefs().GetInt(RatePanel::RATE_US) != 1) ratePanels.Spawn();
}

void LobbyState::SpawnNewHotelPanel() {
    NewHotelPanel::Spawn(newHotelPanel, LevelDataController::Instance().LatestKey().chapter,
                         Then(&LobbyState::LoadLastestWorld));
}

Routine LobbyState::SpawnNewHotelPanelAfterPrizes(bool isFirstNewHotel) {
    // Closing the box can leave prizes on the screen, so this waits until no object carries their
    // tag.
    co_await Until([] { return !FindObjectWithTag(RewardPanel::PRIZE_TAG); });
    if (isFirstNewHotel) {
        ChainSpawnNewHotelPanelAndTutorial();
    } else {
        SpawnNewHotelPanel();
    }
}

void LobbyState::ChainSpawnNewHotelPanelAndTutorial() {
    NewHotelPanel::Spawn(newHotelPanel, LevelDataController::Instance().LatestKey().chapter,
                         Then(&LobbyState::SpawnSwitchWorldTutorial));
}

void LobbyState::SpawnSwitchWorldTutorial() {
    switchWorldBtn->SetActive(true);
    LoadLastestWorld();
    // The way between the hotels is shown once: a later visit to an earlier hotel does not show it again.
    DataController& data = DataController::Instance();
    if (!data.Data().AddMarker(switchWorldMarker)) return;
    data.SaveData();
    switchWorldTut.Instantiate();
}

void LobbyState::CheckAndSpawnWorldTutorial() {
    DataController& data = DataController::Instance();
    if (LevelDataController::Instance().LatestKey().chapter == worldIndex) return;
    // SpawnSwitchWorldTutorial uses the same marker, so whichever runs first shows the tutorial.
    // The hotel is compared before this, so a lobby already at the latest one does not use the
    // marker up.
    if (!data.Data().AddMarker(switchWorldMarker)) return;
    data.SaveData();
    switchWorldTut.Instantiate();
}

void LobbyState::SpawnRelaxCornerTut() {
    if (DataController::Instance().Data().AddMarker(relaxCornerMarker)) relaxCornerTut.Instantiate();
}

void LobbyState::SpawnDailyMissionTut() {
    if (DataController::Instance().Data().AddMarker(dailyMissionMarker)) dailyMissionTut.Instantiate();
}

Task<> LobbyState::LoadLastestWorld() {
    LevelDataController& levels = LevelDataController::Instance();
    // Read before the wait, so the hotel shown is the one that was latest at the call.
    const int hotel = levels.LatestKey().chapter;
    co_await RealSeconds(0.35);
    if (!IsAlive()) co_return;
    worldIndex = hotel;
    // Set before ShowLevel, whose argument is read back through CurrentLevel.
    levels.currentLevel = LevelOfferedBy(hotel);
    ShowLevel(levels.CurrentLevel());
}

}  // namespace lumen
