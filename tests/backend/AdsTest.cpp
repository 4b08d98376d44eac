/*
 * Drives the in-house ads against a scripted local server: the requests, the store of creatives,
 * the controller that downloads them, the full-screen views and the choice between in-house ads
 * and adapters. A test overrides replies through `answers`, starts the game with Settle, usually
 * places the samples' manager, and then plays waits and taps. It judges by the recorded requests,
 * the files in the ad folder, the log and the outcomes gathered in `heard`. Replies meant for the
 * first configuration and loads have to be set before PlaceManager, which lets them happen.
 */
#include "backend/ZenqTest.h"
#include "backend/ads/AdInhouseController.h"
#include "backend/ads/ZenqAdManager.h"
#include "backend/ads/ZenqAdsViews.h"
#include "engine/content/Template.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/system/Links.h"
#include "engine/system/Preferences.h"
#include "platform/Json.h"

namespace lumen::Zenq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* loadPath = "/api/ads/load";
constexpr const char* sourcePath = "/api/ads/getAdSource";

/// An adapter whose readiness a test sets, and which notes what it was asked to show.
struct FakeAdapter : Component, Ads::IAdsInterface {
    bool IsVideoRewardAdsReady() override { return isReady; }
    bool IsInterstitialAdsReady() override { return isReady; }
    // Pays and closes at once, so a video that went to this adapter is heard as "reward;closed;"
    // with no view to wait for.
    void ShowVideoAds(Callback onReward, Callback onClosed) override {
        ++shown;
        onReward();
        onClosed();
    }
    // Holds the callback back, so to the caller the interstitial stays open.
    void ShowInterstitial(Callback onClosed) override {
        ++shown;
        closeLater = std::move(onClosed);
    }

    bool isReady = false;
    int shown = 0;
    Callback closeLater;
};

class ZenqInHouseAds : public ZenqTest {
protected:
    /// The samples' manager, with its in-house controller, after it has taken in the first campaigns.
    CustomAdsController& PlaceManager(int fakeAdapters = 0, bool settle = true) {
        Object& root = Template<>("samples/AdManager").Instantiate();
        for (int index = 0; index < fakeAdapters; ++index)
            fakes.push_back(&root.AddChild("Fake" + std::to_string(index)).Add<FakeAdapter>());
        // Without this wait the caller can still change the adapters before the manager takes its
        // first look at them.
        if (settle) Play("wait 2");
        return root.Get<CustomAdsController>();
    }
    static AdInhouseController& InHouse() { return *AdInhouseController::Instance(); }
    std::string Folder() const { return PathOf("adinhouse"); }

    /// Every show's outcome, as the sample logs it.
    Callback Note(const std::string& what) {
        // The semicolon keeps order and repeats visible, as in "reward;closed;". The callback
        // points at the fixture, so it must not run after the test.
        return [this, what] { heard += what + ";"; };
    }

    // Not owned: the components belong to children of the manager's object, and stand here in
    // hierarchy order.
    std::vector<FakeAdapter*> fakes;
    std::string heard;
};

