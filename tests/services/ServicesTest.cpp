/*
 * Tests gift codes, log events, reminders and sound through the running game. Replies come from
 * `server`, and time moves only by driver commands, so each delay in a script is exact enough to
 * check fades, loops and delivery times. Redeem and Schedule turn callbacks and pending
 * notifications into plain values to compare.
 */
#include "engine/media/AudioSource.h"
#include "foundation/data/Tables.h"
#include "platform/notifications/NotificationsManager.h"
#include "services/audio/AudioController.h"
#include "services/logserver/APIController.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::HasSubstr;

class Services : public GameTest {
protected:
    // Both callbacks append to one string, so a second call would show up as a longer answer and
    // no call as an empty one.
    std::string Redeem(const std::string& code) {
        std::string answer;
        APIController::Instance().RedeemGiftCode(
            code, [&](const Pack& pack) { answer += "pack " + pack.id; },
            [&](const std::string& error) { answer += error; });
        Play("wait 0.2");
        return answer;
    }

    // Maps each pending id to month, day and hour: "2026-03-31T08:00:00" gives "03-31T08". An id
    // scheduled twice fails the test.
    static std::map<int, std::string> Schedule() {
        std::map<int, std::string> times;
        for (const Notification& entry : FindFirst<NotificationsManager>()->Pending()) {
            EXPECT_TRUE(times.emplace(entry.id, entry.deliveryTime.ToString().substr(5, 8)).second);
        }
        return times;
    }
};

TEST_F(Services, EveryGiftCodeReplyEndsInOneCallback) {
    Start({"--platform", "Android"});
    // Besides refusals, the table holds broken replies: no body, no JSON, a result of the wrong
    // kind, items without amounts, and 50000 open brackets, which must end as an error and not
    // exhaust the stack.
    const std::pair<HttpResponse, const char*> cases[] = {
        {{200, R"({"code": 0, "result": {"gift": {"id": "g", "items": [9000000], "amounts": [5]}}})"},
         "pack g"},
        {{200, R"({"code": 1, "result": "Expired"})"}, "Expired"},
        {{200, ""}, "Server error!"},
        {{200, "<html>"}, "Server error!"},
        {{200, R"({"code": 0, "result": "yes"})"}, "Server error!"},
        {{200, R"({"code": 0, "result": {"gift": {"items": [9000000]}}})"}, "Server error!"},
        {{200, std::string(50000, '[')}, "Server error!"},
        {{503}, "HTTP/1.1 503"},
    };
    for (const auto& entry : cases) {
        server = [&](const HttpRequest&) { return entry.first; };
        EXPECT_EQ(Redeem("ANY"), entry.second);
    }
    // Otherwise the last case's 503 would also answer the log event below.
    server = {};
    // The platform is the number 1 here but the string "1" in the log event.
    EXPECT_THAT(RequestsTo("/api/giftcode/check").back().body, HasSubstr(R"("os":1,"code":"ANY")"));
    APIController::Instance().LogEvent({"name", "line"});
    EXPECT_THAT(RequestsTo("/api/user/log").back().body,
                testing::AllOf(HasSubstr(R"("os":"1")"), HasSubstr("9e3d51fa08c4b7e2d16a0c95")));
}

TEST_F(Services, RemindersAreScheduledAfreshAtEachStartAndShowOnlyInTheBackground) {
    Start({"--now", "2026-03-31T07:30:00", "--zone", "Asia/Tokyo"});
    EXPECT_EQ(Schedule()[3], "03-31T08");
    Start({"--now", "2026-03-31T19:10:00", "--zone", "Asia/Tokyo"});
    // At 19:10 the hours 8, 12 and 19 have all passed, so all three move to the next day.
    auto times = Schedule();
    EXPECT_THAT((std::array{times[3], times[4], times[5]}),
                testing::ElementsAre("04-01T08", "04-01T12", "04-01T19"));
    EXPECT_THAT((std::array{times[6], times[7]}), testing::UnorderedElementsAre("04-02T19", "04-03T19"));

    std::vector<int> shown;
    NotificationsManager& manager = *FindFirst<NotificationsManager>();
    manager.onDelivered.Add(manager,
                            [&](const Notification& notification) { shown.push_back(notification.id); });
    // 50000 seconds lead to about 09:03, past reminder 3, which stays silent in the foreground.
    // Four hours more in the background pass noon, and reminder 4 shows. Three are left.
    Play("clock 50000\nwait 2\npause\nclock 14400\nwait 1");
    EXPECT_THAT(shown, testing::ElementsAre(4));
    EXPECT_EQ(Schedule().size(), 3u);
}

TEST_F(Services, MusicSwitchedOffAndOnWithinASecondKeepsPlaying) {
    Start();
    AudioController& audio = AudioController::Instance();
    const float volume = audio.musicSource->Volume();
    // The fade has to run even while the game's time is stopped.
    SetTimeScale(0);
    audio.SetMusic(false);
    Play("wait 0.5");
    audio.SetMusic(true);
    Play("wait 2");
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    EXPECT_EQ(audio.musicSource->Volume(), volume);
    audio.SetMusic(false);
    Play("wait 1.1");
    EXPECT_FALSE(audio.musicSource->IsPlaying());

    // The setting must outlast the restart.
    audio.SetSFX(false);
    sounds.clear();
    Play("restart\nready\ntap OnClickSplashPlayBtn");
    EXPECT_THAT(sounds, testing::IsEmpty());
}

TEST_F(Services, ALoopingEffectLastsWholeLaps) {
    Start();
    const Sound clip = Sound::Find("level/cleaning");
    ASSERT_FLOAT_EQ(clip.Length(), 0.5f);
    AudioController::Instance().PlaySfx(clip, true, 0.4f);
    EXPECT_FALSE(FindObject("LoopingEffect"));
    // 1.3 seconds hold two whole laps of 0.5, so the effect ends at 1.0: still there at 0.95, gone
    // within 0.1 more.
    AudioController::Instance().PlaySfx(clip, true, 1.3f);
    AudioController::Instance().SetSfxVolume(0);
    Play("wait 0.95");
    EXPECT_EQ(FindObject("LoopingEffect")->Get<AudioSource>().Volume(), 0);
    Play("gone LoopingEffect 0.1");
}

}  // namespace
}  // namespace lumen
