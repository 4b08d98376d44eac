/*
 * Checks how hearts come back with time, are spent on levels and are bought with gems. Hold sets
 * the count and the age of the running period directly, and the tests then let the lobby's
 * arrival, its tick or a resume work out what is due. The figures rest on a period of 1800 seconds
 * and a full count of five.
 */
#include "lobby/LobbyTest.h"
#include "platform/notifications/NotificationsManager.h"

namespace lumen {
namespace {

using testing::Contains;
using testing::StartsWith;

class HeartsTest : public LobbyTest {
protected:
    // A positive age puts the period's start in the past, so Hold(0, 1798) is two seconds from the
    // next heart; a negative one puts it in the future.
    static void Hold(int hearts, double periodAge = 0) {
        Player().SetHeartQuietly(hearts);
        Player().Data().heartTimeStamp = Utils::UtcStamp() - periodAge;
    }
    static std::string Timer() { return TextOf("LobbyState/Hearts/Amount"); }
};

TEST_F(HeartsTest, ArrivalBringsTheHeartsThatAreDueAndSchedulesTheReminder) {
    struct Case {
        int hearts;
        double periodAge;
        int expected;
        const char* timer;
    };
    // 3500 seconds hold one whole period, and the 1700 left over are dropped, so the timer starts
    // again near 30:00. After 590 seconds 1210 are left, which is 20:10 less the seconds the
    // arrival takes. A start in the future grants nothing.
    for (const Case& test : {Case{3, 3500, 4, "29:59"}, Case{0, 1e12, 5, "MAX"}, Case{1, 590, 1, "20:0"},
                             Case{2, -7200, 2, "30:00"}}) {
        SCOPED_TRACE(test.periodAge);
        Start();
        Hold(test.hearts, test.periodAge);
        Arrive();
        Play("wait 0.2");
        EXPECT_EQ(Player().Heart(), test.expected);
        EXPECT_THAT(Timer(), StartsWith(test.timer));
    }
    const auto& pending = FindFirst<NotificationsManager>()->Pending();
    const auto reminder = std::ranges::find(pending, 1, &Notification::id);
    ASSERT_NE(reminder, pending.end());
    // The last case left two hearts, so three periods are missing until all five are back.
    EXPECT_NEAR(reminder->deliveryTime.SecondsSince(LocalNow()), 3 * 1800, 1);
    EXPECT_EQ(reminder->group, "news_channel2");
}

TEST_F(HeartsTest, TheTickGrantsAHeartAndAPauseGrantsAllThatAreDue) {
    Enter();
    Hold(0, 1798);
    Play("wait 4\nhas Heart 1");
    Player().SetUnlimitedHeartDuration(9000);
    Play("wait 1");
    EXPECT_EQ(Timer(), "149:59");
    // 7200 seconds are four periods, which lift one heart to five, and 9000 - 1 - 7200 leaves 1799
    // of the unlimited time.
    Play("unreachable OnClickBuyEnergy\npause\nclock 7200\nresume\nhas Heart 5\nhas UnlimitedHeartTime 1799");
}

TEST_F(HeartsTest, PlayingCostsOneHeartUnlessTheyAreUnlimited) {
    struct Case {
        int hearts, unlimited, left;
        bool restartsPeriod;
    };
    // A heart taken from the full five starts a new period; below that the running one goes on.
    for (const Case& test : {Case{5, 0, 4, true}, Case{3, 0, 2, false}, Case{0, 200, 0, false}}) {
        Enter();
        Hold(test.hearts, 600);
        Player().SetUnlimitedHeartDuration(test.unlimited);
        Play("tap LobbyState.OnClickPlay\nuntil PlayPanelState");
        DoubleClick("PlayPanelState/Play");
        EXPECT_EQ(Player().Heart(), test.left);
        EXPECT_EQ(Utils::UtcStamp() - Player().Data().heartTimeStamp < 1, test.restartsPeriod);
        Play("until LoadSceneController 1");
    }
}

TEST_F(HeartsTest, GemsAreSpentOnceAndNeverOnNothing) {
    Enter();
    Hold(0);
    Play("set Gem 100\ntap OnClickBuyEnergy");
    DoubleClick("BuyWithGems");
    // A second charge would leave 40 gems and not 70.
    Play("has Gem 70\nhas Heart 3\nuntil PlayPanelState");
    EXPECT_THAT(analytics, Contains("energy_panel_purchase"));

    Hold(4, 1790);
    Play("tap PlayPanelState.OnClickClose\ntap OnClickBuyEnergy\nwait 12\nexpect Energy is full.");
    Play("unreachable ClickBuyGem");
}

TEST_F(HeartsTest, AHotelThatIsNotOnTheDeviceCostsNoHeart) {
    Enter();
    Hold(2);
    Levels().currentLevel = Levels().GetLevelData(2, 1);
    Play(
        "tap OnClickBuyEnergy\ntap ClickClose\ntap PlayPanelState.OnClickPlay\nuntil DownloadAssetPanel "
        "1\nhas Heart 2");
}

}  // namespace
}  // namespace lumen
