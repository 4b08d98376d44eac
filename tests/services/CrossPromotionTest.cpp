/*
 * Runs the whole game against faked campaign replies and checks what the in-house ads leave
 * behind: files in the data folder, reports sent to the campaign server, and views on the screen.
 * The first tests swap `server` before a start, let the game fetch creatives for some seconds,
 * then compare the folder with what it held before. The later ones go through StartWithCreatives,
 * drive the views with scripts, and read the reports from the recorded requests. Folder contents
 * last across starts within one test, so the order of writing files, starting and saving matters
 * throughout.
 */
#include <filesystem>

#include "backend/ads/ZenqAds.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "foundation/Foundation.h"
#include "platform/FileNames.h"
#include "platform/Json.h"
#include "services/ads/AdsController.h"
#include "services/ads/Nrbf.h"
#include "services/ads/ZubViews.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CrossPromotion : public GameTest {
protected:
    // The folder is a member of the base class and exists by now, while no game runs yet, so the
    // first start already finds this file.
    CrossPromotion() { ReplaceFile(PathOf("settings.json"), R"({"testAdvertisements": false})"); }

    static ZubAdsController& Campaigns() { return ZubAdsController::Instance(); }

    /// The reports sent, as "act type".
    std::vector<std::string> Reports() const {
        // Built anew from the recorded requests at each call, in the order of sending. Clearing
        // `requests` therefore clears the reports too. A body without "act" or "type" throws and
        // so fails the test.
        std::vector<std::string> found;
        for (const HttpRequest& request : RequestsTo("/api/camp/update")) {
            const Json body = ParseJson(request.body);
            found.push_back(fmt::format("{} {}", body.at("act").get<int>(), body.at("type").get<int>()));
        }
        return found;
    }
    // Returns once the landscape video is on disk. The requests made up to then are dropped, so
    // that Reports() and its indexes begin with what the test itself causes.
    void StartWithCreatives(std::vector<std::string> options = {}) {
        Start(std::move(options));
        Play("wait 5");
        ASSERT_TRUE(driver->WaitUntil([] { return FileExists(DataPath("promo_landscape.mp4")); }));
        requests.clear();
    }
};

