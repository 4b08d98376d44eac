#include "engine/content/Resources.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "lobby/tutorials/TutorialWidgets.h"
#include "support/GameTest.h"

namespace lumen {
namespace {

/// What a player does when no tutorial points anywhere, the better first: take what is given, close what
/// is in the way, and play.
constexpr const char* ways[] = {"OnClickReceiveReward",
                                "Receive",
                                "OnClickClaim",
                                "HideProgressBar",
                                "OnClickOk",
                                "PlayPanelState.OnClickPlay",
                                "WinState.ClickContinue",
                                "LoseState.ClickRetry",
                                "OnClickClose",
                                "OnClickClosePanel",
                                "OnClickBack",
                                "LobbyState.OnClickPlay"};

/// The later tutorials of the lobby and of the levels, by their markers.
constexpr int laterMarkers[] = {17,      4000000, 5000000, 1000000, 2000000, 3000000,
                                9999900, 9999901, 9999902, 9999910, 9999920, 9999921};

class FirstHalfHour : public GameTest {
protected:
    /// One tap: on what a tutorial lights, on a hint's control, or else the player's own way on. Out of
    /// hearts, the player comes back later.
    void TakeAStep() {
        const auto isTutorial = [](const std::string& label) {
            return label.find("Tutorial") != std::string::npos;
        };
        if (const auto led = Reach(isTutorial)) return Tap(*led);
        for (const TutorialFocus* focus : FindAll<TutorialFocus>()) {
            const auto hinted = Reach([&](const std::string& label) { return label == focus->control; });
            if (focus->control.empty() || !hinted) continue;
            Tap(*hinted);
            // An upgrade takes a while, and the player comes back when it is done.
            if (hinted->ends_with("OnClickUpgrade")) Play("clock 3600\nwait 2");
            return;
        }
        if (Reach([](const std::string& label) { return label == "RefillEnergyState.ClickClose"; })) {
            Tap("RefillEnergyState.ClickClose");
            return void(Play("clock 9000\nwait 3"));
        }
        for (const char* way : ways) {
            const auto label = Reach([&](const std::string& label) {
                return label == way || label.ends_with(std::string(".") + way);
            });
            if (label) return Tap(*label);
        }
    }

    void Tap(const std::string& label) { Play("tap " + label); }

    /// Follows the way until a level is lost or won, and says which.
    bool PlayALevel() {
        for (int step = 0; step < 60; ++step) {
            Play("wait 4");
            if (FindFirst<GameController>() && FindObject("PlayState")) {
                const std::string result = Play("autoplay");
                Play("wait 4");
                return result == "win\n";
            }
            TakeAStep();
        }
        std::string seen;
        for (const Driver::Tappable& control : Driver::Tappables())
            seen += control.object->name + " " + Join(control.handlers, " ") + "\n";
        ADD_FAILURE() << "no level came at " << LevelDataController::Instance().LatestKey().ToString()
                      << ":\n"
                      << seen;
        return false;
    }
};

TEST_F(FirstHalfHour, AFreshSaveMeetsEachTutorialOnceOnTheWayToLevel21) {
    Start();
    Play("tap OnClickSplashPlayBtn\nready");
    const LevelDataController& levels = LevelDataController::Instance();
    for (int level = 0; level < 60 && levels.LatestKey() < LevelKey{1, 21}; ++level) PlayALevel();
    ASSERT_FALSE(levels.LatestKey() < (LevelKey{1, 21}));
    // The hints led to every upgrade that level 20 is balanced for; the last may still be running.
    DataController& data = DataController::Instance();
    const HotelDataController& hotels = HotelDataController::Instance();
    const HotelData& hotel = *hotels.GetHotelDataById(1);
    const auto check = [&](const UpgradableData& row) {
        const int level = data.GetItemLevel(row.id) + (data.GetItemTimeStamp(row.id) > 0);
        EXPECT_GE(level, hotels.GetMachineRecommendLevel(row.id, 1, 20)) << row.id;
    };
    std::ranges::for_each(hotel.rooms, check);
    std::ranges::for_each(hotel.machines, check);
    std::ranges::for_each(hotel.ingredients, check);
    const GameData& save = data.Data();
    for (const int marker : {19, 9999990, 9999991, 20}) EXPECT_TRUE(save.HasMarker(marker)) << marker;
    for (const int marker : laterMarkers) EXPECT_TRUE(save.HasMarker(marker)) << marker;
    EXPECT_EQ(std::ranges::count(analytics, std::string("tutorial_begin")), 1);
    // Each marker was added once.
    std::vector<int> markers = save.tutorialsData;
    std::ranges::sort(markers);
    EXPECT_EQ(std::ranges::adjacent_find(markers), markers.end());
}

}  // namespace
}  // namespace lumen
