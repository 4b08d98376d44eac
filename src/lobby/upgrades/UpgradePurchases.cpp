// The upgrade screen's ways to pay: coins to start, and gems or a video to be done sooner.

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/upgrades/NoCoinPanel.h"
#include "lobby/upgrades/UpgradeElement.h"
#include "lobby/upgrades/UpgradePanelState.h"
#include "rewards/offers/ShopPanelState.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

// Seconds.
constexpr float savedByVideo = 1800;
constexpr double rewardDelay = 0.15;
constexpr double doubleTap = 0.5;

}  // namespace

void UpgradePanelState::OpenShop() {
    ShopPanelState::Open();
    Send(KyxMessageType::OnOpenShop);
}

// Each purchase puts the other's button under the finger, so the second of two quick taps must miss it.
Routine UpgradePanelState::HoldButtons() {
    buttons->blocksTaps = false;
    co_await RealSeconds(doubleTap);
    buttons->blocksTaps = true;
}

// Locked, finished and running items stop at IsReady, and an open coin offer blocks a second one.
// Gems are checked before coins, and nothing is taken until both suffice.
void UpgradePanelState::OnClickUpgrade() {
    if (!currentElement || !currentElement->IsReady() || openNoCoinPanel) return;
    DataController& data = DataController::Instance();
    if (data.Gem() < gemPrice) return OpenShop();
    if (data.Coin() < coinPrice) {
        // The panel is remembered because OnUpgradeApplied keeps the selection fixed while it is
        // open.
        openNoCoinPanel = noCoinPanel.Instantiate(*Owner().Parent());
        openNoCoinPanel->InitDisplay(*this);
        return;
    }
    // Both balances are lowered before Upgrade, which saves the data and announces the change.
    data.SetCoin(Utils::Sum(data.Coin(), -1.0 * coinPrice));
    data.SetGem(Utils::Sum(data.Gem(), -1.0 * gemPrice));
    FirebaseServiceController::LogGoldSpend("upgrade", coinPrice);
    Upgrade();
    LogAnalytics("upgrade_finish_click");
}

void UpgradePanelState::Upgrade() {
    PlaySfx(spendClip);
    StartRoutine(HoldButtons());
    currentElement->Upgrade();
    // Redraws the card and details after the element has been stamped; the message that follows
    // updates the balances.
    OnClickElement(currentElement->elementID);
    Send(KyxMessageType::OnDataChange);
}

void UpgradePanelState::OnClickFinish() {
    if (!currentElement || currentElement->waitTime <= 0) return;
    DataController& data = DataController::Instance();
    if (data.Gem() < finishPrice) return OpenShop();
    data.SetGem(Utils::Sum(data.Gem(), -1.0 * finishPrice));
    PlaySfx(spendClip);
    StartRoutine(HoldButtons());
    // Ends the loop in RunTimer, which then applies the level and saves. A second tap finds 0 here
    // and is not charged.
    currentElement->waitTime = 0;
    OnClickElement(currentElement->elementID);
    LogAnalytics("upgrade_finish_click");
}

Routine UpgradePanelState::OnClickWatchAds() {
    // The reward is for this upgrade, whichever is selected by then.
    const Ref<UpgradeElement> element = currentElement;
    Prefs().SetFloat(STOP, 1);
    watchAdsBtn->interactable = false;
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    co_await Seconds(rewardDelay);
    SpeedUp(*element);

    AdsController& ads = AdsController::Instance();
    ads.OnWatchAdsCompleted(adsName);
    // Asked again after the completed video is reported, so the button stays only if another can
    // be offered.
    watchAdsBtn->Owner().SetActive(ads.CanOffer(adsName));
    if (watchAdsBtn->Owner().IsActive()) AdsController::LogOffer(adsName);
    watchAdsBtn->interactable = true;
    Prefs().SetFloat(STOP, 0);
}

void UpgradePanelState::SpeedUp(UpgradeElement& element) {
    // The upgrade may have been applied while the video played; then there is nothing to shorten,
    // and the card is just selected.
    if (const UpgradeItem item = element.Item(); item.IsStamped()) {
        DataController& data = DataController::Instance();
        element.waitTime -= savedByVideo;
        // The stamp moves back by as much as the countdown, or a return from the background would
        // restore the old time. With 2000 seconds left 200 remain; with 900 the countdown drops
        // below zero and RunTimer finishes.
        data.SetItemTimeStamp(item.id, data.GetItemTimeStamp(item.id) - savedByVideo);
        data.SaveData();
    }
    OnClickElement(element.elementID);
}

}  // namespace lumen
