/*
 * Checks when a rewarded placement or an interstitial may be shown, what a watched video pays, and
 * how the counts survive in ads_data.dat. The fixture's constructor sets the quotas, cool-downs
 * and interstitial conditions in the remote config before a test calls Start. The tests then
 * report watched ads or open ad sheets, move time on, and compare the controller's answers with
 * the file, the log and the analytics.
 */
#include <filesystem>

#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/ads/AdSheet.h"
#include "services/ads/AdsController.h"
#include "services/ads/Nrbf.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class Ads : public GameTest {
protected:
    Ads() {
        // Of two entries with the same name the later one holds: the tests below see heart with a
        // quota of 2 and a cool-down of 120 s, not the quota of 9.
        const std::string rules =
            R"({"adsSettings": [{"adsName": "heart", "adsQuota": 9}, {"adsName": "heart", "adsQuota": 2, "adsCooldown": 120}]})";
        const std::string gate = R"({"level": 3, "winThreshold": 2, "adsCooldown": 100})";
        // The doubled braces are literal ones for fmt::format. Each list repeats one entry seven
        // times, so the values are the same whichever of the seven is picked.
        SetRemoteConfig(fmt::format(
            R"({{"player_classify_data": {{"adsSettingsCollection": [{}], "adsFullConditions": [{}]}}}})",
            Join(std::vector(7, rules), ","), Join(std::vector(7, gate), ",")));
    }

    static AdsController& Door() { return AdsController::Instance(); }
};

TEST_F(Ads, TheFileIsOneNrbfString) {
    // The s suffix makes a std::string of the full length; as a plain literal it would end at the
    // first zero byte.
    const std::string header =
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00"s;
    const std::string json =
        R"({"adsCollection":[{"adsName":"heart","adsCount":2,"adsTimeStamp":826794000.0},)"
        R"({"adsName":"star","adsCount":0,"adsTimeStamp":0.0},{"adsName":"free_gem","adsCount":1,"adsTimeStamp":5.5}]})";
    // 185 is 1 * 128 + 57: the low seven bits come first, with the top bit set.
    ASSERT_EQ(json.size(), 185u);
    const std::string file = header + "\xb9\x01" + json + "\x0b";
    // Reading has to stop at the end of the record, and saving has to drop the tail, since the
    // file is then compared whole.
    ReplaceFile(PathOf("ads_data.dat"), file + "the tail of a longer file");
    Start();
    EXPECT_FALSE(Door().CanShowAds("heart"));
    Door().SaveAdsData();
    EXPECT_EQ(ReadFile(PathOf("ads_data.dat")), file);

    // Each shorter prefix must throw, from the empty string to the one that lacks just the last
    // byte.
    for (size_t length = 0; length < file.size(); ++length)
        EXPECT_ANY_THROW(Nrbf::ReadString(file.substr(0, length)));
    // Each of these length bytes has its top bit set, so the length has no end. The start replaces
    // the file with fresh data: secondChance is in neither planted file.
    ReplaceFile(PathOf("ads_data.dat"), header + "\xff\xff\xff\xff\xff\xff");
    Start();
    EXPECT_TRUE(Door().CanShowAds("heart"));
    EXPECT_THAT(Nrbf::ReadString(ReadFile(PathOf("ads_data.dat")).value()), HasSubstr("secondChance"));
}

TEST_F(Ads, AFailedWriteKeepsTheOldFileAndTheGameGoesOn) {
    Start();
    Door().OnWatchAdsCompleted("heart");
    const std::optional<std::string> before = ReadFile(PathOf("ads_data.dat"));
    // A directory under the name of the temporary file makes the write fail before ads_data.dat
    // itself is touched.
    std::filesystem::create_directory(PathOf("ads_data.dat.writing"));
    Door().OnWatchAdsCompleted("heart");
    EXPECT_EQ(Logged("Could not write"), 1);
    EXPECT_EQ(ReadFile(PathOf("ads_data.dat")), before);
}

