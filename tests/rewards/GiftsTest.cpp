#include <filesystem>

#include <fmt/ranges.h>

#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/bonuses/FreeVideosAdsData.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/daily/GiftCodePanel.h"
#include "rewards/daily/PackGrant.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/offers/OfferPopups.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

class GiftsTest : public GameTest {
protected:
    static int Coins() { return DataController::Instance().Coin(); }

    /// The log server grants this whatever the code.
    void GrantEveryCode(const std::string& gift) {
        server = [gift](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (!request.url.ends_with("/api/giftcode/check")) return {};
            return HttpResponse{200, R"({"code": 0, "result": {"gift": {"id": "g", )" + gift + "}}}"};
        };
    }
};

TEST_F(GiftsTest, AClaimedDailyGiftIsGrantedEvenIfTheGameQuitsBeforeItShows) {
    Start({"--progress", "1_25"});
    Play(
        "set Coin 0\ntap OnClickSplashPlayBtn\nready\nuntil DailyRewardController\nwait 1\ntap OnClickClaim");
    Play("restart\nready\ntap OnClickSplashPlayBtn\nready\nwait 1");
    EXPECT_EQ(Coins(), 200);
    EXPECT_FALSE(DailyRewardController::ShouldOpenDailyReward());
    EXPECT_EQ(Prefs().GetInt(DailyRewardController::DAILY_REWARD_PROGRESS), 1);
}

TEST_F(GiftsTest, TheDailyGiftCountsHeartMinutesInEachLanguagesOwnUnit) {
    for (const auto& [language, thirty, sixty] : {std::tuple{"English", "30m", "60m"},
                                                  {"Russian", "30 мин", "60 мин"},
                                                  {"Japanese", "30分", "60分"}}) {
        Start({"--progress", "1_25", "--language", language});
        Play(fmt::format("tap OnClickSplashPlayBtn\nready\nuntil DailyRewardController\nexpect {}\nexpect {}",
                         thirty, sixty));
    }
}

TEST_F(GiftsTest, AGiftCodeIsGrantedThoughThePanelWasClosedWhileTheServerThought) {
    Start({"--progress", "1_4"});
    Play(
        "set Coin 0\ntap OnClickSplashPlayBtn\nready\ntap LobbyState.OnClickSetting\ntap "
        "SettingState.OnClickGiftCode");
    Play("tap TextField\ntype welcome\ntap GiftCodePanel.OnClickRedeem");
    FindFirst<GiftCodePanel>()->OnClickClose();
    Play("gone GiftCodePanel\nuntil Receive\nwait 3.5\ntap Receive\nhas Gem 20\nhas Coin 200");
}

TEST_F(GiftsTest, AGiftTheGameCannotGrantIsRefusedWholeAndSaysSo) {
    Start({"--progress", "1_4"});
    Play("set Coin 0\nset Gem 0\nset Star 0\ntap OnClickSplashPlayBtn\nready\ntap LobbyState.OnClickSetting");
    Play("tap SettingState.OnClickGiftCode");
    const std::string many = fmt::format(R"("items": [{}], "amounts": [{}])",
                                         fmt::join(std::vector(Pack::maxItems + 1, 9000000), ","),
                                         fmt::join(std::vector(Pack::maxItems + 1, 1), ","));
    const std::string refused[] = {
        R"("items": [9000000, 10000000, 12000000, 11000000], "amounts": [10, -2147483648, -1000000, 1000000000])",
        R"("items": [9000000, 10000000], "amounts": [10, 0])",
        R"("items": [10000000], "amounts": [1000001])",
        R"("items": [7000000], "amounts": [1])",
        R"("items": [9000001], "amounts": [1])",
        many,
    };
    for (const std::string& gift : refused) {
        GrantEveryCode(gift);
        Play(
            "tap TextField\ntype code\ntap GiftCodePanel.OnClickRedeem\nexpect cannot give\ntap "
            "GiftCodePanel.OnClickRetry");
    }
    Play(
        "has Coin 0\nhas Gem 0\nhas Star 0\nhas Heart 5\nrestart\nready\nhas Coin 0\nhas Gem 0\nhas Heart 5");

    // The most that may come still does, and a balance at its limit stays there.
    DataController::Instance().AddCollectible(BoostType::Gem, INT_MAX);
    GrantEveryCode(R"("items": [10000000, 9000000], "amounts": [1000000, 7])");
    Play("tap OnClickSplashPlayBtn\nready\ntap LobbyState.OnClickSetting\ntap SettingState.OnClickGiftCode");
    Play(
        "tap TextField\ntype code\ntap GiftCodePanel.OnClickRedeem\ngone GiftCodePanel\nwait 3.5\ntap "
        "Receive");
    Play(fmt::format("has Gem {}\nhas Coin 7", INT_MAX));

    // A table of packs, as a bundle brings, is refused for one pack that could not come as a gift.
    EXPECT_NO_THROW(ParseTable<Packs>(R"({"packs": [{"id": "a", "items": [9000000], "amounts": [5]}]})"));
    EXPECT_ANY_THROW(ParseTable<Packs>(R"({"packs": [{"id": "a", "items": [9000000], "amounts": [-5]}]})"));
}

