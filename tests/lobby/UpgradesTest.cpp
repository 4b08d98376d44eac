/*
 * Drives the hotel upgrade screen as a player would and checks what the player ends up with:
 * coins, gems, item levels, saved timestamps, shown texts and analytics. Tests mix scripted steps
 * passed to Play with direct calls on the screen, and share the player, the saved preferences and
 * the hotel tables. The usual path is to open the screen on an item, buy, let the time pass or
 * finish with gems, then compare balances and level. Prices are pinned beforehand, so the expected
 * balances can be worked out by hand.
 */
#include "lobby/LobbyTest.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/upgrades/UpgradeComplete.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "lobby/upgrades/UpgradeStats.h"
#include "platform/notifications/NotificationsManager.h"
#include "rewards/bonuses/RelaxCorner.h"
#include "services/ads/AdsController.h"

namespace lumen {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int room = 1010, desk = 1050, juiceBar = 1070;

class Upgrades : public LobbyTest {
protected:
    // The three lists are indexed by the current level, so index 0 is never charged. Room 1010
    // goes from level 1 to 2 for 1200 coins, 3 gems and 45 minutes, and from 2 to 3 for 2000
    // coins, no gems and 60 minutes. The balances in the tests below are derived from these
    // numbers and from the starting 5000 coins and 100 gems, so changing one means recomputing
    // them.
    void SetUp() override {
        Enter();
        RoomData& row = Hotels().roomsData.at(0);
        row.upgradePrices = {0, 1200, 2000};
        row.upgradeGemPrices = {0, 3, 0};
        row.upgradeDuration = {0, 45, 60};
        Play("set Coin 5000\nset Gem 100");
    }

    // State 2 of the sub canvas is the upgrade screen. The wait lets it come up before an item is
    // selected on it.
    void Open(int item) {
        FindObject("SubCanvas")->Get<StateMachine>().ChangeState(2);
        Play("wait 0.5");
        Screen().SelectElementWithId(item);
    }
    void Buy() { Play("tap UpgradePanelState.OnClickUpgrade"); }
    // The clock moves while the game is paused, so the seconds count as time away and not as
    // frames played. The shift is relative: a later negative one undoes it.
    void Away(int seconds) { Play(fmt::format("pause\nclock {}\nresume", seconds)); }

