/*
 * Follows a downloadable bundle from the request through the check of its bytes to the files the
 * game can read, with hotel2.zip as the main example. The Bundles tests open the download panel or
 * load the lobby, answer the requests with chosen replies or a real services process, and then
 * look at the bundles folder, the servers asked and the analytics. Others plant damaged or foreign
 * files before a start, or check which labels the forecast names. The last test builds the bundle
 * catalogue directly from overlaid data.
 */
#include <filesystem>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/content/Resources.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/bundles/AssetBundles.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/assets/DownloadAssetPanel.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "support/ServicesProcess.h"

namespace lumen {
namespace {

using Monitor = AddressableAssetBundleMonitor;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class Bundles : public GameTest {
protected:
    void OpenPanel() {
        DownloadAssetPanel::Spawn(Template<DownloadAssetPanel>("downloads/DownloadAssetPanel"), "Hotel2",
                                  [this] { ++completions; });
        Play("wait 0.1\ntap OnClickDownload");
    }
    /// Answers the requests for Hotel2's zip.
    void Serve(const HttpResponse& answer) {
        // The lambda keeps its own copy of the answer, so a temporary may be passed. Requests for
        // other files get no answer from here.
        server = [answer](const HttpRequest& request) {
            return request.url.ends_with("hotel2.zip") ? std::optional(answer) : std::nullopt;
        };
    }
    /// The first step of the path of each request for it.
    std::vector<std::string> ServersAsked() const {
        std::vector<std::string> names;
        for (const HttpRequest& request : RequestsTo("hotel2.zip"))
            names.push_back(Split(request.url, '/').at(3));
        return names;
    }

    static bool CanReadHotel2() { return Use<Resources>().Exists("art/hotel2/rooms.sheet"); }
    static void PassLevelsBefore(LevelKey next) {
        // Sets each level both ways, so levels from next onwards are cleared again and a test may
        // move back as well as forward.
        for (LevelState& level : DataController::Instance().Data().levels) level.level = level.Key() < next;
    }

    // Counts the panel's completion callbacks; it stays 0 when the player closes the panel after
    // failures.
    int completions = 0;
};

TEST_F(Bundles, FilesExistOnlyWhileASoundCopyIsInstalled) {
    Start();
    EXPECT_TRUE(Sprite::Find("hotel1/rooms/room1_1"));
    EXPECT_FALSE(Sprite::Find("hotel2/rooms/room1_1"));
    OpenPanel();
    Play("until DownloadCompletedState\ntap OnClickComplete\ngone DownloadAssetPanel 1");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Sprite::Find("hotel2/rooms/room1_1"));
    Play("restart");
    EXPECT_TRUE(CanReadHotel2());