// Takes the four requests in turn through good, unusable and failed replies. An override stays in
// `answers` for later calls unless it is erased, so the order of the checks counts.
TEST_F(ZenqInHouseAds, EachOperationTellsItsOutcome) {
    Settle();
    // Called with nothing, the helper leaves `answers` as it is, and the local server's own reply
    // comes through.
    const auto config = [&](std::optional<HttpResponse> answer) {
        if (answer) answers["/api/ads/config"] = *answer;
        std::string got;
        ZenqAds::GetConfig([&](const ZenqAds::AdsConfig& it) {
            got = fmt::format("{} {}", it.fileLimitCount, it.enableFirstRequestAds);
        });
        Play("wait 2.5");
        return got;
    };
    EXPECT_EQ(config({}), "60 true");
    EXPECT_EQ(config(HttpResponse{200, R"({"fileLimitCount":3,"enableFirstRequestAds":false})"}), "3 false");
    // The reply before these gave 3 and false, so a configuration kept from it would be noticed: a
    // bad reply has to bring the defaults back.
    for (const HttpResponse& bad : {HttpResponse{200, ""}, HttpResponse{200, "<html>"}, HttpResponse{503}})
        EXPECT_EQ(config(bad), "60 true") << bad.status;

    const auto load = [&](std::optional<HttpResponse> answer) {
        if (answer) answers[loadPath] = *answer;
        std::string got;
        ZenqAds::LoadAds(
            7,
            [&](const std::optional<Campaign>& campaign) {
                got = campaign ? campaign->id + " " + campaign->ads.at(0).name : "none";
            },
            [&](int status, const std::string&) { got = fmt::format("error {}", status); });
        Play("wait 2.5");
        // Without this the next `load({})` would meet the last override instead of the server's
        // own campaigns.
        answers.erase(loadPath);
        return got;
    };
    EXPECT_EQ(load({}), "camp_isles tour_landscape.mp4");
    EXPECT_EQ(load({}), "camp_rooms rooms_landscape.mp4") << "campaigns take turns";
    // A good status with an unusable body means that there is no campaign, and goes to the first
    // callback. The error callback is for a failed status such as the 409 below.
    EXPECT_EQ(load(HttpResponse{200, ""}), "none");
    EXPECT_EQ(load(HttpResponse{200, "[1"}), "none");
    EXPECT_EQ(load(HttpResponse{409, R"({"Message":"No"})"}), "error 409");

    const auto act = [&](std::optional<HttpResponse> answer) {
        if (answer) answers["/api/ads/interact"] = *answer;
        std::string got;
        ZenqAds::ActionAds(
            AdsActionType::Click, ZenqAdsType::Icon, "camp_isles", [&] { got = "done"; },
            [&](int status, const std::string&) { got = fmt::format("error {}", status); });
        Play("wait 2.5");
        return got;
    };
    EXPECT_EQ(act({}), "done");
    // Fixes the numbers that are sent: Click is 2 and Icon is 1.
    EXPECT_EQ(RequestsTo("/api/ads/interact").at(0).body, R"({"campId":"camp_isles","act":2,"type":1})");
    EXPECT_EQ(act(HttpResponse{500}), "error 500");

    // The body is read as a number, with blanks around it allowed. Text that is no number, an
    // empty body and a 404 fall back to 1.
    const std::pair<std::optional<HttpResponse>, int> sources[] = {
        {HttpResponse{200, "0"}, 0},  {HttpResponse{200, " 1\n"}, 1}, {HttpResponse{200, "2"}, 2},
        {HttpResponse{200, "in"}, 1}, {HttpResponse{200, ""}, 1},     {HttpResponse{404}, 1}};
    for (const auto& [answer, expected] : sources) {
        answers[sourcePath] = *answer;
        // A value that no case expects, so that a callback that does not run is told apart from
        // source 0.
        int got = -1;
        ZenqAds::GetAdSource(6, [&](int source) { got = source; });
        Play("wait 2.5");
        EXPECT_EQ(got, expected) << answer->body;
    }
    // One request for each of the six cases, with the type in the query.
    EXPECT_THAT(RequestsTo(std::string(sourcePath) + "?type=6"), SizeIs(6));
}

// Each round overrides one path, so the empty callbacks meet good, unusable and failed replies.
// Getting through the loop is the main check; the count at the end shows that an empty callback
// does not suppress its request.
TEST_F(ZenqInHouseAds, AnEmptyCallbackIsSkippedWhateverTheAnswer) {
    Settle();
    const std::pair<const char*, HttpResponse> answered[] = {
        {"/api/ads/config", {200, R"({"fileLimitCount":3})"}},
        {"/api/ads/config", {200, ""}},
        {"/api/ads/config", {503}},
        {loadPath, {200, ""}},
        {loadPath, {409}},
        {"/api/ads/interact", {500}},
        {sourcePath, {200, "0"}},
        {sourcePath, {404}},
    };
    for (const auto& [path, answer] : answered) {
        // Replaces the whole map, so the override of the round before is gone.
        answers = {{path, answer}};
        ZenqAds::GetConfig({});
        ZenqAds::LoadAds(1, {}, {});
        ZenqAds::ActionAds(AdsActionType::Show, ZenqAdsType::Icon, "camp_isles", {}, {});
        ZenqAds::GetAdSource(6, {});
        Play("wait 2.5");
    }
    EXPECT_THAT(RequestsTo(sourcePath), SizeIs(std::size(answered))) << "the requests still go out";
}