    static UpgradePanelState& Screen() { return *Ref<UpgradePanelState>(FindFirst<UpgradePanelState>()); }
    static HotelDataController& Hotels() { return HotelDataController::Instance(); }
};

TEST_F(Upgrades, AnUpgradeIsPaidAtOnceAndAppliedWhenItsTimeHasPassedOnScreenOrAway) {
    Open(room);
    const DateTime due = LocalNow().AddSeconds(45 * 60);
    Buy();
    // 5000 - 1200 leaves 3800 coins and 100 - 3 leaves 97 gems. The text is cut after the tens of
    // seconds, so a few frames of delay do not matter.
    Play("has Coin 3800\nhas Gem 97\nexpect 44:5");
    const auto& pending = FindFirst<NotificationsManager>()->Pending();
    const auto reminder = std::ranges::find(pending, 2, &Notification::id);
    ASSERT_NE(reminder, pending.end());
    EXPECT_THAT(reminder->body, testing::HasSubstr("Starfish Room"));
    EXPECT_NEAR(Utils::ConvertToUnixTime(reminder->deliveryTime), Utils::ConvertToUnixTime(due), 1);

    // Comes back with 5 seconds left. After 2 more the level must still be 1, and after 5.1 in
    // total it must be 2, which covers time passed both away and on screen.
    Away(45 * 60 - 5);
    Play("wait 2");
    EXPECT_EQ(Player().GetItemLevel(room), 1);
    Play("wait 3.1");
    EXPECT_EQ(Player().GetItemLevel(room), 2);
    EXPECT_EQ(Player().GetItemTimeStamp(room), 0);
    EXPECT_EQ(Screen().CoinPrice(), 2000) << "the old price must not linger";
}

TEST_F(Upgrades, ACountDownStartedWhileTheClockRanAheadRunsFromNowOnceTheClockIsRight) {
    const std::string placement = "upgrade_speedup";
    // The lower bound of 1 keeps the limit positive if the setting holds no cooldown.
    const int cooldown = std::max(1, AdsController::Instance().GetAdsSettingByName(placement).adsCooldown);
    // When the relax corner was last suggested unasked.
    const std::string relaxSuggestion = "LastShowVideoAdsCream";
    // Far ahead, as a clock left at 2100, and by less than a heart takes.
    for (const double ahead : {74 * 365 * 86400.0, 600.0}) {
        Play(fmt::format("clock {}", ahead));
        // Dropping from 5 hearts to 4 sets a heart countdown going under the wrong clock.
        Player().SetHeart(5);
        Player().SetHeart(4);
        Open(room);
        Buy();
        AdsController::Instance().OnWatchAdsCompleted(placement);
        Prefs().SetString(relaxSuggestion, "0");
        ASSERT_TRUE(FreeRubyVideoRewards::CanShowPanel()) << ahead;
        // Turns the clock back by the same amount. The checks that follow hold each countdown to
        // at most its full length and each stamp to no later than now; otherwise the player would
        // wait out the whole error.
        Play(fmt::format("pause\nclock {}\nresume\nwait 1.5", -ahead));

        const UpgradeItem item{room, IdType::RestRoom};
        EXPECT_LE(item.SecondsLeft(), item.Duration()) << ahead;
        EXPECT_LE(Player().GetItemTimeStamp(room), Utils::UtcStamp()) << ahead;
        EXPECT_GE(Hearts::SecondsIntoPeriod(), -DataController::HEART_REPLENISH_TIME) << ahead;
        EXPECT_LE(AdsController::Instance().GetAdsCooldownSecond(placement), cooldown) << ahead;
        EXPECT_FALSE(FreeRubyVideoRewards::CanShowPanel()) << ahead;
        EXPECT_LE(ParseDouble(Prefs().GetString(relaxSuggestion)).value(), Utils::UtcStamp()) << ahead;
        // Ends the running upgrade so the second pass can buy the next level of the same room.
        Play("tap OnClickFinish\nwait 0.5");
    }
}

TEST_F(Upgrades, FinishingCostsAGemForEveryTwoMinutesBegun) {
    Open(room);
    Buy();
    // Price is the time left divided by 120 seconds, rounded up: 120 gives 1 and 121 gives 2.
    // Selecting the room again refreshes the shown price after the time is overwritten.
    for (const auto& [secondsLeft, price] : {std::pair(119.0f, "1"), {120.0f, "1"}, {121.0f, "2"}}) {
        FindObject("Item1010")->Get<UpgradeElement>().waitTime = secondsLeft;
        Screen().SelectElementWithId(room);
        EXPECT_EQ(TextOf("FinishPrice/Amount"), price);
    }
    // 121 seconds cost 2 gems, so with 1 gem the tap leads to the shop, spends nothing and leaves
    // the upgrade unfinished.
    Play("set Gem 1\ntap OnClickFinish\nuntil ShopPanelState 1\nhas Gem 1");
    EXPECT_EQ(Player().GetItemLevel(room), 1);
}

TEST_F(Upgrades, TheBurstOfAFinishedUpgradeGoesWithTheScreen) {
    Open(room);
    Buy();
    Play("tap OnClickFinish\nwait 0.1");
    // The reference turns empty once its object is destroyed, so the same variable shows that the
    // burst existed and later that it went with the screen.
    const Ref<Object> burst(FindObject("Item1010")->Find("Done"));
    ASSERT_TRUE(burst);
    Play("tap UpgradePanelState.OnClickClose\ngone UpgradePanelState 1");
    EXPECT_FALSE(burst);
}

TEST_F(Upgrades, TwoQuickTapsSpendOnce) {
    Open(room);
    DoubleClick("Ready/Upgrade");
    Play("has Coin 3800\nhas Gem 97\nwait 1");
    DoubleClick("Running/Finish");
    // Called right after finishing, this must not buy level 3. The 74 gems are 97 minus 23, as 45
    // minutes hold 22.5 spans of two minutes.
    Screen().OnClickUpgrade();
    Play("wait 1\nhas Coin 3800\nhas Gem 74");
    EXPECT_EQ(Player().GetItemLevel(room), 2);

    // The second tap of a finger lands where the finish button has just appeared.
    const Vec2 spot = Vec2(FindObject("Ready")->Find("Upgrade")->WorldPosition()) + Vec2(1, 0);
    // The first tap buys level 3, taking 2000 coins. The one 0.2 seconds later must be ignored,
    // and the third, a second on, finishes for 30 gems: 60 minutes make 30 spans, so 74 becomes
    // 44.
    driver->Tap(spot);
    Play("wait 0.2");
    driver->Tap(spot);
    Play("wait 1\nhas Coin 1800\nhas Gem 74");
    driver->Tap(spot);
    Play("has Gem 44");
}

TEST_F(Upgrades, AVideoTakesHalfAnHourOffTheCountDownAndTheStamp) {
    Open(room);
    Buy();
    const double stamp = Player().GetItemTimeStamp(room);
    Play("tap UpgradePanelState.OnClickWatchAds");
    EXPECT_EQ(Prefs().GetFloat("stop"), 1);
    Play("until AdSheet/Continue\ntap AdSheet/Continue\nwait 0.3\nexpect 14:5");
    // The saved stamp has to move by the same 1800 seconds as the visible countdown, which drops
    // from 45 minutes to just under 15.
    EXPECT_EQ(Player().GetItemTimeStamp(room), stamp - 1800);
    EXPECT_EQ(Prefs().GetFloat("stop"), 0);
    EXPECT_THAT(analytics, Contains("ads_show source=upgrade_speedup"));
}

TEST_F(Upgrades, MissingCoinsAreBoughtAtAHundredAGemOnTopOfTheUpgradesOwnGems) {
    Open(room);
    Play("set Coin 950\nset Gem 5");
    Buy();
    EXPECT_EQ(TextOf("NoCoinPanel/Missing/Amount"), "250");
    // 250 missing coins round up to 3 gems, plus the upgrade's own 3, makes 6. Five gems therefore
    // end in the shop with the coins untouched, while 12 leave 6.
    Play("tap OnClickPurchase\ntap ShopPanelState.OnClickBack\nhas Coin 950\nset Gem 12\nwait 1");
    DoubleClick("NoCoinPanel/Buy");
    Play("gone NoCoinPanel 1\nhas Coin 0\nhas Gem 6");
    EXPECT_GT(Player().GetItemTimeStamp(room), 0);
    EXPECT_THAT(analytics, Contains("upgrade_by_gem").Times(1));
}

TEST_F(Upgrades, TheOfferOfMissingCoinsKeepsItsItemAndFollowsTheBalance) {
    Open(desk);
    Buy();
    Screen().SelectElementWithId(room);
    Play("set Coin 1099");
    Buy();
    // 1200 - 1099 is 101 missing coins, hence 2 gems; at 1100 coins exactly 100 are missing, hence
    // 1. The label leaves out the upgrade's own 3 gems.
    EXPECT_EQ(TextOf("NoCoinPanel/Buy/Label"), "2");
    // The desk's upgrade ends while the offer for the room is open. The offer must stay with the
    // room, whose price is still 1200.
    FindObject("Item1050")->Get<UpgradeElement>().waitTime = 0;
    Play("set Coin 1100\nwait 1");
    EXPECT_EQ(TextOf("NoCoinPanel/Buy/Label"), "1");
    EXPECT_EQ(Screen().CoinPrice(), 1200);
    // Once the balance covers the price the offer closes by itself, without buying anything.
    Play("set Coin 7000\ngone NoCoinPanel 1\nhas Coin 7000\nhas Gem 100");
}

TEST_F(Upgrades, AStampAtTheMaximumLevelIsDroppedQuietly) {
    Player().SetItemLevel(room, 3);
    Player().SetItemTimeStamp(room, 1000);
    EXPECT_FALSE(FindFirst<UpgradeCompleteController>()->CanSpawnUpgradeCompletePanel());
    Open(room);
    Away(10);
    Play("wait 1\nexpect Max");
    EXPECT_EQ(Player().GetItemLevel(room), 3);
    EXPECT_EQ(Player().GetItemTimeStamp(room), 0);
}

TEST_F(Upgrades, ThePopupTakesThePlaceOfTheRetryPanelAndRaisesNoLevel) {
    Player().SetItemTimeStamp(desk, 1000);
    Player().SetItemTimeStamp(2010, 1000);
    Levels().totalCoinGain = LevelDataController::lostAndRetried;
    Arrive();
    Play("expect Jazz Room Lv.1\ntap OnClickOk\nexpect Reception Desk Lv.1\ntap OnClickOk\nwait 1");
    EXPECT_FALSE(FindObject("PlayPanelState"));
    // The key ends in the item id 1050 followed by the level 1. The level stays at 1 because the
    // popup only announces; the upgrade screen applies.
    EXPECT_EQ(Prefs().GetInt("has_claim_upgrade_complete10501"), 1);
    EXPECT_EQ(Player().GetItemLevel(desk), 1);
}

TEST_F(Upgrades, ARecommendationOpensTheScreenOnItsItemOnce) {
    Hotels().hotelsData.at(0).upgradeRecommends = "4_1060_2";
    // An upgrade that ran out while the screen was closed is applied there, and leaves the selection where
    // the recommendation puts it while the hint points at the upgrade button.
    Player().SetItemTimeStamp(room, 1000);
    Play("tap LobbyState.OnClickPlay\nuntil UpgradePanelState 1\nwait 1.5");
    EXPECT_EQ(Player().GetItemLevel(room), 2);
    EXPECT_EQ(TextOf("Details/ItemName"), "Housekeeping");
    EXPECT_TRUE(Player().Data().HasMarker(1062));
}

TEST_F(Upgrades, TheItemWhoseUpgradeIsAppliedTakesTheSelection) {
    // One that ran out while the screen was closed is applied as it opens, after the screen has chosen an
    // item.
    Player().SetItemTimeStamp(desk, 1000);
    // Goes around Open, which would select an item itself and hide the screen's own choice.
    FindObject("SubCanvas")->Get<StateMachine>().ChangeState(2);
    Play("wait 0.3");
    EXPECT_EQ(TextOf("Details/ItemName"), "Juice Bar");
    Play("wait 1");
    EXPECT_EQ(Player().GetItemLevel(desk), 2);
    EXPECT_EQ(TextOf("Details/ItemName"), "Reception Desk");

    // One that runs out on screen while another item is shown.
    Screen().SelectElementWithId(room);
    Buy();
    Screen().SelectElementWithId(juiceBar);
    FindObject("Item1010")->Get<UpgradeElement>().waitTime = 0;
    Play("wait 1");
    EXPECT_EQ(Player().GetItemLevel(room), 2);
    EXPECT_EQ(TextOf("Details/ItemName"), "Starfish Room");
}

// Each row reads label, current value, next value after ">" and the full value after "/". At level
// 2 the times 12, 10, 8 give "10>8/12": full is the largest of the list, even where lower is
// better. At level 3 there is no next value.
TEST_F(Upgrades, AStationsRowsFollowItsKindAndLevel) {
    struct Case {
        std::vector<float> workTimes;
        std::vector<int> count;
        int level;
        const char* rows;
    };
    const Case cases[] = {
        {{12, 10, 8}, {2, 3, 3}, 2, "production_time 10>8/12; slot 3>3/3; "},
        {{12, 10, 8}, {2, 3, 3}, 3, "production_time 8/12; slot 3/3; "},
        {{3, 2, 1}, {10, 15, 20}, 1, "work_time 3>2/3; slot 10>15/20; "},
        {{3, 2, 1}, {10, 15, 20}, 3, "work_time 1/3; active_time 20/20; "},
        {{3, 2, 1}, {4, 6, 8}, 3, "work_time 1/3; "},
        {{10, 13, 16}, {-2, -2, -2}, 3, "wait_time 16/16; "},
        {{0, 0, 0}, {1, 1, 1}, 1, ""},
    };
    // A reference into the shared table, so each case's numbers reach StatsOf. The id and type
    // stay the same throughout, which leaves the labels to depend on the numbers and the level.
    MachineData& station = *std::ranges::find(Hotels().machinesData, juiceBar, &MachineData::id);
    for (const Case& c : cases) {
        station.workTimes = c.workTimes;
        station.count = c.count;
        Player().SetItemLevel(juiceBar, c.level);
        std::string rows;
        for (const Stat& stat : StatsOf({juiceBar, IdType::Machine}, {}, 3)) {
            rows += fmt::format("{} {:g}{}/{:g}; ", stat.labelKey, stat.now,
                                stat.next ? fmt::format(">{:g}", *stat.next) : "", stat.full);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(Upgrades, EveryHotelsListCanRaiseAllOfItsItemsToTheTop) {
    Play("install all\nset Coin 9000000\nset Gem 90000");
    for (const HotelData& hotel : Hotels().hotelsData) {
        Levels().currentLevel = Levels().GetLevelData(hotel.id, Levels().GetTotalHotelLevels(hotel.id));
        Open(0);
        for (const UpgradeElement* element : FindAll<UpgradeElement>()) {
            // Two steps take an item from level 1 to 3. The frame after each lets the finished
            // upgrade settle before the next purchase.
            for (int step = 0; step < 2; ++step) {
                element->OnClick();
                Screen().OnClickUpgrade();
                Screen().OnClickFinish();
                driver->Frame();
            }
        }
        // Closes the screen so that the next Open starts afresh with the following hotel's list.
        FindObject("SubCanvas")->Get<StateMachine>().ChangeState(0);
    }
    std::vector<int> leftBehind;
    const auto check = [&](const auto& rows) {
        for (const UpgradableData& row : rows) {
            if (Player().GetItemLevel(row.id) != 3) leftBehind.push_back(row.id);
        }
    };
    check(Hotels().roomsData);
    check(Hotels().ingredientsData);
    check(Hotels().machinesData);
    // Exact match, order included: another item that its hotel's list fails to raise to level 3
    // breaks the test, and so does one of these five reaching it.
    EXPECT_THAT(leftBehind, ElementsAre(1120, 2120, 3120, 4120, 5120)) << "only the virtual stations";
}

}  // namespace
}  // namespace lumen