// Seven images are offered. Four have names that are refused and one has a type that is no number;
// these must not even be requested. That leaves poster.png and blocked.png, hence the two requests
// expected below.
TEST_F(CrossPromotion, ARepliedNameNeverReplacesAFileOfTheGameAndAnOddTypeIsSkipped) {
    const std::string photo = "Pellwick-Screenshot639000000000000000.png";
    ReplaceFile(PathOf(photo), "photo");
    server = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/api/camp/get") != std::string::npos) {
            return HttpResponse{
                200, R"({"code": 200, "result": [{"id": "c1", "targetUrl": "https://example.com/game",
                "time": 5, "arrImages": [
                {"type": "5", "url": "http://services.invalid/x/1", "name": "data.dat"},
                {"type": "1", "url": "http://services.invalid/x/2", "name": "../outside.png"},
                {"type": "4", "url": "http://services.invalid/x/3", "name": "profile_pic.png"},
                {"type": "4", "url": "http://services.invalid/x/6",
                 "name": "Pellwick-Screenshot639000000000000000.png"},
                {"type": "x4", "url": "http://services.invalid/x/4", "name": "odd.png"},
                {"type": "4", "url": "http://services.invalid/x/5", "name": "poster.png"},
                {"type": "4", "url": "http://services.invalid/x/7", "name": "blocked.png"}]}]})"};
        }
        if (request.url.find("/x/") != std::string::npos) return HttpResponse{200, "bytes", "image/png"};
        return {};
    };
    // A directory already holds this name, so the download succeeds but the write fails. It has to
    // be there before the start that fetches the creatives.
    std::filesystem::create_directories(PathOf("blocked.png"));
    Start();
    // Saves now, so that data.dat has known bytes before the wait in which the creatives are
    // fetched.
    DataController::Instance().SaveData();
    const std::string save = ReadFile(PathOf("data.dat")).value_or("");
    Play("wait 6");
    EXPECT_EQ(ReadFile(PathOf("data.dat")).value_or(""), save);
    // Without this, a save that was never written would compare equal to itself as two empty
    // strings.
    EXPECT_NE(save, "");
    EXPECT_FALSE(FileExists(folder.Path() + "/../outside.png"));
    EXPECT_FALSE(FileExists(PathOf("profile_pic.png")));
    EXPECT_EQ(ReadFile(PathOf(photo)), "photo");
    EXPECT_FALSE(FileExists(PathOf("odd.png")));
    EXPECT_EQ(ReadFile(PathOf("poster.png")), "bytes");
    EXPECT_EQ(RequestsTo("/x/").size(), 2u);
    // A creative that cannot be written says why.
    EXPECT_EQ(Logged("Fail to cache adsCould not write " + PathOf("blocked.png") + ": it is not a file"), 1);
    // The cache is one serialized string, holding the campaigns as the game wrote them out again
    // and not the raw reply: the empty "pknId" is not in what the server sent.
    EXPECT_THAT(
        Nrbf::ReadString(ReadFile(PathOf(ZubAdsController::fileName)).value()),
        HasSubstr(R"({"code":200,"result":[{"id":"c1","pknId":"","targetUrl":"https://example.com/game")"));

    // The poster is the one image there is; a reply without campaigns leaves the cache as it was.
    EXPECT_TRUE(Campaigns().IsInterstitialAdsReady());
    EXPECT_FALSE(Campaigns().IsVideoRewardAdsReady());
    const std::string cache = ReadFile(PathOf(ZubAdsController::fileName)).value();
    // The hook asks whatever `server` holds at the time of a request, so replacing it here is
    // enough for the next start. This reply is a success by its code but has no "result".
    server = [](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/api/camp/get") != std::string::npos)
            return HttpResponse{200, R"({"code": 200})"};
        return {};
    };
    Start();
    Play("wait 6");
    // Byte for byte the same cache, and the poster from the first run still counts as ready after
    // the restart.
    EXPECT_EQ(ReadFile(PathOf(ZubAdsController::fileName)), cache);
    EXPECT_TRUE(Campaigns().IsInterstitialAdsReady());
}

// The reader turns "\u0000" into a real NUL, at which a path handed to the system would end: a name that is
// fine up to it could otherwise name any file of the data folder.
TEST_F(CrossPromotion, AHostileNameIsNeverACreativeAndTheGamesOwnFilesStayAsTheyWere) {
    using namespace std::string_literals;
    // The names with a NUL need the s suffix: built from a plain literal they would end at the
    // NUL, and "promo\0icon.png" would be tested as "promo". The last name has 300 characters,
    // more than the 255 bytes that common file systems allow for one.
    std::vector<std::string> hostile = {"promo\0icon.png"s,
                                        "promo_icon.png\0"s,
                                        "promo\r\nicon.png",
                                        "promo\x1b[2Jicon.png",
                                        "..",
                                        "../outside.png",
                                        "sub/poster.png",
                                        "sub\\poster.png",
                                        ".poster.png",
                                        std::string(296, 'a') + ".png"};
    // The photo must stay last, since own.back() is used below to create it.
    const std::vector<std::string> own = {"data.dat",
                                          "settings.json",
                                          "preferences.json",
                                          "device_id",
                                          "notifications.json",
                                          "remote_config.json",
                                          "ads_data.dat",
                                          ZubAdsController::fileName,
                                          "profile_name.text",
                                          "profile_pic.png",
                                          "Pellwick-Screenshot639000000000000000.png"};
    for (const std::string& name : own) {
        hostile.push_back(name);
        // "data.dat" becomes "data.dat\0.png", which ends like an image for code that looks at the
        // whole string, but is data.dat to a system call that stops at the NUL.
        hostile.push_back(name + "\0.png"s);
    }
    for (const std::string& name : hostile) {
        // PrintToString escapes the control characters, so a failure shows which name it was.
        EXPECT_FALSE(ZubAdsController::IsCreativeName(name)) << testing::PrintToString(name);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_FALSE((Zenq::AdsItem{1, "", name, ""}.HasSafeName())) << testing::PrintToString(name);
    }
    EXPECT_TRUE(ZubAdsController::IsCreativeName("poster.png"));
    EXPECT_TRUE((Zenq::AdsItem{1, "", "poster.png", ""}.HasSafeName()));

    // Served for real, they fetch nothing; the one plain name is fetched and the rest of the folder is
    // untouched.
    Json images = Json::array();
    // Each name gets an address of its own on one host, so a single search for that host finds a
    // request for whichever of them slipped through.
    for (size_t index = 0; index < hostile.size(); ++index)
        images.push_back({{"type", "4"},
                          {"url", fmt::format("http://creatives.invalid/x/{}", index)},
                          {"name", hostile[index]}});
    images.push_back({{"type", "4"}, {"url", "http://creatives.invalid/poster"}, {"name", "poster.png"}});
    const std::string reply = DumpJson(
        {{"code", 200}, {"result", {{{"id", "c1"}, {"targetUrl", ""}, {"time", 5}, {"arrImages", images}}}}});
    // Proves that the NUL really travels in the reply as an escape. If the writer dropped it, the
    // names would arrive harmless and the test would show nothing.
    ASSERT_THAT(reply, HasSubstr(R"(settings.json\u0000.png)"));
    constexpr const char* creative = "a hostile creative";
    server = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
        if (request.url.find("/api/camp/get") != std::string::npos) return HttpResponse{200, reply};
        if (request.url.find("creatives.invalid") != std::string::npos)
            return HttpResponse{200, creative, "image/png"};
        return {};
    };
    // These own files are created by hand before the start, so that the snapshot below has them to
    // compare.
    ReplaceFile(PathOf("profile_name.text"), "Ana");
    ReplaceFile(PathOf("profile_pic.png"), "picture");
    ReplaceFile(PathOf(own.back()), "photo");
    Start({"--progress", "2_1"});
    DataController::Instance().SaveData();
    // The snapshot is taken after the save and before the wait that fetches creatives. The
    // assertion makes sure the important files are in it, as a missing one would go unchecked.
    std::map<std::string, std::string> before;
    for (const std::string& name : ListFiles(folder.Path())) before[name] = ReadFile(PathOf(name)).value();
    for (const char* name : {"data.dat", "settings.json", "device_id"})
        ASSERT_TRUE(before.contains(name)) << name;

    Play("wait 6");
    EXPECT_EQ(ReadFile(PathOf("poster.png")), creative);
    // 33 names are served, 32 of them hostile, and one request goes out.
    EXPECT_THAT(RequestsTo("creatives.invalid"), testing::SizeIs(1));
    for (const auto& [name, bytes] : before) {
        const std::optional<std::string> now = ReadFile(PathOf(name));
        ASSERT_TRUE(now) << name << " is gone";
        // The preferences and the campaign cache may change during the run, so for these two it is
        // enough that they still exist.
        if (name != "preferences.json" && name != ZubAdsController::fileName)
            EXPECT_TRUE(*now == bytes) << name << " was changed";
    }
    // Looks for the creative's bytes instead of a name, and in subfolders too, so a file written
    // under a shortened or altered name is also found.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file() && entry.path().filename() != "poster.png")
            EXPECT_TRUE(ReadFile(entry.path()) != creative) << entry.path() << " holds the creative";
    }
    // The walk above stays inside the folder, so the parent needs its own check.
    EXPECT_FALSE(FileExists(folder.Path() + "/../outside.png"));
    // The untouched files must also still work: a new start on them gets to the same progress.
    Start();
    Play("reached 2_1");
}