TEST_F(Ads, APlacementHasACoolDownAndAQuotaThatReturnsAfterEighteenHours) {
    Start();
    Door().OnWatchAdsCompleted("heart");
    Door().OnWatchAdsCompleted("unknown");
    EXPECT_THAT(analytics, testing::Contains("ads_reward source=heart"));
    EXPECT_TRUE(Door().CanShowAds("unknown"));
    Play("clock 30.5");
    // 120 - 30.5 leaves 89.5 s, reported as 89.
    EXPECT_EQ(Door().GetAdsCooldownSecond("heart"), 89);
    EXPECT_FALSE(Door().CanShowAds("heart"));
    Play("clock 90");
    EXPECT_TRUE(Door().CanShowAds("heart"));
    EXPECT_EQ(Door().GetAdsCooldown("heart"), 1);

    Door().OnWatchAdsCompleted("heart");
    // The second watch uses up the quota of 2, and the restart shows that the count is stored.
    // Eighteen hours are 64800 s: at 64000 the cool-down is long over and the quota alone blocks,
    // and 801 s later it has returned.
    Play("restart\nready\nclock 64000");
    EXPECT_FALSE(Door().CanShowAds("heart") || Door().HasCooldown("heart"));
    Play("clock 801");
    EXPECT_TRUE(Door().CanShowAds("heart"));
    Door().OnDontWatchAds("heart");
    EXPECT_TRUE(Door().HasCooldown("heart"));
}

TEST_F(Ads, AVideoPaysOnlyWhenWatchedAndHoldsGameTime) {
    Start();
    Play("wait 1");
    for (const bool isWatched : {false, true}) {
        const Task<bool> video = Door().WatchVideo();
        // Read once the video is open, so the seconds that Play spends on the sheet must not show
        // up in game time.
        const double before = GameTime();
        Play(isWatched ? "wait 6" : "expect Your reward comes in");
        EXPECT_EQ(GameTime(), before);
        Play("tap AdSheet.OnClickClose");
        EXPECT_EQ(video.Result(), isWatched);
    }
    EXPECT_THAT(analytics,
                testing::Contains(
                    "ad_impression ad_platform=IronSource ad_source=test_network ad_unit_name=test_instance "
                    "ad_format=rewarded_video value=0 currency=USD")
                    .Times(2));
    Play("offline");
    EXPECT_FALSE(Door().WatchVideo().Result());
}

TEST_F(Ads, AnInterstitialNeedsItsLevelItsCountItsCoolDownAndAPlayerWhoHasNotPaid) {
    // Gives the number of the first request that opens a sheet, closing that sheet, or 0 if none
    // does.
    const auto shownAt = [&](int requestCount) {
        for (int request = 1; request <= requestCount; ++request) {
            Door().ShowInterstitial(InterstitialKind::Win);
            if (!FindFirst<AdSheet>()) continue;
            Play("tap AdSheet.OnClickClose");
            return request;
        }
        return 0;
    };
    Start();
    Play("wait 16");
    EXPECT_EQ(shownAt(9), 0);
    // Passing these two reaches the gate's level 3. The third request then shows an ad, so the
    // nine made before did not count towards the threshold of 2.
    for (const int id : {1, 2}) DataController::Instance().GetLevelById(1, id)->level = 1;
    EXPECT_EQ(shownAt(9), 3);
    // After 90 s the cool-down of 100 s still blocks, yet these nine requests do count: at 101 s
    // the very first one shows an ad.
    Play("wait 90");
    EXPECT_EQ(shownAt(9), 0);
    Play("wait 11");
    EXPECT_EQ(shownAt(9), 1);
    Prefs().SetFloat("total_spended", 1);
    Play("wait 101");
    EXPECT_EQ(shownAt(9), 0);
}

}  // namespace
}  // namespace lumen
