/*
 * Checks the text of analytics events, the play time behind their durations, and the session
 * reports. The tests drive the game with scripts of waits, pauses and restarts, log something, and
 * read the result from the event queue, the recorded requests or the log. Reading an event empties
 * the queue, so each check sees just what was logged since the one before.
 */
#include <locale>

#include "backend/ZenqTest.h"
#include "backend/analytics/PlayTime.h"

namespace lumen::Zenq {
namespace {

using namespace ZenqAnalytics;
using testing::ElementsAre;

class ZenqCatalogue : public ZenqTest {
protected:
    /// Takes the newest event off the queue, as "name key=value" without the first and last parameters.
    static std::string Take() {
        if (Queue().empty()) return "nothing";
        const EventItem item = Queue().back();
        Queue().clear();
        EXPECT_EQ(item.parameters.front(), Parameter("sdkVersion", "1.2.3.8"));
        // Ticks are compared exactly, so no game time may pass between the log call and Take.
        EXPECT_EQ(item.parameters.back(), Parameter("utcTime", Client().GetServerUtcTime().Ticks()));
        std::string text = item.eventName;
        for (size_t index = 1; index + 1 < item.parameters.size(); ++index)
            text += " " + item.parameters[index].name + "=" + item.parameters[index].value;
        return text;
    }

