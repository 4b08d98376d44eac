/*
 * Checks what the lobby does on arrival from a won level: coins, stars and a heart are paid, the
 * progress bar moves, and a box, a new hotel or a prompt may follow. Win starts a save at the
 * level and then hands that level over as just passed, while a start further on makes the same win
 * a replay. Several checks are made at fixed times into the arrival, so they depend on the pace of
 * its chain.
 */
#include "engine/draw/Particles.h"
#include "lobby/LobbyTest.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/NewHotelPanel.h"
#include "lobby/mainmenu/ProgressBox.h"
#include "rewards/daily/RewardPanel.h"

namespace lumen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

class Payout : public LobbyTest {
protected:
    void Win(LevelKey level) {
        Start({"--progress", level.ToString()});
        ArriveAfterWinning(level);
    }
    static float BarFill() { return FindObject("LevelProgress")->Find("Fill")->Get<Image>().fillAmount; }
    static constexpr const char* takeTheBox = "until RewardPanel 3\nwait 5\ntap OnClickReceiveReward\n";
};

TEST_F(Payout, AWinIsPaidOnceAndSavedAtOnce) {
    Start({"--progress", "1_4"});
    const int coins = Player().Coin(), stars = Player().GetCurrentStar();
    Play("set Heart 2");
    ArriveAfterWinning({1, 4}, 135);
    // Read at the very start of the arrival, the label still names the level that was won; the
    // next number comes later in the chain.
    EXPECT_EQ(TextOf("LobbyState/LevelNumber"), "4");
    Play("wait 2.5");
    EXPECT_EQ(TextOf("LobbyState/LevelNumber"), "5");
    EXPECT_EQ(TextOf("LobbyState/Coins/Amount"), std::to_string(coins + 135));
    EXPECT_FLOAT_EQ(BarFill(), 0.4f);
    // A second arrival without a new win must add nothing; the restart then reads the balance back
    // from the save.
    Arrive();
    Play(fmt::format("restart\nready\nreached 1_5\nhas Heart 3\nhas Coin {}\nhas Star {}", coins + 135,
                     stars + 1));
}

TEST_F(Payout, TheCoinsCountUpToTheBalanceWhileATutorialHoldsTheGame) {
    Start({"--progress", "1_4"});
    const int coins = Player().Coin();
    ArriveAfterWinning({1, 4}, 135);
    // With the game's time stopped the payout has to go on by unscaled time; otherwise the amount
    // would stand still and the arrival would not end.
    SetTimeScale(0);
    Play("wait 2.5");
    EXPECT_EQ(TextOf("LobbyState/Coins/Amount"), std::to_string(coins + 135));
    EXPECT_EQ(FindObject("CoinProp"), nullptr);
    Play("wait 2");
    EXPECT_EQ(FindObject("Arrival"), nullptr);
}

TEST_F(Payout, AReplayLeavesTheBarWhereItWas) {
    Start({"--progress", "1_4"});
    ArriveAfterWinning({1, 2});
    // A save at 1_4 has three levels passed, and winning 1_2 again adds none, so 3/10 gives a fill
    // of 0.3.
    Play("wait 2\nexpect 3/10");
    EXPECT_FLOAT_EQ(BarFill(), 0.3f);
}

TEST_F(Payout, TheTenthLevelFillsTheBarAndBringsTheBox) {
    Win({1, 10});
    EXPECT_THAT(analytics, Contains("tutorial_complete"));
    Play("wait 1.6");
    EXPECT_FLOAT_EQ(BarFill(), 1);
    Play("until RewardPanel 1");
    EXPECT_FLOAT_EQ(BarFill(), 0);
}

TEST_F(Payout, BoxesHoldEveryPrizeOfTheirTableAndNoOther) {
    Start();
    const auto ranges = [](int passedLevels, int skin) {
        std::map<BoostType, std::pair<int, int>> seen;
        for (int i = 0; i < 5000; ++i) {
            const ProgressBox box = ProgressBox::Draw(passedLevels);
            EXPECT_EQ(box.skin, skin);
            const int amount = box.pack.amounts.at(0);
            // try_emplace stores the first amount as both least and most, and returns the entry
            // already there for later draws of the same prize.
            auto& [least, most] =
                seen.try_emplace(BoostType{box.pack.items.at(0)}, amount, amount).first->second;
            least = std::min(least, amount);
            most = std::max(most, amount);
        }
        return seen;
    };
    using enum BoostType;
    // The map is sorted by the enum, so the prizes must be listed in that order. The exact ends of
    // each range are expected, which takes many draws.
    EXPECT_THAT(ranges(25, 1), ElementsAre(Pair(Coin, Pair(150, 249)), Pair(Gem, Pair(2, 2))));
    EXPECT_THAT(ranges(30, 2), ElementsAre(Pair(Magic, Pair(1, 1)), Pair(Candy, Pair(1, 1)),
                                           Pair(Coin, Pair(500, 599)), Pair(Gem, Pair(4, 5))));
}