// A list of new creatives at each start must not grow the folder start after start: only what the list names
// stays, within the creatives' budget, and the game's own files are never taken for old creatives.
TEST_F(CrossPromotion, OnlyTheListsCreativesStayAndNoMoreThanTheBudget) {
    constexpr size_t megabyte = size_t{1} << 20;
    // Asked still at the quit, after the test's end.
    const auto list = std::make_shared<std::vector<std::pair<std::string, size_t>>>();
    // The handler shares the list through the pointer, so each round of the loop changes the
    // replies by filling the list anew, without setting `server` again.
    server = [list](const HttpRequest& request) -> std::optional<HttpResponse> {
        Json images = Json::array();
        for (const auto& [name, bytes] : *list)
            images.push_back({{"type", "4"}, {"url", "http://creatives.invalid/" + name}, {"name", name}});
        if (request.url.find("/api/camp/get") != std::string::npos)
            return HttpResponse{
                200,
                DumpJson({{"code", 200}, {"result", {{{"id", "c"}, {"time", 1}, {"arrImages", images}}}}})};
        for (const auto& [name, bytes] : *list) {
            // The slash makes the whole last part of the address match, not just the end of a
            // longer name.
            if (request.url.ends_with("/" + name))
                return HttpResponse{200, std::string(bytes, 'x'), "image/png"};
        }
        return {};
    };
    // named('a', 20, megabyte) gives a00.png to a19.png, each with a size of one megabyte.
    const auto named = [](char prefix, int count, size_t bytes) {
        std::vector<std::pair<std::string, size_t>> names;
        for (int index = 0; index < count; ++index)
            names.emplace_back(fmt::format("{}{:02}.png", prefix, index), bytes);
        return names;
    };
    // One start with its list, how many creatives remain after it, and the log line expected, null
    // when nothing is skipped.
    struct Case {
        std::vector<std::pair<std::string, size_t>> list;
        size_t kept;
        const char* skipped;
        /// The list's creatives are already in the folder at the start.
        bool isThere = false;
    };
    // The first two rounds meet the limit on the number of files: 20 MB would fit in 32, yet 16
    // stay. The third meets the size limit: four files of 7 MB make 28, a fifth would make 35. The
    // fourth shortens the list, so files it no longer names must go. In the last, one file of 40
    // MB is over the budget alone and is removed although it was already there.
    const Case starts[] = {
        {named('a', 20, megabyte), 16, "4 creatives were not kept"},
        {named('b', 20, megabyte), 16, "4 creatives were not kept"},
        {named('c', 5, 7 * megabyte), 4, "1 creatives were not kept"},
        {named('c', 2, 7 * megabyte), 2, nullptr},
        {named('d', 1, 40 * megabyte), 0, "1 creatives were not kept", true},
    };
    ReplaceFile(PathOf("profile_pic.png"), "picture");
    ReplaceFile(PathOf("Pellwick-Screenshot639000000000000000.png"), "photo");
    std::string save;
    for (const Case& start : starts) {
        *list = start.list;
        if (start.isThere) {
            for (const auto& [name, bytes] : start.list)
                ASSERT_TRUE(ReplaceFile(PathOf(name), std::string(bytes, 'x')));
        }
        // Cleared for each round, because the counts below are for one start.
        log.clear();
        Start();
        // Saved in the first round only; the later rounds must leave exactly these bytes.
        if (save.empty()) {
            DataController::Instance().SaveData();
            save = ReadFile(PathOf("data.dat")).value_or("");
        }
        Play("wait 30");
        std::vector<std::string> creatives;
        uintmax_t bytes = 0;
        for (const std::string& file : ListFiles(folder.Path())) {
            // Own files fail this test, so they count neither towards the number nor the size.
            if (!ZubAdsController::IsCreativeName(file)) continue;
            creatives.push_back(file);
            bytes += std::filesystem::file_size(PathOf(file));
        }
        const char first = start.list.front().first.front();
        EXPECT_EQ(creatives.size(), start.kept) << first;
        // Files of another letter would be left over from an earlier round. With nothing kept, as
        // in the last round, this holds trivially and the count above does the checking.
        EXPECT_TRUE(std::ranges::all_of(creatives, [&](const std::string& file) {
            return file.front() == first;
        })) << first;
        EXPECT_LE(bytes, size_t{32} * megabyte) << first;
        // One summary line for a start, however many creatives were skipped.
        EXPECT_EQ(Logged("creatives were not kept"), start.skipped ? 1 : 0) << first;
        if (start.skipped) EXPECT_EQ(Logged(start.skipped), 1) << first;
    }
    EXPECT_EQ(ReadFile(PathOf("profile_pic.png")), "picture");
    EXPECT_EQ(ReadFile(PathOf("Pellwick-Screenshot639000000000000000.png")), "photo");
    EXPECT_EQ(ReadFile(PathOf("data.dat")), save);
}

