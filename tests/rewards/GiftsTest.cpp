#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/bonuses/FreeVideosAdsData.h"
#include "rewards/daily/DailyRewardController.h"
#include "rewards/daily/GiftCodePanel.h"
#include "rewards/offers/OfferControllers.h"
#include "rewards/offers/OfferPopups.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

class GiftsTest : public GameTest {
protected:
    static int Coins() { return DataController::Instance().Coin(); }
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