TEST_F(Payout, TheLastLevelOfAHotelOpensTheNextOnlyOnce) {
    Win({1, 30});
    EXPECT_FALSE(FindObject("SwitchWorld"));
    EXPECT_EQ(Levels().CurrentLevel().Key(), (LevelKey{2, 1}));
    Play(takeTheBox);
    // The box's prizes leave the screen before the new hotel takes it.
    EXPECT_TRUE(FindObjectWithTag(RewardPanel::PRIZE_TAG));
    Play("wait 0.5\nabsent City Lights");
    Play("until NewHotelPanel");
    EXPECT_FALSE(FindObjectWithTag(RewardPanel::PRIZE_TAG));
    Play("expect " + Localize(HotelDataController::Instance().GetHotelDataById(2)->hotelName));
    Play("tap NewHotelPanel.OnClickClose\nwait 0.5\nuntil SwitchWorld 0");
    EXPECT_EQ(Levels().CurrentLevel().Key(), (LevelKey{2, 1}));
    EXPECT_TRUE(Player().Data().HasMarker(10000) && Player().Data().HasMarker(100001));

    // The same win again finds the next hotel open: no box comes and marker 20000 is not set.
    ArriveAfterWinning({1, 30});
    Play("wait 3\ngone RewardPanel 0");
    EXPECT_FALSE(Player().Data().HasMarker(20000));
}

TEST_F(Payout, TheNewHotelsNameComesInLetterByLetterAndThenTheConfettiFlies) {
    Win({1, 30});
    Play(takeTheBox);
    Play("until NewHotelPanel");
    const Object& panel = FindFirst<NewHotelPanel>()->Owner();
    const Text& name = panel.Find("HotelName")->Get<Text>();
    const Particles& confetti = panel.Find("ConfettiLeft")->Get<Particles>();
    // Checked first, since front and back of an empty list are undefined. The first letter shows
    // while the last is still clear; once all are in, the tints are dropped.
    ASSERT_FALSE(name.characterTints.empty());
    EXPECT_GT(name.characterTints.front().a, 0);
    EXPECT_EQ(name.characterTints.back().a, 0);
    EXPECT_FALSE(confetti.IsPlaying());
    Play("wait 2");
    EXPECT_TRUE(name.characterTints.empty());
    EXPECT_TRUE(confetti.IsPlaying());
}

TEST_F(Payout, AnEarlierHotelStaysOnOfferButALockedOneNever) {
    struct Case {
        const char* progress;
        LevelKey played, offered;
    };
    // The last level of the first hotel stays on offer when the save is further into the second,
    // but gives way at 2_1, where the second has only just opened. A level beyond the save falls
    // back to the furthest one.
    for (const Case& test :
         {Case{"2_5", {1, 30}, {1, 30}}, Case{"2_1", {1, 30}, {2, 1}}, Case{"1_5", {2, 3}, {1, 5}}}) {
        Start({"--progress", test.progress});
        Levels().currentLevel = Levels().GetLevelData(test.played.chapter, test.played.id);
        Arrive();
        EXPECT_EQ(Levels().CurrentLevel().Key(), test.offered);
        EXPECT_EQ(TextOf("LobbyState/LevelNumber"), std::to_string(test.offered.id));
    }
}

TEST_F(Payout, TheRatePromptComesUntilThePlayerHasRated) {
    Win({2, 2});
    Play(
        "until RatePanel 2\ntap RatePanel.OnClickRate\nuntil StorePageSheet\ntap "
        "StorePageSheet.OnClickClose");
    Play("gone RatePanel 1");
    // Win starts the game again, so the rating must have been saved to keep the prompt away.
    Win({2, 2});
    Play("wait 2\ngone RatePanel 0");
}

TEST_F(Payout, AWinThatLeadsToLevelFourteenOffersToKeepTheProgressSafe) {
    Win({1, 13});
    Play("until SaveProgressPanel 3\ntap SaveProgressPanel.OnClickClose\ngone SaveProgressPanel 2");
    Win({1, 12});
    Play("wait 3\ngone SaveProgressPanel 0");
}

TEST_F(Payout, ARecommendedUpgradeIsShownOnceBeforeItsLevel) {
    Start({"--progress", "1_20"});
    const LevelData& level = *Levels().GetLastestLevel();
    EXPECT_STREQ(PanelBeforeLevel(level), LobbyPanel::play);
    const LevelData* later = &level;
    std::optional<UpgradeRecommendation> due;
    while (!(due = HotelDataController::Instance().GetUpgradeProgress(later->chapter, later->id))) {
        // The pointer walks through levelsData entry by entry. It is compared before it moves on,
        // so the search fails at the last entry without reading past it.
        ASSERT_NE(later++, &Levels().levelsData.back());
    }
    EXPECT_STREQ(PanelBeforeLevel(*later), LobbyPanel::upgrade);
    // The marker is the item's id plus the recommended level, so item 1010 at level 3 gives 1013.
    Player().Data().AddMarker(due->itemId + due->level);
    EXPECT_STREQ(PanelBeforeLevel(*later), LobbyPanel::play);
}

}  // namespace
}  // namespace lumen