// A file system that ignores case takes "Profile_pic.png" for the player's picture. Every name of the game's
// own list is refused, and a photo's.
TEST_F(CrossPromotion, TheGamesOwnNamesAreRefusedInAnyCase) {
    std::vector<std::string> own(OwnFile::names.begin(), OwnFile::names.end());
    own.push_back(std::string(OwnFile::photoPrefix) + "639000000000000000.png");
    for (const std::string& name : own) {
        std::string capital = name;
        // toupper is undefined for negative values, which a plain char may hold.
        capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        // For "data.dat" this tries "data.dat", "Data.dat", the lower-case form and "dAtA.dAt".
        for (const std::string& written : {name, capital, ToLower(name), ReplaceAll(name, "a", "A")})
            EXPECT_FALSE(IsPlainFileName(written)) << written;
    }
    // Being similar is not enough to be refused: an own name may be part of a longer one.
    for (const char* name : {"my_profile_pic.png", "profile_pic.png.png", "Pellwick.png"})
        EXPECT_TRUE(IsCreativeFileName(name)) << name;
}

TEST_F(CrossPromotion, WithNoMediationTheCampaignsVideoPaysAndItsImageInterruptsThenGivesBackTheTime) {
    StartWithCreatives({"--progress", "1_9"});
    // The task stays open while the video is up, so it is kept and asked for its result after the
    // view has gone.
    const Task<bool> watched = AdsController::Instance().WatchVideo();
    // The close button cannot be reached 3 seconds in; 4.5 seconds later, 7.5 in all, the script
    // goes on and can close the view.
    Play("until ZubVideoAds\nexpect 7\nwait 3\nunreachable ZubVideoAds.OnClickClose\nwait 4.5");
    EXPECT_EQ(TimeScale(), 0);
    // Nothing here takes a store address, so the store's stand-in shows the game.
    Play(
        "tap ZubVideoAds.OnClickAds\nuntil StorePageSheet\nexpect com.velora.bloomyard\npause\nresume\n"
        "tap StorePageSheet.OnClickClose\ntap ZubVideoAds.OnClickClose\ngone ZubVideoAds");
    ASSERT_TRUE(watched.IsDone());
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(TimeScale(), 1);
    // The store page was shown inside the game, so no address was handed to the system.
    EXPECT_TRUE(Use<Links>().Opened().empty());

    // Over a screen that had stopped time, the image and the video leave it stopped.
    const std::pair<std::string, std::function<void()>> views[] = {
        {"ZubInterstitialAds", [] { Campaigns().ShowInterstitial(); }},
        {"ZubVideoAds", [] { Campaigns().ShowVideoAds({}, {}); }}};
    for (const auto& [view, show] : views) {
        // Time is stopped before the view opens. A view that set the scale to 1 on closing,
        // instead of giving back what it found, would fail here.
        SetTimeScale(0);
        show();
        Play(fmt::format("until {0}\nwait 8\ntap {0}.OnClickClose\ngone {0}", view));
        EXPECT_EQ(TimeScale(), 0) << view;
    }
    SetTimeScale(1);
    // The first video gives two reports, shown and clicked; the image and the second video were
    // only shown and give one each.
    ASSERT_EQ(Reports().size(), 4u);
    EXPECT_THAT(Reports()[0], testing::AnyOf("1 7", "1 6"));
    // The click must carry the type of the showing before it: after "1 7" comes "2 7".
    EXPECT_EQ(Reports()[1], "2 " + Reports()[0].substr(2));
    EXPECT_THAT(Reports()[2], testing::AnyOf("1 5", "1 4"));
    EXPECT_THAT(Reports()[3], testing::AnyOf("1 7", "1 6"));
}

