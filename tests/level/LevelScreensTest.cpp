/*
 * Works the windows shown around a level: top bar, pause, second chance, win, boost purchase and
 * quit. StartLevel opens a level with known gems and coins, so every price and payout can be read
 * from the balance that remains. Tests set the gains or counters on the controller, end the level
 * with RunOutOfTime where needed, then tap through the windows. Several buttons are pressed twice
 * in a row to show that the second press changes nothing.
 */
#include "foundation/Foundation.h"
#include "level/boosts/BuyBoostPanel.h"
#include "level/guests/CustomerController.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "level/screens/PlayState.h"
#include "level/screens/SecondChanceState.h"
#include "level/screens/WinState.h"
#include "level/stations/RestRoom.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::Contains;

class LevelScreensTest : public GameTest {
protected:
    /// Plays a level whose objective is 100 coins, and whose free second chance has been had.
    void StartLevel(std::vector<int> conditions) {
        Start({"--progress", "1_17"});
        LevelData& level =
            *FindRow(LevelDataController::Instance().levelsData, LevelKey{1, 17}, &LevelData::Key);
        level.objectiveId = 0;
        level.objective = 100;
        level.conditions = std::move(conditions);
        // Without the marker the first offer would be free, and the gem sums in the tests below
        // would not add up.
        DataController::Instance().Data().AddMarker(SecondChanceState::freeOfferMarker);
        Play("set Gem 200\nset Coin 0\nlevel\nuntil PlayState\nwait 1");
    }
    static GameController& Game() { return GameController::Instance(); }
    // Moves the start back by the whole length of the level, which leaves no time. Gains must be
    // set before this, as they decide between winning and losing.
    static void RunOutOfTime() { Game().startTimeStamp = GameTime() - Game().TotalTime(); }
};

TEST(LevelClock, ShowsTwoDigitSecondsAndNothingNegative) {
    // Fractions are cut off, not rounded, so 65.9 shows as 1:05.
    EXPECT_EQ(PlayState::ClockText(65.9f), "1:05");
    EXPECT_EQ(PlayState::ClockText(120), "2:00");
    EXPECT_EQ(PlayState::ClockText(-1.5f), "0:00");
}

TEST_F(LevelScreensTest, TheTopBarPauseWindowAndCanvasFitTheScreensShape) {
    for (const auto& [size, bar, window, canvas] : {std::tuple{"1024x768", 1.15f, 1.2f, 1.0f},
                                                    {"1600x900", 1.0f, 1.0f, 1.0f},
                                                    {"2560x1080", 1.0f, 1.0f, 0.969f}}) {
        // The size is an option of the start, so the game is started anew for each shape.
        Start({"--progress", "1_17", "--size", size});
        Play("level\nuntil PlayState\nwait 1");
        const Object* topBar = FindObject("PlayState")->Find("TopBar");
        ASSERT_TRUE(topBar);
        EXPECT_FLOAT_EQ(topBar->scale.x, bar) << size;
        // The parent's scale multiplies the bar's own: at 2560x1080 the bar keeps 1.0 but is drawn
        // at 0.969.
        EXPECT_NEAR(topBar->Parent()->scale.x, canvas, 0.001f) << size;
        Play("tap PlayState.OnClickPause\nuntil PauseState");
        const Object* pauseWindow = FindObject("PauseState")->Find("Window");
        ASSERT_TRUE(pauseWindow);
        EXPECT_FLOAT_EQ(pauseWindow->scale.x, window) << size;
    }
}

TEST_F(LevelScreensTest, AVideoDoublesThePayoutThatTheLobbyGrants) {
    StartLevel({0, 1});
    // A gain of 100 meets the objective exactly, so running out of time is a win.
    Game().coinGain = 100;
    Game().likeGain = 3;
    Game().happyGain = 2;
    Game().servedGain = 1;
    RunOutOfTime();
    // The window shows 221 before the video and twice that, 442, after it.
    Play(
        "until WinState\nexpect 221\ntap WinState.ClickAd\nuntil AdSheet/Continue\ntap "
        "AdSheet/Continue\nexpect 442");
    // Coins began at 0, so a balance of 442 means that the doubled sum was granted, and granted
    // once.
    Play("tap WinState.ClickContinue\nuntil LobbyState\nready\nwait 5\nhas Coin 442");
    EXPECT_THAT(analytics, Contains("ads_reward source=x2Level"));
}

