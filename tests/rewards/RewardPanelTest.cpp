#include "foundation/Foundation.h"
#include "platform/store/StoreButton.h"
#include "rewards/daily/PackGrant.h"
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

    static Pack PackOf(const std::vector<PackItem>& items) {
        Pack pack;
        for (const auto [type, amount] : items) {
            pack.items.push_back(IdOf(type));
            pack.amounts.push_back(amount);
        }
        return pack;
    }
    static void Spawn(const std::vector<PackItem>& items, RewardPanel::Options options = {}) {
        RewardPanel::Spawn(panel, PackOf(items), std::move(options));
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

TEST_F(RewardPanelTest, APackIsDescribedItemByItemInThePlayersLanguage) {
    struct Case {
        const char* language;
        std::vector<PackItem> items;
        const char* line;
    };
    const std::vector<PackItem> bundle{{Gem, 150}, {MoveSpeed, 2}, {UnlimitedHeartTime, 3600}};
    const Case cases[] = {
        {"English", {{Gem, 50}}, "50 gems"},
        {"English", {{Coin, 8000}, {Star, 10}, {Heart, 5}}, "8000 coins, 10 stars,\n5 hearts"},
        {"English", bundle, "150 gems, Speedy Shoes ×2,\n1 h of unlimited hearts"},
        {"English",
         {{UnlimitedHeartTime, 5400}, {GoldEarn, 0}, {BoostType{7000000}, 3}},
         "90 min of unlimited hearts"},
        {"Deutsch", bundle, "150 Juwelen, Flitzeschuhe ×2,\n1 Std. unbegrenzte Herzen"},
        {"Japanese", bundle, "ジェム150個、スピードシューズ×2、\nハート無制限1時間"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.line);
        Use<Localization>().SetLanguage(test.language);
        EXPECT_EQ(DescribePack(PackOf(test.items)), test.line);
    }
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

TEST_F(ShopTest, TheStoreSheetSaysWhatIsBoughtInThePlayersLanguageAboveTheId) {
    const auto textOf = [](const char* name) {
        return FindObject("StoreSheet")->Find(name)->Get<Text>().GetText();
    };
    for (const auto& [language, cell, line] : {
             std::tuple{"English", "gems1", "50 gems"},
             std::tuple{"Japanese", "bundle1",
                        "ジェム150個、スピードシューズ×2、\nてきぱきハンド×2、ハート無制限1時間"},
         }) {
        SCOPED_TRACE(language);
        Use<Localization>().SetLanguage(language);
        Play(fmt::format("tap {}/Buy\nuntil StoreSheet", cell));
        EXPECT_EQ(textOf("Product"), line);
        EXPECT_EQ(textOf("Id"), fmt::format("com.velora.lumenstay.{}", cell));
        Play("tap StoreSheet/Cancel\ngone StoreSheet");
    }
}

TEST_F(ShopTest, EveryButtonSaysWhatItSells) {
    // A button is wired when its page is first shown.
    for (const char* page : {"wait 1", "tap ShopPanelState.OnClickMore\nwait 1"}) {
        Play(page);
        for (const StoreButton* button : FindObject("Sub2Canvas")->FindAllBelow<StoreButton>())
            EXPECT_NE(button->describe ? button->describe() : "", "") << button->productId;
    }
}

}  // namespace
}  // namespace lumen