// Closing the store's stand-in is the return to the game.
TEST_F(CrossPromotion, TheImagesButtonShowsTheGamesPageAndItsClickIsReportedOnTheReturn) {
    StartWithCreatives();
    Campaigns().ShowInterstitial();
    Play(
        "until ZubInterstitialAds\ntap ZubInterstitialAds/Install\nuntil StorePageSheet\n"
        "expect com.velora.bloomyard\nexpect market://details?id=com.velora.bloomyard\n"
        "tap StorePageSheet.OnClickClose\ngone StorePageSheet\npause\nresume\n"
        "tap ZubInterstitialAds.OnClickClose\ngone ZubInterstitialAds");
    // One showing and one click: the pause and resume after the page has closed must not add
    // another report.
    ASSERT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Reports()[1], "2 " + Reports()[0].substr(2));
}

TEST_F(CrossPromotion, OfflineOneCachedVideoIsAllowedInALaunch) {
    StartWithCreatives();
    // Only now, since the videos have to be downloaded first.
    Play("offline");
    ASSERT_TRUE(Campaigns().IsVideoRewardAdsReady());
    int closed = 0;
    Campaigns().ShowVideoAds({}, [&] { ++closed; });
    Play("until ZubVideoAds\nwait 8\ntap ZubVideoAds.OnClickClose\ngone ZubVideoAds");
    EXPECT_FALSE(Campaigns().IsVideoRewardAdsReady());
    // Refused, as the one offline video is used up: no countdown appears, and the close callback
    // does not run, so the count stays at 1.
    Campaigns().ShowVideoAds({}, [&] { ++closed; });
    Play("wait 1\nabsent 7");
    EXPECT_EQ(closed, 1);
}

