#include "decoration/DecoController.h"
#include "decoration/NotepadPanel.h"
#include "decoration/NotepadRows.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "lobby/tutorials/TutorialWidgets.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

constexpr LevelKey lastLevel{5, 100};
/// The player closes the game and comes back after so many levels.
constexpr int levelsBetweenRestarts = 25;
/// Taps with no level in between, beyond which the way on is taken to be closed.
constexpr int patience = 150;

/// What a player does when nothing better is at hand, the better first: take what is given, close what is in
/// the way, and play.
constexpr const char* ways[] = {"OnClickDownload",
                                "OnClickComplete",
                                "OnClickReceiveReward",
                                "Receive",
                                "OnClickClaim",
                                "OnBtnConfirmClick",
                                "HideProgressBar",
                                "OnClickOk",
                                "ShowNewApartment",
                                "NewRoomPanel.OnBackClick",
                                "NewHotelPanel.OnClickClose",
                                "SelectHotelState.OnClickPlayBtn",
                                "WinState.ClickContinue",
                                "LoseState.ClickRetry"};
/// And then what closes a panel that is in the way.
constexpr const char* closers[] = {"OnClickClose", "OnClickClosePanel", "OnClickBack", "NotepadPanel.OnHide"};

/// A fresh save, played by taps alone through every hotel and every room, as a player would who buys what the
/// game recommends and furnishes with the stars as they come. The wall clock moves only for hearts and for
/// running upgrades, and the game is closed and opened again now and then.
class WholeCampaign : public GameTest {
protected:
    static DataController& Data() { return DataController::Instance(); }
    static const LevelDataController& Levels() { return LevelDataController::Instance(); }

    static bool IsPassed(LevelKey key) {
        return std::ranges::any_of(Data().Data().levels, [&](const LevelState& level) {
            return level.Key() == key && level.IsPassed();
        });
    }
    static bool IsEveryRoomFurnished() { return DecoController::Instance().GetRoomHasStm2Decor().empty(); }

    static std::optional<std::string> ReachWay(const std::string& way) {
        return Reach([&](const std::string& label) { return label == way || label.ends_with("." + way); });
    }

    /// Whether a finger could reach a control on the object or below it.
    static bool CanReach(const Object& object) {
        return std::ranges::any_of(Driver::Tappables(), [&](const Driver::Tappable& control) {
            for (const Object* at = control.object; at; at = at->Parent()) {
                if (at == &object) return true;
            }
            return false;
        });
    }

    void Tap(const std::string& label) {
        taps.push_back(Levels().LatestKey().ToString() + " " + label);
        if (taps.size() > 40) taps.erase(taps.begin());
        Play("tap " + label);
    }
    void Clock(int seconds, int& jumps) {
        Play(fmt::format("clock {}\nwait 1", seconds));
        ++jumps;
    }

    /// A recommended upgrade that the player can pay for now, shown by its badge.
    static bool IsWorthBuying(const UpgradeElement& element) {
        const LevelData& current = Levels().CurrentLevel();
        const int level = element.Item().Level();
        const int badge = HotelDataController::Instance().GetMachineRecommendLevel(
            element.Item().id, current.chapter, current.id);
        if (!element.IsReady() || level >= badge) return false;
        const UpgradableData& row = element.Item().Row();
        return Data().Coin() >= row.upgradePrices.at(level) && Data().Gem() >= row.upgradeGemPrices.at(level);
    }
    /// Whether the tables hold a recommended upgrade, due by the current level, that the player can pay.
    static bool IsUpgradeDue() {
        const HotelDataController& hotels = HotelDataController::Instance();
        const LevelData* latest = Levels().GetLastestLevel();
        if (!latest || IsPassed(latest->Key())) return false;
        const HotelData& hotel = *hotels.GetHotelDataById(latest->chapter);
        const auto due = [&](const UpgradableData& row) {
            const int level = Data().GetItemLevel(row.id);
            if (Data().GetItemTimeStamp(row.id) > 0) return true;
            if (level >= hotels.GetMachineRecommendLevel(row.id, latest->chapter, latest->id)) return false;
            return level < std::ssize(row.upgradePrices) && Data().Coin() >= row.upgradePrices.at(level) &&
                   Data().Gem() >= row.upgradeGemPrices.at(level);
        };
        return std::ranges::any_of(hotel.rooms, due) || std::ranges::any_of(hotel.machines, due) ||
               std::ranges::any_of(hotel.ingredients, due);
    }