TEST_F(ZenqInHouseAds, TheStoreKeepsOneCreativeOfEachKindWhoseFileIsThere) {
    Settle({"--size", "900x1600"});
    ReplaceFile(PathOf("a.png"), "a");
    ReplaceFile(PathOf("b.png"), "b");
    const Campaign campaign{"c", {}};
    ZenqAdsStore store;
    store.UpdateAdsData(campaign, {5, "", "a.png", "https://x.example"}, folder.Path());
    // Type 5 has just been stored, but the lookup goes by the screen: at 900 by 1600 a full-screen
    // kind is read from the portrait slot, which is empty until type 4 arrives.
    EXPECT_EQ(store.GetAdsData(ZenqAdsType::AdFullLandscape), nullptr) << "the screen is in portrait";
    store.UpdateAdsData(campaign, {4, "", "b.png", ""}, folder.Path());
    EXPECT_EQ(store.GetAdsData(ZenqAdsType::AdFullLandscape)->fileName, "b.png");
    // Unlike the lookup, the reset takes the kind literally, so the portrait creative survives it.
    store.ResetAds(ZenqAdsType::AdFullLandscape);
    EXPECT_NE(store.GetInterstitialAd(), nullptr) << "only the landscape slot was emptied";

    // A name has to be that of a file directly in the folder. Seen from `adinhouse`, "../a.png"
    // leads to the picture written above, so it is refused for its form and not for want of a
    // file.
    for (const char* name : {"../a.png", "sub/a.png", "..", ""}) {
        store.UpdateAdsData(campaign, {1, "", name, ""}, folder.Path());
        EXPECT_EQ(store.GetIconAd(), nullptr) << name;
        EXPECT_FALSE((AdsItem{1, "", name, ""}.IsAdsAvaiable(PathOf("adinhouse")))) << name;
    }
    const std::string before = store.ToJson();
    // Type 9 has no slot. Comparing the stored form before and after shows that no other slot took
    // the creative either.
    store.UpdateAdsData(campaign, {9, "", "a.png", ""}, folder.Path());
    EXPECT_EQ(store.ToJson(), before);

    const ZenqAdsStore copy = ZenqAdsStore::FromJson(before);
    EXPECT_EQ(copy.ToJson(), before);
    EXPECT_THAT(before,
                HasSubstr(R"("icon":null,"banner":null,"square":null,"adFullPortrait":{"id":"c","type":4,)"));
    // A record without a file path reads back as an empty slot, while a document that is not an
    // object throws, so callers of FromJson have to be ready for that.
    EXPECT_EQ(ZenqAdsStore::FromJson(R"({"icon":{"id":"c","type":1,"filePath":""}})").GetIconAd(), nullptr);
    EXPECT_THROW(ZenqAdsStore::FromJson("[]"), std::exception);

    RemoveFile(PathOf("b.png"));
    EXPECT_EQ(store.GetInterstitialAd(), nullptr) << "a file deleted behind the store's back";
}

// Equal sides count as landscape. The types asked for are the icon (1), the landscape picture (5)
// and the landscape video (7), and ElementsAre fixes their order too.
TEST_F(ZenqInHouseAds, ASquareScreenReadsTheLandscapeSlots) {
    Settle({"--size", "1000x1000"});
    PlaceManager();
    EXPECT_THAT(RequestsTo(loadPath), ElementsAre(Field(&HttpRequest::url, HasSubstr("type=1")),
                                                  Field(&HttpRequest::url, HasSubstr("type=5")),
                                                  Field(&HttpRequest::url, HasSubstr("type=7"))));
}