TEST_F(CrossPromotion, TheLobbyIconWaitsForItsLevelAndTheRemoteGate) {
    // Only two numbers joined by one underscore make a gate. Empty, partial, non-numeric or longer
    // values fall back to level 1_20.
    const std::pair<std::string, LevelKey> gates[] = {{"3_5", {3, 5}},  {"", {1, 20}},      {"3", {1, 20}},
                                                      {"a_b", {1, 20}}, {"2_5_1", {1, 20}}, {"2_", {1, 20}}};
    for (const auto& [value, gate] : gates) EXPECT_EQ(ZubAdsIcon::InhouseGate(value), gate) << value;

    // The second progress equals the fallback gate, so the gate's own level already shows the
    // icon.
    for (const auto& [progress, isShown] : {std::pair{"1_7", false}, {"1_20", true}}) {
        StartWithCreatives({"--progress", progress});
        Play(std::string("tap OnClickSplashPlayBtn\nready\ndismiss\n") +
             (isShown ? "expect More games\ntap ZubAdsIcon.OnClickAds\nuntil StorePageSheet\n"
                        "expect com.velora.bloomyard\ntap StorePageSheet.OnClickClose\ngone StorePageSheet"
                      : "unreachable ZubAdsIcon.OnClickAds"));
    }
    // Starting with creatives clears the requests, so these are the reports of the second round
    // alone: the icon shown, then clicked.
    EXPECT_THAT(Reports(), ElementsAre("1 1", "2 1"));
}

}  // namespace
}  // namespace lumen
