/*
 * Plays whole rounds between lobby and levels and compares the player's coins, stars, hearts and
 * gems after them. Loop finds its way through the panels by asking the driver which controls can
 * be tapped, so it copes with those that come up in between. Other tests tap at random and look
 * for a lobby left without its menus, and one checks that DeadEnd reports such a lobby.
 */
#include "engine/ui/Canvas.h"
#include "lobby/LobbyTest.h"
#include "lobby/mainmenu/LobbyState.h"

namespace lumen {
namespace {

/// The whole loop, by taps alone.
class Loop : public LobbyTest {
protected:
    bool CanTap(const std::string& handler) { return Play("controls").find(handler) != std::string::npos; }

    /// Takes the first of these ways on that is open, again and again, until the goal holds.
    void TapOnUntil(const std::vector<std::string>& handlers, const std::function<bool()>& goal) {
        // The goal is tested first, so one that holds already costs no tap. Each round waits half
        // a second even if nothing could be tapped, so a way that stays closed fails after 60
        // rounds, about 30 seconds of play.
        for (int tries = 0; !goal(); ++tries) {
            Require(tries < 60, "the way on is closed; there is only " + Play("controls"));
            // The order of the names is their rank: where several are open, the first is tapped.
            const auto open = std::ranges::find_if(handlers, [&](const auto& name) { return CanTap(name); });
            if (open != handlers.end()) Play("tap " + *open);
            Play("wait 0.5");
        }
    }

    void PlayNextLevel() {
        TapOnUntil({"PlayPanelState.OnClickPlay", "UpgradePanelState.OnClickClose", "LobbyState.OnClickPlay"},
                   [] { return SceneController::Instance().IsLoadingScene(); });
        Play("ready");
    }

    void LoseNextLevel() {
        PlayNextLevel();
        // Nobody plays, so the level is lost in this time and comes to the offer of a second
        // chance.
        Play("wait 200");
        TapOnUntil({"SecondChanceState.OnClickClose"}, [&] { return CanTap("LoseState.ClickRetry"); });
    }
};

TEST_F(Loop, AFreshSaveIsPaidForItsFirstSixLevels) {
    Start();
    // The way of the tutorials is played in Tutorials.*; here the first levels are played as any others.
    for (const int seen : {19, 9999990, 9999991, 20}) Player().Data().AddMarker(seen);
    int coins = Player().Coin(), gems = Player().Gem(), stars = 0;
    Play("tap OnClickSplashPlayBtn\nready");
    for (int id = 1; id <= 6; ++id) {
        SCOPED_TRACE(id);
        PlayNextLevel();
        // Entering a level takes one heart of the five, except here for the third; after the win
        // all five are back.
        EXPECT_EQ(Player().Heart(), id == 3 ? 5 : 4);
        ASSERT_EQ(Play("autoplay"), "win\n");
        Play("wait 4\ntap WinState.ClickContinue\nuntil LobbyState\nready\nwait 2.5");
        EXPECT_GT(Levels().totalCoinGain, 0);
        coins += Levels().totalCoinGain;
        stars += Levels().GetLevelData(1, id)->star;
        Play(fmt::format("has Coin {}\nhas Star {}\nhas Heart 5\nreached 1_{}\nexpect {}/10", coins, stars,
                         id + 1, id));

        if (id != 5) {
            Play("gone RewardPanel 0");
            continue;
        }
        Play("until RewardPanel 1\nwait 5\ntap OnClickReceiveReward\ngone RewardPanel");
        // exchange returns the coins counted so far and stores the new balance, so the next level
        // is compared with the box's coins included. The gems need no such step, as one box is
        // opened in the whole test.
        const int boxCoins = Player().Coin() - std::exchange(coins, Player().Coin());
        const int boxGems = Player().Gem() - gems;
        EXPECT_TRUE(boxGems == 0 ? boxCoins >= 150 && boxCoins < 250 : boxGems == 2 && boxCoins == 0);
    }
}

TEST_F(Loop, ALossCostsTheHeartAndLeadsBackToAPanel) {
    Enter("1_5");
    LoseNextLevel();
    Play("tap LoseState.ClickRetry\nuntil PlayPanelState\nexpect Level 5\nhas Heart 4");
    LoseNextLevel();
    Play("tap LoseState.ClickQuit\nuntil UpgradePanelState\nhas Heart 3\nreached 1_5");
}

TEST_F(Loop, RandomTapsNeverLeaveTheLobbyWithoutItsMenus) {
    const auto isAlone = [] {
        const Object* lobby = FindObject("LobbyState");
        // Controls outside any canvas do not count as something that lies over the lobby.
        return lobby && std::ranges::all_of(Driver::Tappables(), [&](const Driver::Tappable& control) {
                   const Canvas* canvas = control.object->FindAbove<Canvas>();
                   return !canvas || &canvas->Owner() == lobby;
               });
    };
    const auto isReady = [&] {
        const auto isShown = [](const Object* group) { return group->ShownAlpha() == 1; };
        return TimeScale() == 1 && std::ranges::all_of(FindObject("LobbyState")->Children(), isShown) &&
               CanTap("LobbyState.OnClickPlay");
    };
    // Longer than the celebration of a finished room.
    constexpr double patience = 20;
    Enter("1_29");
    for (int round = 0; round < 150; ++round) {
        Play("monkey 3");
        // Either something lies over the lobby, or its menus must be back within the patience;
        // until then they may be hidden for a while.
        ASSERT_TRUE(driver->WaitUntil([&] { return !isAlone() || isReady(); }, patience)) << Play("active");
    }
}

TEST_F(Loop, TheMonkeyKnowsALobbyWithoutItsMenusForADeadEnd) {
    Enter("1_29");
    EXPECT_EQ(DeadEnd(), "the lobby's play button is out of reach") << "while it arrives";
    Play("wait 1\ndismiss");
    EXPECT_EQ(DeadEnd(), "");
    LobbyState::HideSideMenus();
    Play("wait 1");
    EXPECT_EQ(DeadEnd(), "the lobby hides its menus with nothing over it");
    LobbyState::ShowSideMenus();
    Play("wait 1");
    EXPECT_EQ(DeadEnd(), "");
}

/// A seed, and where the save stands: a fresh one, or one that has more of the lobby open.
using Start = std::pair<int, std::string>;

class Monkey : public LobbyTest, public testing::WithParamInterface<Start> {};

TEST_P(Monkey, ThreeThousandTapsFromTheLobbyFindNoDeadEnd) {
    const auto& [seed, progress] = GetParam();
    std::vector<std::string> options{"--seed", std::to_string(seed)};
    if (!progress.empty()) options.insert(options.end(), {"--progress", progress});
    // Inside the fixture this name finds the method that starts the game, and not the pair type of
    // the same name above.
    Start(options);
    Play("tap OnClickSplashPlayBtn\nready\nmonkey 3000");
}

// The name of each test comes from the seed alone, so no two entries may share one.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         testing::Values(Start{1, ""}, Start{2, "1_6"}, Start{3, "1_13"}, Start{4, "1_29"},
                                         Start{5, "2_5"}),
                         [](const auto& info) { return fmt::format("seed_{}", info.param.first); });

}  // namespace
}  // namespace lumen