TEST_F(ZenqInHouseAds, AfterALoginTheControllerDownloadsWhatItLacksAndKeepsIt) {
    Settle();
    PlaceManager();
    EXPECT_THAT(ListFiles(Folder()),
                ElementsAre("full_isles_landscape.png", "icon_isles.png", "tour_landscape.mp4"));
    EXPECT_TRUE(InHouse().IsInterstitialAdsReady() && InHouse().IsVideoRewardAdsReady());
    EXPECT_THAT(Prefs().GetString("zenq_ads_inhouse"), HasSubstr("tour_landscape.mp4"));

    // Both files are still on the disk, so readiness depends on the connection as well as on the
    // store.
    Play("offline");
    EXPECT_FALSE(InHouse().IsInterstitialAdsReady() || InHouse().IsVideoRewardAdsReady());
    int handed = 0;
    InHouse().OnShowIconAd([&](const AdInhouseController::Slot&) { ++handed; });
    EXPECT_EQ(handed, 1) << "the icon is handed over offline too";
    Play("online");

    // A relogin runs the step again; what is on disk is taken without a download.
    requests.clear();
    // The requests were cleared just before, so what is counted below comes from this second
    // login: one configuration, no campaigns and no files.
    Client().Init();
    Play("wait 2");
    EXPECT_THAT(RequestsTo("/api/ads/config"), SizeIs(1));
    EXPECT_THAT(RequestsTo(loadPath), IsEmpty()) << "the show asked for the next icon already";
    EXPECT_THAT(RequestsTo("/creatives/"), IsEmpty());
    EXPECT_NE(InHouse().GetAdsData(ZenqAdsType::Icon), nullptr);
}

TEST_F(ZenqInHouseAds, AFullFolderIsEmptiedAndAnEmptyOneLeftAlone) {
    // First requests are turned off so that no download changes the number of files being tested.
    answers["/api/ads/config"] = {200, R"({"fileLimitCount":3,"enableFirstRequestAds":false})"};
    Settle();
    for (const char* name : {"a", "b"}) ReplaceFile(Folder() + "/" + name, "x");
    PlaceManager();
    EXPECT_THAT(ListFiles(Folder()), SizeIs(2));
    EXPECT_THAT(RequestsTo(loadPath), IsEmpty()) << "first requests are off";
    // The third file reaches the limit of 3, which is enough: the next login empties the folder,
    // where two files were left alone.
    ReplaceFile(Folder() + "/c", "x");
    Client().Init();
    Play("wait 2");
    EXPECT_THAT(ListFiles(Folder()), IsEmpty());
}

// Whatever limit the configuration gives, the folder is emptied at the default's count or past the creatives'
// byte budget; creatives that would take it past that are not written, and no more than two bodies come at
// once.
TEST_F(ZenqInHouseAds, TheFolderKeepsToTheCreativesBudgetAndTwoDownloadsComeAtATime) {
    constexpr size_t megabyte = size_t{1} << 20;
    answers["/api/ads/config"] = {200, R"({"enableFirstRequestAds":false})"};
    Settle();
    PlaceManager();
    struct Case {
        const char* config;
        int files;
        size_t bytes;
        bool isEmptied;
    };
    // With a huge configured limit, 60 small files are still too many and 59 are not. By size,
    // five files of 7 MB make 35 MB and go, while four make 28 MB and stay within 32 MB. The last
    // case shows that a configured limit below the default still holds.
    const Case folders[] = {
        {R"({"fileLimitCount":2147483647,"enableFirstRequestAds":false})", 60, 10, true},
        {R"({"fileLimitCount":2147483647,"enableFirstRequestAds":false})", 59, 10, false},
        {R"({"fileLimitCount":60,"enableFirstRequestAds":false})", 5, 7 * megabyte, true},
        {R"({"fileLimitCount":60,"enableFirstRequestAds":false})", 4, 7 * megabyte, false},
        {R"({"fileLimitCount":3,"enableFirstRequestAds":false})", 3, 10, true},
    };
    for (const Case& full : folders) {
        // A case that is not emptied leaves its files behind, and they would be counted in the
        // next one.
        for (const std::string& file : ListFiles(Folder())) RemoveFile(Folder() + "/" + file);
        for (int index = 0; index < full.files; ++index)
            ReplaceFile(fmt::format("{}/{}.png", Folder(), index), std::string(full.bytes, 'x'));
        answers["/api/ads/config"] = {200, full.config};
        Client().Init();
        Play("wait 2");
        EXPECT_EQ(ListFiles(Folder()).empty(), full.isEmptied) << full.config << " " << full.files;
    }

    for (const std::string& file : ListFiles(Folder())) RemoveFile(Folder() + "/" + file);
    Json items = Json::array();
    for (int index = 0; index < 6; ++index)
        items.push_back({{"type", 7},
                         {"url", fmt::format("http://services.invalid/big/{}.mp4", index)},
                         {"name", fmt::format("{}.mp4", index)},
                         {"installLink", ""}});
    answers[loadPath] = {200, DumpJson({{"id", "c"}, {"ads", items}})};
    answers["/big/"] = {200, std::string(7 * megabyte, 'x'), "video/mp4"};
    size_t mostAtOnce = 0;
    // A copy is kept because the wrapper passes requests on to it. It is put back after the wait,
    // as the wrapper refers to locals of this test.
    const auto answer = server;
    server = [&, answer](const HttpRequest& request) {
        // Bodies asked for less files written gives the downloads under way: three requests with
        // one file on the disk make two. The peak is sampled whenever another body is requested.
        if (request.url.find("/big/") != std::string::npos)
            mostAtOnce = std::max(mostAtOnce, RequestsTo("/big/").size() - ListFiles(Folder()).size());
        return answer(request);
    };
    log.clear();
    InHouse().LoadAds(ZenqAdsType::VideoAdLandscape);
    Play("wait 20");
    server = answer;
    EXPECT_EQ(RequestsTo("/big/").size(), 6u);
    EXPECT_EQ(mostAtOnce, 2u);
    EXPECT_THAT(ListFiles(Folder()), SizeIs(4)) << "32 MB hold four of 7 MB";
    // Six bodies came and four were kept, yet the two that were dropped are expected to give a
    // single line.
    EXPECT_EQ(Logged("Creatives that would overfill the folder are not kept"), 1);
}

