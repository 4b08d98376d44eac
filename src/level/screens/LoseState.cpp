/*
 * Shows why play has stopped and then the screen of a lost level. The panel turns the state of the
 * game into a reason number, which picks both its picture and its text. The lose screen reports
 * the defeat as it opens; either button closes it, leaves a code in `totalCoinGain` and loads the
 * menu.
 */
#include "level/screens/LoseState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/guests/CustomerFactory.h"
#include "level/loop/GameController.h"
#include "services/ads/AdsController.h"

namespace lumen {
namespace {

constexpr int timeIsUp = 3;
constexpr int noMoreGuests = 4;

int ReasonForStop() {
    GameController& game = GameController::Instance();
    // The order decides when several reasons hold: if the last guest is completed just as the time
    // runs out, the result is 4, not 3. A violated condition comes last.
    if (CustomerFactory::Instance().totalCompletedCustomer >= game.TotalCustomers()) return noMoreGuests;
    if (game.RemainTime() <= 0) return timeIsUp;
    return game.IsConditionViolate() ? game.violatedId : 0;
}

}  // namespace

void ViolatePanelState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("violateIcon", &ViolatePanelState::violateIcon);
    d.Field("violateSprites", &ViolatePanelState::violateSprites);
    d.Field("description", &ViolatePanelState::description);
    d.Shows({"violate_panel_0", "violate_panel_1", "violate_panel_2", "violate_panel_3", "violate_panel_4"});
}

void ViolatePanelState::OnOpen() {
    const int reason = ReasonForStop();
    // A reason needs an entry here as well as a text key: 3 takes the fourth sprite and
    // "violate_panel_3". `at` throws if the list is too short.
    violateIcon->sprite = violateSprites.at(reason);
    description->SetKey(fmt::format("violate_panel_{}", reason));
    Appear();
}

void LoseState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("conditionSprites", &LoseState::conditionSprites);
    d.Field("conditionIcon", &LoseState::conditionIcon);
    d.Handler("ClickRetry", &LoseState::ClickRetry);
    d.Handler("ClickQuit", &LoseState::ClickQuit);
}

void LoseState::OnOpen() {
    GameController& game = GameController::Instance();
    const bool isViolated = game.IsConditionViolate();
    conditionIcon->Owner().SetActive(isViolated);
    // `violatedId` is used as an index only while a condition is violated; after any other defeat
    // the icon is hidden.
    if (isViolated) conditionIcon->sprite = conditionSprites.at(game.violatedId);
    Appear();
    LogAnalytics("level_lose");
    TrackLevel("lose");
    AdsController::Instance().ShowInterstitial(InterstitialKind::Lose);
}

Routine LoseState::ClickRetry() {
    return Leave(LevelDataController::lostAndRetried);
}

Routine LoseState::ClickQuit() {
    SetTimeScale(1);
    return Leave(LevelDataController::lostAndQuit);
}

Routine LoseState::Leave(int returnCode) {
    // A second tap on either button ends here, so the first answer stands.
    if (!StartClosing()) co_return;
    co_await RealSeconds(closeTime);
    // The field carries a code here, not an amount of coins. It is set before the menu is loaded,
    // so that it is in place for whatever reads it there.
    LevelDataController::Instance().totalCoinGain = returnCode;
    SceneController::Instance().LoadMenu();
}

}  // namespace lumen