    /// Scrolls the list by drags until the element can be tapped.
    bool Show(const UpgradeElement& element) {
        for (int drag = 0; drag < 8; ++drag) {
            if (CanReach(element.Owner())) return true;
            const std::vector<Driver::Tappable> controls = Driver::Tappables();
            const auto visible = std::ranges::find_if(controls, [](const Driver::Tappable& control) {
                return std::ranges::count(control.handlers, "UpgradeElement.OnClick") > 0;
            });
            if (visible == controls.end()) return false;
            const float distance = drag < 4 ? -300 : 300;
            Play(fmt::format("drag {0} {1} {0} {2}\nwait 0.5", visible->point.x, visible->point.y,
                             visible->point.y + distance));
        }
        return false;
    }

    bool TryTap(const std::string& label) {
        const auto reached = ReachWay(label);
        if (reached) Tap(*reached);
        return reached.has_value();
    }
    static bool IsTutorialUp() {
        return Reach([](const std::string& label) { return label.find("Tutorial") != std::string::npos; })
            .has_value();
    }

    /// On the upgrade screen: buys each recommended upgrade that can be paid, and waits for them.
    void BuyUpgrades() {
        Play("wait 1");
        if (IsTutorialUp()) return;
        bool bought = false;
        for (bool again = true; again;) {
            again = false;
            for (UpgradeElement* element : FindAll<UpgradeElement>()) {
                if (!IsWorthBuying(*element) || !Show(*element)) continue;
                Tap(element->Owner().name);
                Play("wait 0.5");
                if (!ReachWay("UpgradePanelState.OnClickUpgrade")) continue;
                Tap("UpgradePanelState.OnClickUpgrade");
                Play("wait 0.5");
                bought = again = true;
                break;
            }
        }
        float longest = 0;
        for (const UpgradeElement* element : FindAll<UpgradeElement>())
            longest = std::max(longest, element->waitTime);
        if (longest > 0) Clock(static_cast<int>(longest) + 5, waitsForUpgrades);
        // Closing and opening the screen again lets each element count from the clock.
        if (!TryTap("UpgradePanelState.OnClickClose")) return;
        Play("wait 1");
        if ((bought || longest > 0) && TryTap("PlayPanelState.OnClickUpgrade")) Play("wait 2");
        upgradeScreenSeen = true;
    }

    /// In the notepad: buys the first task that the stars pay for, or closes it.
    void Furnish() {
        Play("wait 1");
        for (const ItemTaskController* row : FindAll<ItemTaskController>()) {
            if (!row->IsAffordable() || !CanReach(row->Owner())) continue;
            Tap(row->Owner().name + "/Card");
            ++furniture;
            return;
        }
        starsSeen = Data().GetCurrentStar();
        if (ReachWay("NotepadPanel.OnHide")) Tap("NotepadPanel.OnHide");
    }

    /// One tap on what a tutorial lights, on a chore that is due, or on the player's way on.
    bool TakeAStep() {
        if (const auto led =
                Reach([](const std::string& label) { return label.find("Tutorial") != std::string::npos; }))
            return Tap(*led), true;
        for (const TutorialFocus* focus : FindAll<TutorialFocus>()) {
            const auto hinted = Reach([&](const std::string& label) { return label == focus->control; });
            if (!focus->control.empty() && hinted) return Tap(*hinted), true;
        }
        if (ReachWay("RefillEnergyState.ClickClose")) {
            Tap("RefillEnergyState.ClickClose");
            Clock(5 * 1800, waitsForHearts);
            return true;
        }
        if (FindObject("UpgradePanelState") && ReachWay("UpgradePanelState.OnClickClose")) {
            BuyUpgrades();
            return true;
        }
        if (ReachWay("NotepadPanel.OnHide") && ReachWay("ItemTaskController.OnBtnClick")) {
            Furnish();
            return true;
        }
        for (const char* way : ways) {
            if (const auto label = ReachWay(way)) return Tap(*label), true;
        }
        if (ReachWay("PlayPanelState.OnClickPlay")) {
            if (!upgradeScreenSeen && IsUpgradeDue()) {
                Tap("PlayPanelState.OnClickUpgrade");
            } else {
                Tap("PlayPanelState.OnClickPlay");
            }
            return true;
        }
        for (const char* way : closers) {
            if (const auto label = ReachWay(way)) return Tap(*label), true;
        }
        if (ReachWay("LobbyState.OnClickPlay") && isRestartDue) {
            Play("restart\nready\ntap OnClickSplashPlayBtn\nready");
            isRestartDue = false;
            ++restarts;
            return true;
        }
        if (ReachWay("LobbyState.OnClickPlay")) {
            if (!IsEveryRoomFurnished() && Data().GetCurrentStar() != starsSeen) {
                Tap("LobbyState.OnClickNotepad");
            } else {
                upgradeScreenSeen = false;
                Tap("LobbyState.OnClickPlay");
            }
            return true;
        }
        return false;
    }