// The address is an ordinary creative's, so it is the name that prevents the download. The file
// written first lies where "../evil.png" leads from the ad folder, and its content has to stay
// "x".
TEST_F(ZenqInHouseAds, ACreativeWithAPathForANameIsNeitherFetchedNorCounted) {
    Settle();
    ReplaceFile(PathOf("evil.png"), "x");
    answers[loadPath] = {
        200,
        R"({"id":"c","ads":[{"type":1,"url":"http://services.invalid/zenqAds/creatives/art/ads/inhouse/icon_isles.png","name":"../evil.png","installLink":""}]})"};
    PlaceManager();
    EXPECT_THAT(RequestsTo("/creatives/"), IsEmpty());
    EXPECT_EQ(InHouse().GetAdsData(ZenqAdsType::Icon), nullptr);
    EXPECT_EQ(ReadFile(PathOf("evil.png")), "x");

    // A link opens only when it is a web or store address.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@example.com",
                             "https://lumenstay.example/ok"})
        InHouse().OnClickAd(std::make_shared<ZenqAdsData>("c", ZenqAdsType::Icon, "a.png", link, ""));
    EXPECT_THAT(Use<Links>().Opened(), ElementsAre("https://lumenstay.example/ok"));
}

TEST_F(ZenqInHouseAds, AFailedDownloadIsLoggedAndRecordsNothing) {
    answers["/creatives/"] = {404};
    Settle();
    PlaceManager();
    EXPECT_THAT(ListFiles(Folder()), IsEmpty());
    // An icon, a picture and a video are asked for at the start, hence at least three failures.
    EXPECT_GE(Logged("HTTP/1.1 404"), 3);
    EXPECT_FALSE(InHouse().IsInterstitialAdsReady());
    int failures = 0;
    // Added after the first loads, so their failures are not counted here; the one expected
    // belongs to the show below.
    AdInhouseController::OnAdLoadFailEvent().Add(InHouse(), [&](const std::string& error) {
        EXPECT_EQ(error, "Load Ad VideoAdLandscape failed");
        ++failures;
    });
    InHouse().ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 20");
    EXPECT_EQ(failures, 1);
    // With nothing to show, neither callback runs, so a caller cannot count on "closed" to go on.
    EXPECT_EQ(heard, "");
}

