/*
 * Runs the shop as a state of a canvas, from its opening animation to its closing one. While
 * enabled it listens for `OnDataChange` and rewrites the gem count each time. Closing is a routine
 * that waits for the animation before it leaves the state and announces `OnCloseShop`.
 */
#include "rewards/offers/ShopPanelState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double closeTime = 0.35;

}  // namespace

void ShopPanelState::Describe(Description& d) {
    State::Describe(d);
    d.Field("firstPanel", &ShopPanelState::firstPanel);
    d.Field("secondPanel", &ShopPanelState::secondPanel);
    d.Field("openClip", &ShopPanelState::openClip);
    d.Field("gemCount", &ShopPanelState::gemCount);
    d.Handler("OnClickMore", &ShopPanelState::OnClickMore);
    d.Handler("OnClickBack", &ShopPanelState::OnClickBack);
    d.Plays({"Appear", "Disappear"});
}

void ShopPanelState::Open() {
    Ref<Object>(FindObject("Sub2Canvas"))->Get<StateMachine>().ChangeState("ShopPanel");
}

void ShopPanelState::OnEnable() {
    // Closing leaves this flag set, so without the reset the back button would do nothing when the
    // shop is opened again.
    isClosing = false;
    Subscribe(this, KyxMessageType::OnDataChange);
    Owner().Get<Animator>().Play("Appear");
    firstPanel->SetActive(true);
    secondPanel->SetActive(false);
    PlaySfx(openClip);
    ShowGems();
    LogAnalytics("shop_panel_open");
}

void ShopPanelState::OnDisable() {
    Unsubscribe(this);
}

void ShopPanelState::ShowGems() const {
    gemCount->SetText(DataController::Instance().Gem());
}

void ShopPanelState::OnClickMore() {
    firstPanel->SetActive(false);
    secondPanel->SetActive(true);
    LogAnalytics("shop_panel_more");
}

Routine ShopPanelState::OnClickBack() {
    // `exchange` returns the old value: the first click goes on, and a second one during the wait
    // ends here.
    if (std::exchange(isClosing, true)) co_return;
    LobbyState::ShowAllMainMenuUI(false);
    Owner().Get<Animator>().Play("Disappear");
    co_await RealSeconds(closeTime);
    // Left until the wait is over, so that "Disappear" has its 0.35 seconds on screen.
    ChangeState(0);
    Send(KyxMessageType::OnCloseShop);
}

}  // namespace lumen
