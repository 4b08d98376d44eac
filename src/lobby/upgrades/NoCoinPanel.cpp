/*
 * Shows how many coins the selected upgrade still lacks and what they cost in gems, and takes that
 * payment. InitDisplay has to run first, as it stores the screen that the prices come from.
 * OnUpdate then recounts until the held coins reach the price, and closes the panel. Each way out
 * goes through Disappear, whose isClosing makes later taps and updates return at once.
 */
#include "lobby/upgrades/NoCoinPanel.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr int coinsPerGem = 100;
constexpr float closing = 0.25f;

}  // namespace

void NoCoinPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("coinNeedText", &NoCoinPanel::coinNeedText);
    d.Field("coinRealText", &NoCoinPanel::coinRealText);
    d.Field("gemText", &NoCoinPanel::gemText);
    d.Field("openClip", &NoCoinPanel::openClip);
    d.Handler("OnClickPurchase", &NoCoinPanel::OnClickPurchase);
    d.Handler("OnClickClose", &NoCoinPanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void NoCoinPanel::InitDisplay(UpgradePanelState& screen) {
    upgradePanel = screen;
    ShowAmounts();
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    LogAnalytics("upgrade_not_enough_coin");
}

// Rounds up, so that a started hundred costs a whole gem: a lack of 100 gives 99 / 100 + 1 = 1, a
// lack of 101 gives 2. It relies on the coinLack that ShowAmounts stored last.
int NoCoinPanel::GemsForCoins() const {
    return (coinLack - 1) / coinsPerGem + 1;
}

void NoCoinPanel::ShowAmounts() {
    const int held = DataController::Instance().Coin();
    coinLack = Utils::Sum(upgradePanel->CoinPrice(), -1.0 * held);
    coinNeedText->SetText(coinLack);
    coinRealText->SetText(held);
    gemText->SetText(GemsForCoins());
}

// The shop opens over this panel, and the player may come back from it with more coins.
void NoCoinPanel::OnUpdate() {
    if (isClosing || !upgradePanel) return;
    if (DataController::Instance().Coin() < upgradePanel->CoinPrice()) return ShowAmounts();
    Disappear();
    Owner().DestroyAfter(closing);
}

void NoCoinPanel::Disappear() {
    isClosing = true;
    Owner().Get<Animator>().Play("Disappear");
}

Routine NoCoinPanel::OnClickPurchase() {
    if (isClosing) co_return;
    DataController& data = DataController::Instance();
    const int gems = GemsForCoins();
    const int coins = data.Coin();
    const int price = Utils::Sum(gems, upgradePanel->GemPrice());
    if (data.Gem() < price) {
        UpgradePanelState::OpenShop();
        co_return;
    }
    Disappear();
    if (LobbyEffect* effect = LobbyEffect::Find()) {
        effect->DecreaseGemEffect(gems);
        effect->DecreaseCoinEffect(coins);
    }
    data.SetGem(Utils::Sum(data.Gem(), -1.0 * price));
    // Gems stand in only for the lack, so the held coins go as well: at a price of 500 with 320
    // held, 2 gems cover the missing 180 and the 320 drop to 0.
    data.SetCoin(0);
    FirebaseServiceController::LogGoldSpend("upgrade", coins);
    FirebaseServiceController::LogGemSpend("upgrade", gems);
    upgradePanel->Upgrade();

    co_await RealSeconds(closing);
    Owner().Destroy();
    LogAnalytics("upgrade_by_gem");
}

void NoCoinPanel::OnClickClose() {
    if (isClosing) return;
    Disappear();
    // Not sent after a purchase, nor when OnUpdate closes the panel.
    Send(KyxMessageType::OnCloseNoCoinPanel);
    Owner().DestroyAfter(closing);
}

}  // namespace lumen
