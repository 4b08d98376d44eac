#include <fmt/format.h>

#include "foundation/Foundation.h"
#include "rewards/bonuses/FreeVideosAdsData.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/quests/Quest.h"
#include "rewards/quests/QuestController.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

struct Day {
    const char* zone;
    /// The local time of the first visit, early in a day.
    const char* morning;
    /// Seconds of the wall clock from then to a minute before the next local midnight, and to a minute after.
    double toEvening;
    double toNextDay;
};

void PrintTo(const Day& day, std::ostream* out) {
    *out << day.zone << " " << day.morning;
}

/// The daily gift, the missions and the relax corner all turn over at local midnight, however far the zone
/// is from UTC and however long daylight saving makes the day.
class DayBoundaryTest : public GameTest, public testing::WithParamInterface<Day> {
protected:
    void EnterLobby(bool hasGift) {
        Play("tap OnClickSplashPlayBtn\nready");
        if (hasGift) Play("until DailyRewardController\ntap OnClickClaim\nwait 3.5\ntap Receive");
        Play("wait 2");
    }
    static Quest& FirstQuest() { return *QuestController::Instance().activeQuests.at(0); }
};

TEST_P(DayBoundaryTest, EverythingDailyTurnsOverAtLocalMidnight) {
    const Day day = GetParam();
    Start({"--progress", "1_25", "--zone", day.zone, "--now", day.morning});
    const DateTime today = LocalNow().Date();
    EnterLobby(true);
    FirstQuest().count = 1;
    QuestController::Instance().SaveToJson();

    // A minute before midnight it is still the same day, also after a restart.
    Play(fmt::format("clock {}\nrestart\nready", day.toEvening));
    ASSERT_EQ(LocalNow().Date(), today);
    EXPECT_FALSE(DailyRewardController::ShouldOpenDailyReward());
    EnterLobby(false);
    EXPECT_EQ(FirstQuest().count, 1);
    EXPECT_EQ(FreeVideosAdsData::Load().lastResetTime.Date(), today);

    // A minute after, the relax corner starts again while the lobby stays open, and the rest at the next
    // visit.
    Play(fmt::format("clock {}\nwait 2", day.toNextDay - day.toEvening));
    ASSERT_EQ(LocalNow().Date(), today.AddDays(1));
    EXPECT_EQ(FreeVideosAdsData::Load().lastResetTime.Date(), today.AddDays(1));
    EXPECT_TRUE(DailyRewardController::ShouldOpenDailyReward());
    Play("restart\nready");
    EnterLobby(true);
    for (const Ref<Quest>& quest : QuestController::Instance().registerQuests) EXPECT_EQ(quest->count, 0);
    EXPECT_EQ(Prefs().GetInt(DailyRewardController::DAILY_REWARD_PROGRESS), 2);
}

constexpr double hour = 3600;

INSTANTIATE_TEST_SUITE_P(
    Zones, DayBoundaryTest,
    testing::Values(
        // Fourteen hours ahead of UTC, and eleven behind it.
        Day{"Pacific/Kiritimati", "2026-03-16T06:00:00", 18 * hour - 60, 18 * hour + 60},
        Day{"Pacific/Pago_Pago", "2026-03-16T06:00:00", 18 * hour - 60, 18 * hour + 60},
        // A day of 23 hours, when the clocks go forward at two, and one of 25, when they go back.
        Day{"America/New_York", "2026-03-08T00:30:00", 22.5 * hour - 60, 22.5 * hour + 60},
        Day{"America/New_York", "2026-11-01T00:30:00", 24.5 * hour - 60, 24.5 * hour + 60},
        // New Year's Eve, whose day of the year is followed by day 1.
        Day{"Pacific/Kiritimati", "2026-12-31T06:00:00", 18 * hour - 60, 18 * hour + 60}));

}  // namespace
}  // namespace lumen