    std::string bytes = ReadFile(PathOf("bundles/hotel2.zip")).value();
    // One flipped bit leaves the size as it was, so only a check of the content can tell this copy
    // from a sound one.
    bytes[bytes.size() / 2] ^= 1;
    ReplaceFile(PathOf("bundles/hotel2.zip"), bytes);
    Play("restart");
    EXPECT_FALSE(CanReadHotel2());
    EXPECT_GT(Use<AssetBundles>().DownloadSize("Hotel2"), 0u);
}

// A pipe there held every start before its first frame, and a sparse file of gigabytes was read whole before
// its size was looked at, and was removed only after that.
TEST_F(Bundles, AFileThatIsNoBundleIsRemovedUnreadAndTheHotelDownloadedAgain) {
    const std::string path = PathOf("bundles/hotel2.zip");
    const uintmax_t size = std::filesystem::file_size(Resources::DefaultFolder() + "/bundles/hotel2.zip");
    // Returns a function that makes a file of the given length. The empty file has to exist before
    // it can be resized, and the added length is a hole, so three gigabytes take hardly any disk
    // space.
    const auto sparse = [&](uintmax_t length) {
        return [&path, length] {
            ReplaceFile(path, "");
            std::filesystem::resize_file(path, length);
        };
    };
    // Opening a pipe for reading blocks until a writer comes. The file one byte too long is the
    // closest case that its size alone gives away.
    const std::pair<const char*, std::function<void()>> plants[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a byte too many", sparse(size + 1)},
        {"three gigabytes", sparse(uintmax_t{3} << 30)},
    };
    std::filesystem::create_directories(PathOf("bundles"));
    for (const auto& [plant, make] : plants) {
        make();
        // The watch starts after the plant is made, so only what Start does is recorded. Being
        // non-blocking, the read below fails once no events are left and ends the loop instead of
        // hanging.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify_add_watch(watch, PathOf("bundles").c_str(), IN_OPEN | IN_ACCESS), 0);
        Start();
        std::vector<std::string> touched;
        alignas(inotify_event) char events[4096];
        for (ssize_t count = 0; (count = read(watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < count;) {
                // Events vary in length: a fixed header, then len bytes of name, so both are added
                // to reach the next. An event about the folder itself, such as listing it, has no
                // name and a len of 0.
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0) touched.emplace_back(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        close(watch);
        EXPECT_THAT(touched, Not(Contains("hotel2.zip"))) << plant << " was opened";
        // symlink_status looks at the entry itself without following a link, so even a dangling
        // link would count as still there.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path))) << plant;
        EXPECT_FALSE(CanReadHotel2());
        EXPECT_EQ(Use<AssetBundles>().DownloadSize("Hotel2"), size);

        OpenPanel();
        Play("until DownloadCompletedState");
        EXPECT_TRUE(CanReadHotel2()) << plant;
        // Takes away the sound copy just installed, so that the next plant starts from an empty
        // place.
        RemoveFile(path);
    }
}

TEST_F(Bundles, ABadAnswerInstallsNothingAndEachRetryAsksTheNextServer) {
    Start();
    const std::string sound = ReadFile(Resources::DefaultFolder() + "/bundles/hotel2.zip").value();
    std::string flipped = sound;
    flipped[1000] ^= 1;
    // Half the file, the right length with one bit changed, one byte too many, and a plain
    // failure: the first three arrive with status 200 and must be caught by checking the bytes.
    const HttpResponse answers[] = {
        {200, sound.substr(0, sound.size() / 2)}, {200, flipped}, {200, sound + "x"}, {503}};
    for (const HttpResponse& answer : answers) {
        Serve(answer);
        // The addresses match only for the first answer, which opens the panel. The others are
        // retries within that same panel, and this is what moves the download on to the next
        // server.
        if (&answer == answers) {
            OpenPanel();
        } else {
            Play("tap OnClickRetry");
        }
        Play("until DownloadRetryState");
        EXPECT_FALSE(CanReadHotel2());
        EXPECT_THAT(ListFiles(PathOf("bundles")), testing::IsEmpty());
    }
    Play("expect 503\ntap OnClickCloseDownload\ngone DownloadAssetPanel 1");
    // There are three servers, so the fourth attempt comes round to the first again.
    EXPECT_THAT(ServersAsked(), ElementsAre("bundles", "bundlesFallback1", "bundlesFallback2", "bundles"));
    EXPECT_THAT(analytics, Contains(StartsWith("failed_download_assets Hotel2=")).Times(4));
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Monitor::Instance().GetRemoteBundleIndex("Hotel99"), -1);
}

TEST_F(Bundles, ASilentServerCreepsToNinetyPercentAndTimesOut) {
    Start();
    Serve({});
    OpenPanel();
    // The time limit lies beyond these 385 s: the bar still stands at 90%, and opening the confirm
    // panel and choosing Stay does not end the download.
    Play("wait 385\nexpect 90%\ntap OnClickOpenConfirmPanel\ntap Stay\nuntil DownloadConfirmState 0");
    Play("until DownloadRetryState 8\nexpect took too long");
}

TEST_F(Bundles, OverRealHttpTheServerThatWorkedIsRememberedAcrossARestart) {
    const ServicesProcess services;
    // One refuses the connection, and one sends another bundle's bytes.
    for (const std::string& broken :
         {std::string("http://127.0.0.1:1/refusing"), services.Url() + "/bundles/room1_1.zip?"}) {
        // The running game goes first, then the preferences, so the second round does not begin
        // with the server remembered in the first and the broken one is really tried.
        driver.reset();
        std::filesystem::remove(PathOf("preferences.json"));
        // The second broken address ends in a question mark, so the path added for the file
        // becomes a query and the server sends room1_1.zip instead.
        ReplaceFile(
            PathOf("settings.json"),
            fmt::format(R"({{"servers": {{"bundles": "{}", "bundlesFallback1": "{}/bundlesFallback1"}}}})",
                        broken, services.Url()));
        Start();
        OpenPanel();
        Play("until DownloadRetryState\ntap OnClickRetry\nuntil DownloadCompletedState");
        EXPECT_TRUE(CanReadHotel2());

        // Only the installed copy is removed; the preferences stay. With the earlier requests
        // cleared, the list below holds those of the new run alone, which goes straight to the
        // fallback.
        RemoveFile(PathOf("bundles/hotel2.zip"));
        requests.clear();
        Start();
        OpenPanel();
        Play("until DownloadCompletedState");
        EXPECT_THAT(ServersAsked(), ElementsAre("bundlesFallback1"));
        RemoveFile(PathOf("bundles/hotel2.zip"));
    }
}

TEST_F(Bundles, TheForecastLooksAheadOnceThreeQuartersAreDone) {
    // The small configuration has to be in place before the game boots: house 1 with two rooms,
    // house 2 with one, and a single item in each room.
    beforeBoot = [] {
        Use<Resources>().Overlay("data/DecorateConfig.json", R"([
            {"ID": 1, "Rooms": [{"RoomID": "CH1_ROOM0", "Furniture": [{"ID": "CH1_ROOM0_ITEM0"}]},
                                {"RoomID": "CH1_ROOM1", "Furniture": [{"ID": "CH1_ROOM1_ITEM0"}]}]},
            {"ID": 2, "Rooms": [{"RoomID": "CH2_ROOM0", "Furniture": [{"ID": "CH2_ROOM0_ITEM0"}]}]}])");
    };
    Start();
    PassLevelsBefore({1, 22});
    EXPECT_THAT(Monitor::ForecastLabels(), ElementsAre("Hotel1", "Room1_0"));

    DataController& data = DataController::Instance();
    // Makes the room the current one and gives each of its items a value, which counts as
    // furnished.
    const auto furnish = [&](int house, int room) {
        data.DecoCurrentHouse() = house;
        data.DecoCurrentRoom() = room;
        for (KeyValuePair& item : data.GetInGameDecoHouse(house).GetInGameDecoRoom(room).Furniture)
            item.Value = "0";
    };
    // Moving the next level from 22 to 23 adds Hotel2, and finishing the first room adds both the
    // second room and the first room of house 2.
    PassLevelsBefore({1, 23});
    furnish(1, 0);
    EXPECT_THAT(Monitor::ForecastLabels(), ElementsAre("Hotel1", "Hotel2", "Room1_0", "Room1_1", "Room2_0"));

    // With the levels passed and the last configured room furnished, the list ends at Hotel5 and
    // Room2_0 and names no Hotel6 or Room3_0.
    PassLevelsBefore({5, 99});
    furnish(2, 0);
    EXPECT_THAT(Monitor::ForecastLabels(), ElementsAre("Hotel1", "Hotel2", "Hotel3", "Hotel4", "Hotel5",
                                                       "Room1_0", "Room1_1", "Room2_0"))
        << "and nothing beyond the last";
}

TEST_F(Bundles, TheLobbyPrefetchesPastAFailureAndSharesItsDownloads) {
    Start();
    PassLevelsBefore({2, 39});
    Serve({404});
    SceneController::Instance().LoadMenu();
    // The second call has to come once the prefetch has asked for hotel3.zip. It then joins that
    // download, which is why a single request is counted.
    ASSERT_TRUE(driver->WaitUntil([&] { return !RequestsTo("hotel3.zip").empty(); }));
    const auto shared = Monitor::Instance().DownloadAssetByLabel("Hotel3", false);
    Play("wait 3");
    EXPECT_TRUE(shared->HasSucceeded());
    EXPECT_EQ(RequestsTo("hotel3.zip").size(), 1u);
    // Hotel2 is asked for once, at the first server: a failed prefetch goes on to the next label,
    // not to the fallback servers.
    EXPECT_THAT(ServersAsked(), ElementsAre("bundles"));
    EXPECT_THAT(analytics, Contains(StartsWith("a_failed_download_assets Hotel2=")));
    EXPECT_THAT(analytics, Contains(StartsWith("a_completed_download_assets Hotel3=")));
}

class BundleCatalogue : public EngineTest {};

TEST_F(BundleCatalogue, ASizeThatNoDownloadCanHaveIsRefused) {
    // One size is negative and two exceed what 64 bits hold, about 1.8e19. C++ leaves converting
    // such a floating-point number to an integer undefined, so the constructor must throw before
    // it does.
    for (const char* size : {"-1", "1e20", "2.5e93"}) {
        Use<Resources>().Overlay(
            "data/bundles.json",
            fmt::format(
                R"([{{"label": "Big", "file": "big.zip", "size": {}, "sha256": "", "onDevice": false}}])",
                size));
        EXPECT_THROW(AssetBundles(folder.Path() + "/packed", folder.Path() + "/bundles"), std::range_error)
            << size;
    }
}

}  // namespace
}  // namespace lumen