    enum class Outcome { won, lost, done };

    /// Taps on until a level is up and plays it, or until there is nothing left to do.
    Outcome PlayALevel() {
        try {
            return TapOnAndPlay();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << " at " << Levels().LatestKey().ToString() << " after\n"
                          << Join(taps, "\n");
            return Outcome::lost;
        }
    }
    Outcome TapOnAndPlay() {
        for (int step = 0; step < patience; ++step) {
            Play("wait 1");
            if (FindFirst<GameController>() && FindObject("PlayState")) {
                played = Levels().CurrentLevel().Key();
                const bool won = Play("autoplay") == "win\n";
                Play("wait 4");
                upgradeScreenSeen = false;
                return won ? Outcome::won : Outcome::lost;
            }
            if (IsPassed(lastLevel) && IsEveryRoomFurnished() && ReachWay("LobbyState.OnClickPlay"))
                return Outcome::done;
            TakeAStep();
        }
        std::string seen;
        for (const Driver::Tappable& control : Driver::Tappables())
            seen += control.object->name + " " + Join(control.handlers, " ") + "\n";
        ADD_FAILURE() << "no level came at " << Levels().LatestKey().ToString() << ":\n"
                      << seen << "after\n"
                      << Join(taps, "\n");
        return Outcome::lost;
    }

    std::vector<std::string> taps;
    int waitsForUpgrades = 0, waitsForHearts = 0, furniture = 0, restarts = 0;
    LevelKey played;
    /// The game is closed in the lobby, since a win counts once its screen has been left.
    bool isRestartDue = false;
    int starsSeen = -1;
    bool upgradeScreenSeen = false;
};

TEST_F(WholeCampaign, AFreshSaveIsPlayedByTapsThroughEveryLevelAndEveryRoom) {
    Start();
    Play("tap OnClickSplashPlayBtn\nready");
    int replays = 0, losses = 0;
    std::set<LevelKey> won;
    std::map<LevelKey, int> lossesAt;
    while (!(IsPassed(lastLevel) && IsEveryRoomFurnished())) {
        const Outcome outcome = PlayALevel();
        if (HasFailure() || outcome == Outcome::done) break;
        // Past the last level no star comes any more.
        if (IsPassed(lastLevel) && Data().GetCurrentStar() == starsSeen) break;
        if (outcome == Outcome::lost) {
            ++losses;
            ASSERT_LT(++lossesAt[played], 12) << "level " << played.ToString() << " is lost again and again";
        } else if (!won.insert(played).second) {
            ++replays;
        } else if (won.size() % levelsBetweenRestarts == 0) {
            isRestartDue = true;
        }
    }
    const HotelDataController& hotels = HotelDataController::Instance();
    size_t levels = 0;
    for (const HotelData& hotel : hotels.hotelsData) levels += Levels().GetTotalHotelLevels(hotel.id);
    EXPECT_EQ(won.size(), levels);
    EXPECT_TRUE(IsPassed(lastLevel));
    EXPECT_TRUE(IsEveryRoomFurnished());

    // Every hotel was left with what its last level is balanced for, bought from the coins that it paid.
    int upgrades = 0;
    for (const HotelData& hotel : hotels.hotelsData) {
        const int last = Levels().GetTotalHotelLevels(hotel.id);
        const auto check = [&](const UpgradableData& row) {
            const int level = Data().GetItemLevel(row.id);
            upgrades += level - 1;
            EXPECT_GE(level, hotels.GetMachineRecommendLevel(row.id, hotel.id, last)) << row.id;
        };
        std::ranges::for_each(hotel.rooms, check);
        std::ranges::for_each(hotel.machines, check);
        std::ranges::for_each(hotel.ingredients, check);
    }
    std::string lost;
    for (const auto& [level, times] : lossesAt) lost += fmt::format(" {}x{}", level.ToString(), times);
    std::cout << fmt::format(
        "{} levels won, {} won again, {} lost:{}; {} restarts, the clock moved {} times for upgrades "
        "and {} for hearts; {} upgrades, {} "
        "pieces of furniture; left: {} coins, {} stars, {} gems\n",
        won.size(), replays, losses, lost, restarts, waitsForUpgrades, waitsForHearts, upgrades, furniture,
        Data().Coin(), Data().GetCurrentStar(), Data().Gem());
}

}  // namespace
}  // namespace lumen
