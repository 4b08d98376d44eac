#include "engine/content/Resources.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "foundation/scenes/LoadSceneController.h"
#include "platform/remote/RemoteConfig.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

class StartUp : public GameTest {
protected:
    static bool IsLoaded(const std::string& scene) { return Use<World>().FindScene(scene) != nullptr; }
    static SceneController& Scenes() { return SceneController::Instance(); }

    /// With an empty scene "Empty" to go to.
    void StartWithEmptyScene() {
        Start();
        Use<Resources>().Overlay("scenes/Empty.yaml", "name: Empty");
    }
};

TEST_F(StartUp, ServicesThatNeverAnswerDelayTheTitleBySevenSecondsOnly) {
    // A default response carries no config, so the title has to come from the time limit instead
    // of an answer.
    server = [](const HttpRequest&) { return HttpResponse(); };
    Launch();
    // The two waits bracket the limit: no title at 6.9 seconds, but one by 7.3.
    Play("wait 6.9");
    EXPECT_FALSE(IsLoaded("Splash"));
    Play("wait 0.4");
    EXPECT_TRUE(IsLoaded("Splash"));

    // The fetch gives up long after; that must not bring the title back.
    Play("ready\ntap OnClickSplashPlayBtn\nready\nwait 40");
    // The failed fetch is logged once, and by then the player is in the menu. A late failure that
    // still ran the start-up steps would load Splash a second time.
    EXPECT_EQ(Logged("cant fetch remote config"), 1);
    EXPECT_TRUE(IsLoaded("Menu") && !IsLoaded("Splash") && !IsLoaded("Boot"));
    EXPECT_THAT(sounds, testing::IsSupersetOf({"music/title", "music/lobby"}));
}

TEST_F(StartUp, WithNoNetworkTheLastActivatedValuesHold) {
    SetRemoteConfig(R"({"rate_us": true})");
    Start();
    // From here the service offers no values, so a true flag after the offline launch can come
    // from nowhere but the set kept by the first Start.
    SetRemoteConfig("{}");
    Launch();
    Play("offline\nwait 0.5");
    EXPECT_TRUE(IsLoaded("Splash"));
    EXPECT_TRUE(FirebaseServiceController::Instance().ShouldShowGoodRate());
    Start();
    // This start takes in the empty set, which replaces the kept one and drops the flag.
    EXPECT_FALSE(FirebaseServiceController::Instance().ShouldShowGoodRate());
}

TEST_F(StartUp, AParameterThatIsNotTextCostsNoOther) {
    // Entries are stored as text, even for a flag: "true" in quotes is readable and the bare 7 is
    // not. The bad entry comes first, so a reader that gave up on it would lose rate_us as well.
    ReplaceFile(PathOf("remote_config.json"), R"({"entries": {"inhouse_unlock": 7, "rate_us": "true"}})");
    Launch();
    Play("offline\nwait 0.5");
    EXPECT_TRUE(FirebaseServiceController::Instance().ShouldShowGoodRate());
}

TEST_F(StartUp, UnusableSettingsFallBackToTheBuiltInTables) {
    // The file is valid JSON and its address is well formed, so it is the ftp scheme that makes
    // the settings unusable.
    ReplaceFile(PathOf("settings.json"), R"({"servers": {"remoteConfig": "ftp://example.com"}})");
    Start();
    EXPECT_EQ(Logged("cannot be used"), 1);
    // The game still gets through its start, but past the seven seconds that the first test
    // measures.
    EXPECT_GT(GameTime(), 7);
}

TEST_F(StartUp, ThePlayButtonWaitsForTheSave) {
    Launch();
    Play("until SceneLoader\ntap OnClickSplashPlayBtn");
    // Guards the test itself: with the save already loaded, the tap above would prove nothing
    // about waiting.
    ASSERT_FALSE(DataController::Instance().IsLoaded());
    EXPECT_FALSE(Scenes().IsLoadingScene());
    // The first tap is dropped and not remembered, so the button has to be tapped again once the
    // save is there.
    Play("ready\ntap OnClickSplashPlayBtn");
    EXPECT_TRUE(Scenes().IsLoadingScene());
    EXPECT_EQ(LevelDataController::Instance().CurrentLevel().Key(), (LevelKey{1, 1}));
}

TEST_F(StartUp, OneLoadRunsAtATimeAndOnlyTheFirstThreeAreReported) {
    StartWithEmptyScene();
    for (int load = 0; load < 4; ++load) {
        Scenes().LoadLevelScene("Empty");
        // Stopping time between the two requests shows that LoadMenu sets the scale back to 1 even
        // though its own load is refused while the other runs.
        SetTimeScale(0);
        Scenes().LoadMenu();
        EXPECT_EQ(TimeScale(), 1);
        Play("ready");
    }
    // Menu must be absent after all four rounds, or one of the refused requests was queued and ran
    // later.
    EXPECT_TRUE(IsLoaded("Empty") && !IsLoaded("Menu") && !IsLoaded("Loading"));
    // Four loads run, yet the fourth adds neither a start nor a completion.
    EXPECT_THAT(analytics, testing::Contains("start_loading").Times(3));
    EXPECT_THAT(analytics, testing::Contains("completed_loading").Times(3));
}

TEST_F(StartUp, TheCurtainWaitsUpToTwoSecondsForTheRoom) {
    StartWithEmptyScene();
    // Measures one load in real time. A roomAfter of 0 sends no message, so with waits set the
    // curtain has to give up by itself.
    const auto secondsToLoad = [&](bool waits, double roomAfter) {
        const double start = RealTime();
        Scenes().LoadScene("Empty", false, true, true, waits);
        Play(fmt::format("wait {}", roomAfter));
        if (roomAfter > 0) Send(KyxMessageType::OnRoomLoaded);
        Play("ready");
        return RealTime() - start;
    };
    // Subtracting a load without the wait leaves what the curtain adds: nearly two seconds when no
    // room reports, and about 0.6 when one reports 1.8 seconds after the call.
    const double plain = secondsToLoad(false, 0);
    EXPECT_NEAR(secondsToLoad(true, 0) - plain, 2 - 0.12, 0.05);
    EXPECT_NEAR(secondsToLoad(true, 1.8) - plain, 0.6, 0.15);
}

TEST_F(StartUp, AFailedLoadEndsInTheLobbyAndLeavesLaterLoadsPossible) {
    StartWithEmptyScene();
    Scenes().LoadLevelScene("Nowhere");
    Play("ready");
    EXPECT_EQ(Logged("Could not load the scene \"Nowhere\""), 1);
    EXPECT_TRUE(IsLoaded("Menu"));
    // This load would be refused if the failed one still counted as running.
    Scenes().LoadScene("Empty", false, false, false, false);
    Play("ready");
    EXPECT_TRUE(IsLoaded("Empty") && !IsLoaded("Menu"));
}

}  // namespace
}  // namespace lumen
