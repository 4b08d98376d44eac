/*
 * Runs the panel that trades gems, a watched video or a store purchase for hearts. The gem and
 * video paths add hearts and then send OnDataChange, on which this panel, subscribed while
 * enabled, refreshes its buttons; the store path adds unlimited time and sends the same message
 * after a delay. OnUpdate rewrites the countdown every frame as long as hearts are missing. Gems
 * and video lead on to the play panel, and a shortage of gems opens the shop.
 */
#include "lobby/hearts/RefillEnergyState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/hearts/Hearts.h"
#include "lobby/mainmenu/LevelEntry.h"
#include "lobby/mainmenu/LobbyEffect.h"
#include "platform/store/StoreButton.h"
#include "rewards/daily/PackGrant.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr int gemPrice = 30;
constexpr int heartsForGems = 3;
constexpr int unlimitedSeconds = 7200;

/// The stored setting with the UTC stamp of the last video, or 0 once its button is back.
constexpr const char* lastVideoKey = "Eneble_Btn_Ads";
constexpr float videoLockSeconds = 60;

float Now() {
    return static_cast<float>(Utils::UtcStamp());
}

// Looks at the count alone, unlike Hearts::CanRefill, so gems can still buy missing hearts during
// unlimited time.
bool AreHeartsFull() {
    return DataController::Instance().Heart() >= DataController::MAX_ENERGY;
}

// Both callers send OnDataChange themselves once the exchange is recorded. Without a LobbyEffect
// the hearts are still granted, only without the animation.
void GrantHearts(const Object& source, int count) {
    if (LobbyEffect* effect = LobbyEffect::Find()) effect->IncreaseHeartEffect(source.WorldPosition(), count);
    DataController& data = DataController::Instance();
    data.SetHeartQuietly(data.Heart() + count);
}

// Touches nothing of the panel, so it can serve as the late purchase callback too. New time goes
// on top of what is left: 600 seconds become 7800. The sum is made in double, because adding in
// int could overflow.
void GrantUnlimitedHearts() {
    constexpr float propsLand = 0.75f;
    DataController& data = DataController::Instance();
    data.SetUnlimitedHeartDuration(
        Utils::ToInt(static_cast<double>(data.UnlimitedHeartDuration()) + unlimitedSeconds));
    MessageManager::Instance().SendMessageWithDelay({KyxMessageType::OnDataChange}, propsLand);
}

}  // namespace

void RefillEnergyState::Describe(Description& d) {
    PanelState::Describe(d);
    d.Field("adsName", &RefillEnergyState::adsName);
    d.Field("countDownText", &RefillEnergyState::countDownText);
    d.Field("adsBtn", &RefillEnergyState::adsBtn);
    d.Field("gemButton", &RefillEnergyState::gemButton);
    d.Field("adButton", &RefillEnergyState::adButton);
    d.Field("unlimitedButton", &RefillEnergyState::unlimitedButton);
    d.Field("sub2StateMachine", &RefillEnergyState::sub2StateMachine);
    d.Field("refillClip", &RefillEnergyState::refillClip);
    d.Handler("ClickBuyGem", &RefillEnergyState::ClickBuyGem);
    d.Handler("ClickWatchAd", &RefillEnergyState::ClickWatchAd);
    d.Handler("ClickBuyPack", &RefillEnergyState::ClickBuyPack);
    d.Handler("ClickClose", &RefillEnergyState::ClickClose);
    d.Shows({"energy_full", "energy_recovers_in"});
}

void RefillEnergyState::OnCreate() {
    unlimitedButton->onLatePurchase = GrantUnlimitedHearts;
    // The id is copied into the lambda, so describing the product does not reach back into the
    // button.
    unlimitedButton->describe = [id = unlimitedButton->productId] { return DescribeProduct(id); };
    if (const Pack* pack = IAPPackController::Instance().GetPackById(unlimitedButton->productId)) {
        unlimitedButton->SetPrice(pack->price);
    }
}

void RefillEnergyState::OnEnable() {
    Subscribe(this, KyxMessageType::OnDataChange);
    PanelState::OnEnable();
    Refresh();
    LogAnalytics("energy_panel_open");
}

void RefillEnergyState::OnDisable() {
    Unsubscribe(this);
}

void RefillEnergyState::Refresh() const {
    if (!Hearts::CanRefill()) {
        countDownText->SetText(Localize("energy_full"));
    } else if (AdsController::Instance().CanOffer(adsName)) {
        AdsController::LogOffer(adsName);
    }
    // The last heart may come back while the panel is open, and then the gems would buy nothing.
    gemButton->interactable = !AreHeartsFull();

    const bool isVideoFree = Now() - Prefs().GetFloat(lastVideoKey) >= videoLockSeconds;
    adsBtn->SetActive(isVideoFree);
    if (isVideoFree) Prefs().SetFloat(lastVideoKey, 0);
}

void RefillEnergyState::OnUpdate() {
    if (AreHeartsFull()) return;
    constexpr int period = DataController::HEART_REPLENISH_TIME;
    // The clamp keeps the result between 0 and two periods: an overdue heart shows 0, and a clock
    // set back to half a period before the stamp shows one and a half periods.
    const int countDownTimer =
        period - std::clamp(Utils::ToInt(Hearts::SecondsIntoPeriod()), -period, period);
    countDownText->SetText(Localize("energy_recovers_in") + " " + Utils::FormatTimeSecond(countDownTimer));
}

void RefillEnergyState::ClickBuyGem() {
    // Refuses a tap that arrives after the panel has given way, so gems are not spent twice.
    if (!IsRunning()) return;
    if (DataController& data = DataController::Instance(); data.Gem() >= gemPrice) {
        GrantHearts(gemButton->Owner(), heartsForGems);
        if (LobbyEffect* effect = LobbyEffect::Find()) effect->DecreaseGemEffect(gemPrice);
        data.SetGem(data.Gem() - gemPrice);
        FirebaseServiceController::LogGemSpend("energy", gemPrice);
        LogAnalytics("energy_panel_purchase");
        PlaySfx(refillClip);
        ChangeState(LobbyPanel::play);
    } else {
        sub2StateMachine->ChangeState(LobbyPanel::shop);
    }
    Send(KyxMessageType::OnDataChange);
}

// isWatching stays set until the video and any grant delay are over, so a second tap returns at
// once. The stamp is written before the video starts, so one that earns nothing is stamped too.
// The reward is granted even if another panel has taken over; only the change to the play panel
// needs this one running.
Task<> RefillEnergyState::ClickWatchAd() {
    constexpr double grantDelay = 0.15;
    if (std::exchange(isWatching, true)) co_return;
    Prefs().SetFloat(lastVideoKey, Now());
    const bool isRewardEarned = co_await AdsController::Instance().WatchVideo();
    if (isRewardEarned) co_await Seconds(grantDelay);
    isWatching = false;
    if (!isRewardEarned || !IsAlive()) co_return;

    GrantHearts(*adButton, 1);
    AdsController::Instance().OnWatchAdsCompleted(adsName);
    Send(KyxMessageType::OnDataChange);
    PlaySfx(refillClip);
    if (IsRunning()) ChangeState(LobbyPanel::play);
}

void RefillEnergyState::ClickBuyPack() {
    GrantUnlimitedHearts();
    if (LobbyEffect* effect = LobbyEffect::Find())
        effect->UnlimitedHeartEffect(unlimitedButton->Owner().WorldPosition());
    PlaySfx(refillClip);
}

Routine RefillEnergyState::ClickClose() {
    co_await Close(0.25, LobbyPanel::play);
}

}  // namespace lumen