    std::vector<std::string> SessionReports() const {
        std::vector<std::string> queries;
        for (const HttpRequest& request : RequestsTo(sessionPath))
            queries.push_back(Split(request.url, '?').at(1));
        return queries;
    }
};

TEST_F(ZenqCatalogue, EachEventHasItsParametersInOrder) {
    Settle();
    // The last value of a repeated name wins and takes the later place, so a=4 follows b=3. The
    // nameless parameter is dropped, and the caller's utcTime gives way to the stamped one that
    // Take checks.
    LogEvent("x", {{"a", 1}, {"", 2}, {"b", 3}, {"a", 4}, {"utcTime", 5}});
    EXPECT_EQ(Take(), "x b=3 a=4");
    AdImpressionLog("l", AdPlatform::Applovin, "src", "t", 0.5, "g", "u", "s");
    EXPECT_EQ(Take(),
              "ad_impression_log targetLevel=l adPlatform=Applovin adSource=src adType=t value=0.5 group=g "
              "subGroup=s userType=u");
    AdsLog("l", AdType::MREC, "w", "g", "u", AdActionType::end, "s");
    EXPECT_EQ(Take(), "ads_log targetLevel=l adType=8 adWhere=w group=g subGroup=s userType=u actionType=4");
    ResourceLog("l", FlowType::spend, "c", "src", "d", 5'000'000'000, "g", "u", "s");
    EXPECT_EQ(Take(),
              "resource_log targetLevel=l flowType=2 currency=c source=src sourceDetail=d amount=5000000000 "
              "group=g subGroup=s userType=u");
    // Counts of one name are summed at its first place: x is 2 + 3 = 5, ahead of y.
    CounterLog({{"x", 2}, {"y", 1}, {"x", 3}}, "t", "g", "s", "u", "m");
    EXPECT_EQ(Take(), "counter_log counterType=t group=g subGroup=s userType=u mainLevel=m x=5 y=1");
    LogUserData("l", "{}");
    EXPECT_EQ(Take(), "user_data_log label=l content={}");

    // Blank names, empty labels or contents and a play time below one second must queue nothing.
    LogEvent("  ");
    TaskQuestLog("l", " ", 1, TaskQuestStatus::start);
    LogUserData("", "{}");
    LogUserData("l", "");
    TimePlayRealTimeLog(0.9);
    EXPECT_EQ(Take(), "nothing");
}

TEST_F(ZenqCatalogue, NumbersKeepTheirPointWhereverThePlayerLives) {
    // As a device set to a language that writes 1.234,5.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    struct Culture {
        // The locale owns the facet and frees it. The old global locale is kept so that later
        // tests do not inherit the commas.
        Culture() : before(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
        ~Culture() { std::locale::global(before); }
        std::locale before;
    };

    Launch();
    const Culture culture;
    AdImpressionLog("l", "p", "s", "t", 1234.5);
    EXPECT_EQ(Take(),
              "ad_impression_log targetLevel=l adPlatform=p adSource=s adType=t value=1234.5 group= "
              "subGroup= userType=");
    LogEvent("x", {{"big", 1234567}, {"small", -0.25}});
    EXPECT_EQ(Take(), "x big=1234567 small=-0.25");
}

// Level 3 and task a run 20 seconds before the restarts and 4.5 + 5.5 after them, so 30; task b
// gets just the last 10. The 300 paused seconds count nowhere.
TEST_F(ZenqCatalogue, DurationsGoOnAcrossARestartAndLeaveOutPauses) {
    Launch();
    Play("wait 0.5");
    LevelLog("2", LevelTrackingStatus::start);
    LevelLog("3", LevelTrackingStatus::start);
    TaskQuestLog("3", "a", 1, TaskQuestStatus::start);
    Play("wait 20");
    TaskQuestLog("3", "b", 1, TaskQuestStatus::start);
    // The run in the middle ends before its first frame.
    Play("restart\nrestart\nwait 4.5\npause\nwait 300\nresume\nwait 5.5");

    LevelLog("3", LevelTrackingStatus::win, "g", "u", "s");
    EXPECT_EQ(Take(), "level_log currentLevel=3 levelStatus=win duration=30 group=g subGroup=s userType=u");
    EXPECT_EQ(ZenqLevelDuration::EndLevel("3") + ZenqLevelDuration::EndLevel("2"), 0);
    // A status of candone reports the time but keeps the start, which is why b is still stored at
    // the end, while done removes a.
    TaskQuestLog("3", "b", 7, TaskQuestStatus::candone, "g", "u", "s");
    EXPECT_EQ(Take(),
              "task_quest_log targetLevel=3 taskName=b taskPriority=7 status=candone duration=10 group=g "
              "subGroup=s userType=u");
    TaskQuestLog("3", "a", 1, TaskQuestStatus::done);
    EXPECT_THAT(Take(), testing::HasSubstr("duration=30 "));
    EXPECT_EQ(Client().GetTotalTimePlay(), 30);

    Play("pause");
    EXPECT_EQ(Prefs().GetString("zenq_task_duration"), R"({"b":10.0})");
}

// Sessions report whole seconds and carry the rest: 9.5 gives 9, then 0.5 + 2.5 gives 3. The
// marked pause still ends a session, but its 25.5 seconds count in the next one, with 4.5 making
// 30. The unmarked 25 are left out, and 9 + 3 + 30 is the total of 42.
TEST_F(ZenqCatalogue, SessionsEndAtAPauseOrQuitAndHoldMarkedPauses) {
    Launch();
    Play("wait 9.5\npause\nwait 25\nresume\nwait 2.5");
    Client().MarkManualPause();
    Play("pause\nwait 25.5\nresume\nwait 4.5");
    EXPECT_EQ(Client().GetTotalTimePlay(), 42);
    driver->Quit();
    EXPECT_THAT(SessionReports(),
                ElementsAre("duration=9&isFirstSessionTime=True", "duration=3&isFirstSessionTime=False",
                            "duration=30&isFirstSessionTime=False"));
}

TEST_F(ZenqCatalogue, BrokenStoredTotalsStartAfresh) {
    beforeBoot = [] { Prefs().SetString("ZenqTotalTimePlay", "[1]"); };
    Launch();
    Play("wait 2.5");
    EXPECT_EQ(Logged("ZenqDuration From Cache: "), 1);
    EXPECT_EQ(Client().GetTotalTimePlay(), 2);
}

TEST_F(ZenqCatalogue, ALoginCanSwitchPlayTimeReportsOn) {
    ReplaceFile(PathOf("services/zenq_login.json"), R"({"delaySendTimePlay":6})");
    Start();
    // Reports fall at 6, 12 and 18 seconds.
    Play("wait 20");
    EXPECT_EQ(Logged("TimePlayRealTimeLog: 6"), 3);
}

}  // namespace
}  // namespace lumen::Zenq