// Follows a picture and then a video from show to close. The picture can be closed after its
// countdown; the video pays when its countdown ends and reports "closed" on the tap.
TEST_F(ZenqInHouseAds, ShownCreativesCountDownPayAndReport) {
    Settle();
    PlaceManager();
    Play("tap 10 10");  // The views count down in real time, also with the game stopped.
    App().clock.timeScale = 0;
    InHouse().ShowInterstitial(Note("closed"));
    EXPECT_FALSE(InHouse().IsInterstitialAdsReady()) << "a show uses its creative up";
    Play("wait 0.5\nunreachable ZenqInterstitialAds.OnClickClose");
    std::string seen;
    // Reads the screen's texts once a second. The comparison ignores order and other labels, so it
    // asks just that each number was seen.
    for (int second = 0; second < 5; ++second) seen += Play("texts\nwait 1");
    EXPECT_THAT(Split(seen, '\n'), testing::IsSupersetOf({"5", "4", "3", "2", "1"}));
    Play("tap ZenqInterstitialAds.OnClickAds\ntap ZenqInterstitialAds.OnClickClose");
    EXPECT_EQ(heard, "closed;");
    EXPECT_THAT(Use<Links>().Opened(), ElementsAre("https://lumenstay.example/isles"));
    App().clock.timeScale = 1;

    InHouse().ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 10");
    EXPECT_EQ(heard, "closed;");
    // Nothing is paid after ten seconds and the button is still out of reach; six seconds later
    // the reward has come.
    Play("unreachable ZenqVideoAds.OnClickClose\nwait 6\ntap ZenqVideoAds.OnClickClose");
    EXPECT_EQ(heard, "closed;reward;closed;");
    Play("wait 1");
    const auto interactions = RequestsTo("/api/ads/interact");
    // The picture's show and click and the video's show make three. Closing reports nothing, and
    // the video was not tapped.
    ASSERT_THAT(interactions, SizeIs(3));
    EXPECT_EQ(interactions.at(0).body, R"({"campId":"camp_isles","act":1,"type":5})");
    EXPECT_EQ(interactions.at(1).body, R"({"campId":"camp_isles","act":2,"type":5})");
    EXPECT_EQ(interactions.at(2).body, R"({"campId":"camp_isles","act":1,"type":7})");
}

TEST_F(ZenqInHouseAds, AVideoCountsDownInHalfSecondsAndPaysAfterItsLastStep) {
    // The overlay has to be there before the game boots. It varies the video's template by its
    // waiting time alone, which ends in a half.
    beforeBoot = [] {
        Use<Resources>().Overlay("templates/test/HalfVideo.yaml",
                                 "template: zenq/VideoAds\nZenqVideoAds: {waitTime: 7.5}\n");
    };
    Settle();
    // The view is spawned directly, with no creative, so neither the manager nor the controller
    // takes part.
    ZenqVideoAds::Spawn(Template<ZenqVideoAds>("test/HalfVideo"), nullptr, Note("reward"), Note("closed"));
    std::string seen;
    // Seven steps of a second lead from 7.5 to 0.5, and the reward comes with the eighth, not at
    // 7.5 seconds. These eight waits stop just short of it, and the 0.1 that follows goes past.
    for (int second = 0; second < 8; ++second) seen += Play("wait 1\ntexts");
    EXPECT_THAT(Split(seen, '\n'), testing::IsSupersetOf({"7.5", "6.5", "1.5", "0.5"}));
    EXPECT_EQ(heard, "");
    Play("wait 0.1");
    EXPECT_EQ(heard, "reward;") << "after eight steps of a second";
    Play("tap ZenqVideoAds.OnClickAds\ntap ZenqVideoAds.OnClickClose");
    EXPECT_EQ(heard, "reward;closed;");
    EXPECT_THAT(RequestsTo("/api/ads/interact"), IsEmpty()) << "a view without a creative reports nothing";
}

// The reply succeeds and the file is stored, so the controller counts the creative as ready, and
// the damage matters only when a view opens it. Countdown, reward and closing must not depend on
// the picture or video, or the player would be stuck or unpaid.
TEST_F(ZenqInHouseAds, ACorruptPictureOrVideoStillCountsDownAndPays) {
    answers["/creatives/"] = {200, "\x89PNG\r\n not really"};
    Settle();
    PlaceManager();
    ASSERT_TRUE(InHouse().IsVideoRewardAdsReady());
    InHouse().ShowInterstitial(Note("closed"));
    Play("wait 6\ntap ZenqInterstitialAds.OnClickClose");
    InHouse().ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 16\ntap ZenqVideoAds.OnClickClose");
    EXPECT_EQ(heard, "closed;reward;closed;");
}