TEST_F(GiftsTest, APackIsWrittenToTheSaveOnceHoweverManyItemsItHolds) {
    Start();
    // With a folder where the save goes, every write of it fails and says so.
    std::filesystem::remove(PathOf("data.dat"));
    std::filesystem::create_directory(PathOf("data.dat"));
    const char* failedWrite = "data.dat: it is not a file";
    for (const size_t items : {1, 4, 16, 200}) {
        const int before = Logged(failedWrite);
        GrantPack(
            {.items = std::vector<int>(items, IdOf(BoostType::Coin)), .amounts = std::vector<int>(items, 1)},
            "test");
        EXPECT_EQ(Logged(failedWrite) - before, 1) << items << " items";
    }
}

TEST_F(GiftsTest, AnUnreadableRelaxRecordIsANewOne) {
    Start({"--progress", "1_25"});
    Prefs().SetString("FreeVideosAds", "{\"Count\": \"many\"");
    const FreeVideosAdsData record = FreeVideosAdsData::Load();
    EXPECT_EQ(record.Count, 0);
    EXPECT_EQ(record.lastResetTime.Date(), LocalNow().Date());
    Play(
        "tap OnClickSplashPlayBtn\nready\nuntil DailyRewardController\ndismiss\ntap "
        "LobbyState.OnClickRelaxConner");
    Play(
        "tap VideoAdsPanelController.OnBtnWatchClick\nuntil AdSheet/Continue\ntap AdSheet/Continue\nwait "
        "3.5\ntap Receive");
    EXPECT_EQ(FreeVideosAdsData::Load().Count, 1);
}

/// A sale that hides itself at once, because it was bought today, leaves the lobby as its close button does.
TEST_F(GiftsTest, ASaleThatHidesItselfGivesBackTheMenusAndGoesOn) {
    Start({"--progress", "1_6", "--now", "2026-03-17T10:00:00"});
    Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, 5);
    Play("restart\nready\ntap OnClickSplashPlayBtn\nready\nuntil DailySalePack");
    FindFirst<DailySalePack>()->OnClickClaim();
    FindFirst<DailySalePack>()->OnClickClose();
    Play("gone DailySalePack");

    int goneOn = 0;
    // The icon has hidden itself.
    Use<World>().ActiveScene().FindAllBelow<DailySalePackController>(true).at(0)->OnClickPack1(
        [&] { ++goneOn; });
    Play("wait 1");
    EXPECT_EQ(goneOn, 1);
    EXPECT_FALSE(FindFirst<DailySalePack>());
    for (const char* menu : {"Left", "Right"})
        EXPECT_EQ(FindObject(menu)->Get<Animator>().CurrentState(), std::string(menu) + "On");
}

/// A sale whose day ends while it is open closes by itself, and leaves the lobby as its close button does.
TEST_F(GiftsTest, ASaleThatRunsOutWhileOpenGivesBackTheMenusAndGoesOn) {
    Start({"--progress", "1_6", "--now", "2026-03-17T23:59:00"});
    Prefs().SetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED, 5);
    Play("restart\nready\ntap OnClickSplashPlayBtn\nready\nuntil DailySalePack");
    FindFirst<DailySalePack>()->OnClickClose();
    Play("gone DailySalePack");

    int goneOn = 0;
    Use<World>().ActiveScene().FindAllBelow<DailySalePackController>(true).at(0)->OnClickPack1(
        [&] { ++goneOn; });
    Play("until DailySalePack\nwait 30");
    EXPECT_TRUE(FindFirst<DailySalePack>());
    EXPECT_EQ(goneOn, 0);
    Play("gone DailySalePack 60\nwait 1");
    EXPECT_EQ(goneOn, 1);
    for (const char* menu : {"Left", "Right"})
        EXPECT_EQ(FindObject(menu)->Get<Animator>().CurrentState(), std::string(menu) + "On");
}

}  // namespace
}  // namespace lumen
