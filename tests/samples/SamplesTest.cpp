#include "backend/ZenqTest.h"
#include "engine/scene/World.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "samples/SampleConsole.h"
#include "samples/Samples.h"

namespace lumen::Zenq {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::SizeIs;
using ZenqSamples = ZenqTest;

TEST(ZenqSampleFolder, IsNeverThePlayers) {
    EXPECT_NE(SamplesDataFolder(), DataFolder::OfUser("lumenstay"));
    EXPECT_THAT(SamplesDataFolder(), EndsWith("lumenstay-samples"));
}

TEST_F(ZenqSamples, TheMainSampleLogsInByHandAndStartsThePlayTimeAfresh) {
    Launch({"--scene", "MainSampleScene"});
    Play("wait 12");
    EXPECT_THAT(RequestsTo(configPath), SizeIs(1)) << "the samples fetch it themselves, once";
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));
    EXPECT_EQ(Client().GetLoginInfo().userClassify, "userA");

    Prefs().SetInt("ZenqTotalTimePlay", 500);
    Prefs().SetInt("is_first_session_time", 1);
    Play("tap Leaderboard\nuntil LeaderboardController\ntap Back\nuntil MainSampleController\nwait 1");
    EXPECT_FALSE(Prefs().HasKey("ZenqTotalTimePlay") || Prefs().HasKey("is_first_session_time"));
}

TEST_F(ZenqSamples, ALeaderboardOpenedFirstLogsInByItselfAndNeverShowsAnEmptyBoard) {
    Launch({"--scene", "LeaderBoardScene"});
    Play("expect Loading...\nwait 6\nexpect Marisol - 5400\nabsent Loading...");
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));

    const std::pair<HttpResponse, const char*> answersOfTheBoard[] = {
        {{200, R"({"leaderboard": []})"}, "No scores yet"},
        {{500, R"({"Message": "down"})"}, "could not be loaded"},
    };
    for (const auto& [answer, shown] : answersOfTheBoard) {
        answers["/api/leaderboard/global"] = answer;
        Play(std::string("tap Reload\nexpect ") + shown + "\nabsent Marisol");
    }
}

TEST_F(ZenqSamples, TheConsoleKeepsTheNewestLineInViewUnlessTheReaderScrolledBack) {
    Launch({"--scene", "MainSampleScene"});
    Play("wait 3");
    const ScrollView& view = FindObject("Console")->Find("View")->Get<ScrollView>();
    ASSERT_GT(view.Range(), 0) << "the start alone writes more lines than the console shows";
    EXPECT_EQ(view.Position(), 1);

    SampleConsole::Info("a line while following");
    Play("wait 0.2");
    EXPECT_EQ(view.Position(), 1);
    Play("drag 800 690 800 880\nwait 1");
    ASSERT_LT(view.Position(), 0.5f);
    const float scrolledBack = view.Position() * view.Range();
    SampleConsole::Info("a line while reading back");
    Play("wait 0.2");
    EXPECT_NEAR(view.Position() * view.Range(), scrolledBack, 1);
}

TEST_F(ZenqSamples, TheSettingSampleNamesTheEnvironmentOfEachConfiguration) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"environment":0})", "Environment: Production"},
        {R"({"environment":1})", "Environment: Development"},
    };
    for (const auto& [config, line] : cases) {
        answers[configPath] = {200, config};
        log.clear();
        Launch({"--scene", "MainSampleScene"});
        Play("wait 2");
        EXPECT_THAT(log, Contains(line)) << config;
    }
}

TEST_F(ZenqSamples, AShowThatFindsNothingCallsNothingBack) {
    answers["/api/ads/load"] = {200, ""};
    Launch({"--scene", "MainSampleScene"});
    Play(
        "wait 12\ntap Ads\nwait 3\ntap TestAdsController.ShowInterstitial\ntap "
        "TestAdsController.ShowVideoAds\nwait 3");
    EXPECT_EQ(Logged("Ad Interstitial") + Logged("Video Ad closed") + Logged("User nhan thuong"), 0);
    EXPECT_EQ(Logged("No Ads Inhouse"), 0) << "the first show puts the in-house side first";
}

}  // namespace
}  // namespace lumen::Zenq