TEST_F(ZenqInHouseAds, TheWaterfallTakesTheOrderTheServerGives) {
    Settle();
    // Not settled, so that the third adapter can be made inactive before the manager's first look.
    // It is active and ready again afterwards, yet must stay unused.
    CustomAdsController& manager = PlaceManager(3, false);
    fakes.at(2)->Owner().SetActive(false);
    Play("wait 2");
    fakes.at(2)->Owner().SetActive(true);
    fakes.at(2)->isReady = true;
    EXPECT_TRUE(manager.CanShowAds(""));

    // In-house first, then out-house first; the local server takes turns.
    const auto show = [&] {
        // "completed" is heard while the view is still open and "closed" after the tap. Emptying
        // `heard` on return lets the two be checked apart.
        manager.ShowInterstitial(Note("completed"), Note("closed"));
        Play("wait 0.5");
        return std::exchange(heard, "");
    };
    EXPECT_EQ(show(), "completed;");
    EXPECT_TRUE(FindFirst<ZenqInterstitialAds>());
    EXPECT_EQ(Logged("No Ads OutHouse"), 0);
    Play("wait 6\ntap ZenqInterstitialAds.OnClickClose\nwait 1");
    EXPECT_EQ(heard, "closed;");
    heard.clear();
    EXPECT_EQ(show(), "completed;");
    // This time the adapters came first and none that the manager knows was ready, so the in-house
    // side showed after one warning.
    EXPECT_EQ(Logged("No Ads OutHouse"), 1);
    EXPECT_EQ(Logged("No Ads Inhouse"), 0);
    EXPECT_EQ(fakes.at(2)->shown, 0) << "an adapter that was inactive at the start is never asked";
    Play("wait 6\ntap ZenqInterstitialAds.OnClickClose\nwait 1");
    heard.clear();

    // A ready adapter: only the first in hierarchy order shows, before the in-house side when the server says
    // so.
    fakes.at(0)->isReady = fakes.at(1)->isReady = true;
    // A fixed reply ends the server's turn-taking for the rest of the test.
    answers[sourcePath] = {200, "1"};
    manager.ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 0.5");
    EXPECT_EQ(heard, "reward;closed;");
    EXPECT_EQ(std::tie(fakes.at(0)->shown, fakes.at(1)->shown), std::tuple(1, 0));

    // The server says in-house, which has nothing: a load is asked for and the adapter shows.
    answers[sourcePath] = {200, "0"};
    answers[loadPath] = {200, ""};
    // The empty reply to this load takes the in-house video away, while the interstitial is still
    // there. That is why the two shows below end on different sides.
    InHouse().LoadRewardedVideo();
    Play("wait 0.5");
    manager.ShowInterstitial(Note("completed"), Note("closed"));
    manager.ShowVideoAds(Note("reward"), Note("closed"));
    Play("wait 0.5");
    // One video from the step before and one from this step make two.
    EXPECT_EQ(fakes.at(0)->shown, 2)
        << "the interstitial came from the in-house side, the video from the adapter";

    // Nothing anywhere, out-house first: both warnings, then an in-house load.
    fakes.at(0)->isReady = fakes.at(1)->isReady = false;
    answers[sourcePath] = {200, "2"};
    InHouse().LoadInterstitial();
    Play("wait 0.5");
    requests.clear();
    heard.clear();
    manager.ShowInterstitial(Note("completed"), Note("closed"));
    Play("wait 0.5");
    // Neither callback runs when no side has an ad.
    EXPECT_EQ(heard, "");
    // The log is not cleared during the test, so this counts the warning of the second show as
    // well.
    EXPECT_EQ(Logged("No Ads OutHouse"), 2);
    EXPECT_EQ(Logged("No Ads Inhouse"), 1);
    EXPECT_THAT(RequestsTo(loadPath), SizeIs(1));
}

// Instances are compared by address: the first pair has to survive a second template, so that
// references to it stay good, and the newcomer has to be gone within the second.
TEST_F(ZenqInHouseAds, ASecondManagerAndASecondControllerGiveWay) {
    Settle();
    CustomAdsController& first = PlaceManager();
    AdInhouseController& controller = InHouse();
    Template<>("samples/AdManager").Instantiate();
    Play("wait 1");
    EXPECT_EQ(CustomAdsController::Instance(), &first);
    EXPECT_EQ(AdInhouseController::Instance(), &controller);
    EXPECT_THAT(FindAll<CustomAdsController>(), SizeIs(1));
}

}  // namespace
}  // namespace lumen::Zenq
