/*
 * Drives the sample scenes with scripted input and checks what they request, log, store and draw.
 * The fixture tests launch a scene by name, hand Play a script with one step per line, then look
 * at the recorded requests, the log, the preferences or objects found in the scene. Replies are
 * planted in answers under their path. One for the start must be there before Launch, while a new
 * leaderboard reply is picked up by tapping Reload.
 */
#include "backend/ZenqTest.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Preferences.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"
#include "platform/Json.h"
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

    // Both keys are planted with values first, so finding them gone after the trip to the
    // leaderboard and back shows that they were deleted, not merely absent from the start.
    Prefs().SetInt("ZenqTotalTimePlay", 500);
    Prefs().SetInt("is_first_session_time", 1);
    Play("tap Leaderboard\nuntil LeaderboardController\ntap Back\nuntil MainSampleController\nwait 1");
    EXPECT_FALSE(Prefs().HasKey("ZenqTotalTimePlay") || Prefs().HasKey("is_first_session_time"));
}

TEST_F(ZenqSamples, ALeaderboardOpenedFirstLogsInByItselfAndNeverShowsAnEmptyBoard) {
    Launch({"--scene", "LeaderBoardScene"});
    Play("expect Loading...\nwait 6\nexpect Marisol - 5400\nabsent Loading...");
    EXPECT_THAT(RequestsTo(loginPath), SizeIs(1));

    // An empty board and a failed request have different messages. The check that Marisol is
    // absent matters because her row is on screen from the first load and must not outlive a
    // reload that brought no rows.
    const std::pair<HttpResponse, const char*> answersOfTheBoard[] = {
        {{200, R"({"leaderboard": []})"}, "No scores yet"},
        {{500, R"({"Message": "down"})"}, "could not be loaded"},
    };
    for (const auto& [answer, shown] : answersOfTheBoard) {
        answers["/api/leaderboard/global"] = answer;
        Play(std::string("tap Reload\nexpect ") + shown + "\nabsent Marisol");
    }
}

// A server may send any number of rows and any name: the board shows the rows that the reply's limit asks
// for, a hundred at most, each name on its own row as the letters it is made of.
TEST_F(ZenqSamples, TheBoardShowsTheRowsAskedForAsPlainText) {
    Launch({"--scene", "LeaderBoardScene"});
    Play("wait 6");
    // Builds a reply of count rows with falling scores, 1000 for place 0, 999 for place 1 and so
    // on. Places beyond the given names are called p3, p4 and so on, and limit is sent as it is,
    // even when it disagrees with count.
    const auto board = [](int limit, int count, const std::vector<std::string>& names = {}) {
        Json rows = Json::array();
        for (int place = 0; place < count; ++place) {
            const std::string name = place < std::ssize(names) ? names[place] : fmt::format("p{}", place);
            rows.push_back(fmt::format("ZZ||u{}|{}||{}|1", place, name, 1000 - place));
        }
        return HttpResponse{200, DumpJson({{"limit", limit}, {"leaderboard", rows}})};
    };
    // A limit of 3 cuts five rows to 3, a limit of 0 or of a million shows 100 of 150, and a limit
    // of 10 cannot show more than the 4 rows sent.
    const std::pair<HttpResponse, size_t> cases[] = {
        {board(3, 5, {"<color=#ff0000>Red</color>", "\u202egnp.exe", "Eve\nMallory - 99999"}), 3},
        {board(0, 150), 100},
        {board(1000000, 150), 100},
        {board(10, 4), 4},
    };
    for (const auto& [answer, shownRows] : cases) {
        answers["/api/leaderboard/global"] = answer;
        Play("tap Reload\nwait 3");
        const Text& rows = FindObject("Rows")->Get<Text>();
        // Each row ends in a line break, so splitting yields an empty last piece: 3 rows give 4
        // pieces. A line break kept from inside a name would add one more and fail here.
        EXPECT_THAT(Split(rows.GetText(), '\n'), SizeIs(shownRows + 1)) << answer.body.substr(0, 80);
    }

    // The loop ended on another reply, so the one with the odd names is served again.
    answers["/api/leaderboard/global"] = cases[0].first;
    Play("tap Reload\nwait 3");
    const Text& rows = FindObject("Rows")->Get<Text>();
    EXPECT_EQ(rows.GetText(),
              "<color=#ff0000>Red</color> - 1000\n\u202egnp.exe - 999\nEve Mallory - 99999 - 998\n");
    // The text keeps the tag and the U+202E mark, so the laid out characters are compared as well.
    // There the tag still appears letter by letter, which shows it was not taken as markup, and
    // the direction mark is gone.
    std::u32string shown;
    for (const TextLayout::Character& letter : rows.Layout().characters) shown.push_back(letter.code);
    EXPECT_EQ(EncodeUtf8(shown),
              "<color=#ff0000>Red</color> - 1000\ngnp.exe - 999\nEve Mallory - 99999 - 998\n");
}

TEST_F(ZenqSamples, TheConsoleKeepsTheNewestLineInViewUnlessTheReaderScrolledBack) {
    Launch({"--scene", "MainSampleScene"});
    Play("wait 3");
    const ScrollView& view = FindObject("Console")->Find("View")->Get<ScrollView>();
    // Without lines out of view the position would prove nothing about following.
    ASSERT_GT(view.Range(), 0) << "the start alone writes more lines than the console shows";
    EXPECT_EQ(view.Position(), 1);

    SampleConsole::Info("a line while following");
    Play("wait 0.2");
    EXPECT_EQ(view.Position(), 1);
    Play("drag 800 690 800 880\nwait 1");
    ASSERT_LT(view.Position(), 0.5f);
    // Position is a share of Range, and Range grows with each new line, so the product is what
    // must stay still. For example, 0.4 of 500 is 200, and after growth to 520 the same place is
    // about 0.385.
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
        // Lines from the previous launch must not satisfy this one's check.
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
    // Counts cannot be negative, so a sum of 0 means that none of the three was logged.
    EXPECT_EQ(Logged("Ad Interstitial") + Logged("Video Ad closed") + Logged("User nhan thuong"), 0);
    EXPECT_EQ(Logged("No Ads Inhouse"), 0) << "the first show puts the in-house side first";
}

}  // namespace
}  // namespace lumen::Zenq
