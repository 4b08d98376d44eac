#include "foundation/Foundation.h"
#include "platform/store/StoreButton.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopPanelState.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

using testing::Contains;
using enum BoostType;

class RewardPanelTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        Play("set Gem 0");
    }

    static void Spawn(const std::vector<PackItem>& items, RewardPanel::Options options = {}) {
        Pack pack;
        for (const auto [type, amount] : items) {
            pack.items.push_back(IdOf(type));
            pack.amounts.push_back(amount);
        }
        RewardPanel::Spawn(panel, pack, std::move(options));
    }
    static int CellsIn(const std::string& row) {
        return std::ssize(FindObject(row)->FindAllBelow<RewardElement>());
    }

    static inline const Template<RewardPanel> panel{"rewards/RewardPanel"};
};

TEST_F(RewardPanelTest, GrantsOnceHoweverThePanelEnds) {
    int gems = 0;
    for (const char* ending : {"until Receive\ntap Receive", "restart\nready", "wait 1\nrestart\nready",
                               "scene Loading", "wait 1\nscene Loading"}) {
        SCOPED_TRACE(ending);
        Spawn({{Gem, 20}});
        Play(ending);
        Play("wait 4");
        if (FindFirst<RewardPanel>()) Play("tap Receive");
        Play("restart\nready");
        EXPECT_EQ(DataController::Instance().Gem(), gems += 20);
    }
}

TEST_F(RewardPanelTest, ASecondTapNeitherGrantsNorClosesAgain) {
    int closes = 0;
    Spawn({{Gem, 20}}, {.onClose = [&] { ++closes; }});
    Play("until Receive");
    for (int tap = 0; tap < 2; ++tap) FindFirst<RewardPanel>()->OnClickReceiveReward();
    Play("wait 3\nhas Gem 20");
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardPanelTest, AVideoDoublesWhatIsShownAndGranted) {
    Play("wait 5");
    Spawn({{Gem, 20}, {Star, 3}, {UnlimitedHeartTime, 2700}}, {.canShowAds = true, .adsName = "x2Lobby"});
    Play("until Receive\nexpect x45m\ntap OnClickWatchAd\nuntil AdSheet/Continue\ntap AdSheet/Continue");
    Play("expect x1.5h\nexpect x6\ntap Receive\nhas Gem 40\nhas Star 6\nhas UnlimitedHeartTime 5400");
    EXPECT_THAT(analytics, Contains("earn_gem source=x2Lobby amount=40"));
}

TEST_F(RewardPanelTest, SplitsFiveItemsIntoRowsAndSkipsThoseWithNoCellOrAmount) {
    Pack pack;
    pack.items = {1000000, 7000000, 2000000, 99000000, -5, 3000000, 9000000, 4000000, 5000000, IdOf(Gem)};
    pack.amounts = {1, 1, 1, 1, 1, 1, 0, 1, 1};
    RewardPanel::Spawn(panel, pack);
    Play("until Receive");
    EXPECT_EQ(CellsIn("Row0"), 2);
    EXPECT_EQ(CellsIn("Row1"), 3);
    Play("tap Receive\nhas Gem 0");
}

class ShopTest : public RewardPanelTest {
protected:
    void SetUp() override {
        RewardPanelTest::SetUp();
        Play("spawn shop/Sub2Canvas");
        ShopPanelState::Open();
        pack = *IAPPackController::Instance().GetPackById("com.velora.lumenstay.gems3");
    }
    static float Spent() { return Prefs().GetFloat(PlayerClassifyController::TOTAL_IAP_SPENDED); }

    Pack pack;
};

TEST_F(ShopTest, OnlyAConfirmedPurchaseIsGrantedAndThePanelAddsNothing) {
    Play("tap gems3/Buy\nexpect nothing is charged\ntap StoreSheet/Cancel\nwait 1\nhas Gem 0");
    EXPECT_EQ(Spent(), 0);
    Play("tap gems3/Buy\ntap StoreSheet/Confirm\nuntil Receive\ntap Receive\nrestart\nready");
    EXPECT_EQ(DataController::Instance().Gem(), pack.amounts[0]);
    EXPECT_EQ(Spent(), pack.price);
    EXPECT_THAT(analytics, Contains(fmt::format("earn_gem source={} amount={}", pack.id, pack.amounts[0])));
}

TEST_F(ShopTest, APurchaseOutlivesItsButton) {
    Play("tap gems3/Buy");
    FindObject("Sub2Canvas")->Destroy();
    Play("tap StoreSheet/Confirm\nuntil Receive\ntap Receive");
    EXPECT_EQ(DataController::Instance().Gem(), pack.amounts[0]);
}

TEST_F(ShopTest, AProductMissingFromTheCatalogueGrantsNothing) {
    FindObject("gems3")->Find("Buy")->Get<StoreButton>().productId = "unheard.of";
    Play("tap gems3/Buy\ntap StoreSheet/Confirm\nwait 1\nhas Gem 0");
    EXPECT_EQ(Logged("unheard.of"), 1);
    EXPECT_EQ(Spent(), 0);
    EXPECT_FALSE(FindFirst<RewardPanel>());
}

TEST_F(ShopTest, EveryButtonSellsAPackOfTheCatalogue) {
    for (const StoreButton* button : FindObject("Sub2Canvas")->FindAllBelow<StoreButton>(true))
        EXPECT_TRUE(IAPPackController::Instance().GetPackById(button->productId)) << button->productId;
}

}  // namespace
}  // namespace lumen