TEST_F(LevelScreensTest, AVideoClosedEarlyLeavesThePayoutSingle) {
    StartLevel({});
    Game().coinGain = 100;
    RunOutOfTime();
    // The button cannot be reached after the skipped video, so there is no second try at doubling.
    Play("until WinState\ntap WinState.ClickAd\ntap AdSheet/Skip\nwait 2\nunreachable WinState.ClickAd");
    EXPECT_EQ(LevelDataController::Instance().totalCoinGain, 100);
}

TEST_F(LevelScreensTest, TheTutorialsButtonPaysTheWinItselfAndOnce) {
    StartLevel({});
    Game().coinGain = 100;
    RunOutOfTime();
    Play("until WinState");
    WinState& win = *FindFirst<WinState>();
    // Both routines are started without a frame between them, as two very quick taps would be.
    // Paying twice would leave 200 coins.
    for (int tap = 0; tap < 2; ++tap) win.StartRoutine(win.OnClickTutorialContinue("Hotel_1"));
    Play("until TargetState\nready\nhas Coin 100\nreached 1_18");
    // The win opens 1_18, yet the level to play next is number 2.
    EXPECT_EQ(LevelDataController::Instance().CurrentLevel().id, 2);
    EXPECT_FALSE(LevelDataController::Instance().lastestPassLevel);
}

TEST_F(LevelScreensTest, ASecondChanceIsChargedOnceAtThePriceOfWhatStoppedPlay) {
    StartLevel({1});
    const auto buyWithTwoTaps = [this] {
        Play("until SecondChanceState");
        // Calls the handler directly, so the second press comes before the window has had time to
        // close.
        for (int tap = 0; tap < 2; ++tap) FindFirst<SecondChanceState>()->OnClickBuy();
        Play("gone SecondChanceState\nwait 1");
    };
    Game().throwCount = 1;
    buyWithTwoTaps();
    // A broken condition costs 40 of the 200 gems and brings no extra time. Charging both presses
    // would leave 120.
    Play("has Gem 160");
    EXPECT_EQ(Game().bonusTime, 0);

    // Now both reasons to stop hold at once, and the window shows the one about time.
    Game().throwCount = 1;
    RunOutOfTime();
    Play("expect Time is up!");
    buyWithTwoTaps();
    // Running out of time costs 50, taking 160 to 110, and adds a minute and three guests. The one
    // purchase also clears the broken condition.
    Play("has Gem 110");
    EXPECT_EQ(Game().bonusTime, 60);
    EXPECT_EQ(Game().bonusCustomer, 3);
    EXPECT_FALSE(Game().IsConditionViolate());
}

TEST_F(LevelScreensTest, ASecondTapBuysNoSecondBoost) {
    StartLevel({});
    Play("set Candy 0\ntap OnClickCandyBtn");
    for (int tap = 0; tap < 2; ++tap) FindFirst<BuyBoostPanel>()->OnClickBuyBoost(1);
    // One candy costs 30 gems. A second purchase would leave 140 gems and 2 candies.
    Play("until Receive\ntap Receive\ngone BuyBoostPanel\nhas Gem 170\nhas Candy 1");
}

TEST_F(LevelScreensTest, MagicCleansARoomAndCandyRestartsAWait) {
    StartLevel({});
    RestRoom& room = *FindFirst<RestRoom>();
    room.MakeRoomDirty();
    Play("tap OnClickMagicBtn");
    EXPECT_EQ(room.state, RoomState::Idle);

    // A reference to the live line, so the condition below sees guests who arrive later.
    const Customers& waiting = CustomerFactory::Instance().checkIn.waiting;
    // Candy is used once the first guest has lost its good mood, so that getting the mood back can
    // be told from never having lost it.
    ASSERT_TRUE(driver->WaitUntil([&] { return !waiting.empty() && !waiting.front()->isLike; }, 60));
    Play("tap OnClickCandyBtn");
    EXPECT_TRUE(waiting.front()->isLike);
    EXPECT_LT(waiting.front()->timeEslapse, 1);
}

TEST_F(LevelScreensTest, ALevelThatWasGivenUpDoesNotEndBehindTheCurtain) {
    StartLevel({});
    Play("tap OnClickPause\ntap PauseState.ClickQuit\nuntil QuitState");
    // The total length becomes zero and the start lies 0.1 seconds ahead, so the level would run
    // out just after time moves again, during the way to the lobby.
    Game().bonusTime = -Game().TotalTime();
    Game().startTimeStamp = GameTime() + 0.1;
    Play("tap QuitState.ClickConfirm\nuntil LobbyState\nready");
    EXPECT_EQ(TimeScale(), 1);
    // No loss is recorded for the level that was left, even though its time was up.
    EXPECT_EQ(DataController::Instance().Data().lostCount, 0);
}

}  // namespace
}  // namespace lumen
