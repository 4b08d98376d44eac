/*
 * Shows the offer to play on after a reached limit or a broken condition, and carries out the
 * player's choice. OnOpen picks the texts and pictures by the cause and settles whether this offer
 * is free; GetRetryCost uses that flag both for the price shown and for the charge. Buying and a
 * watched video meet in ActiveSecondChance, which helps the level along and lets play go on, while
 * closing reports the refusal to GameController. Until the screen is disabled, each OnDataChange
 * message brings the gem count up to date.
 */
#include "level/screens/SecondChanceState.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/loop/GameController.h"
#include "level/screens/PlayState.h"
#include "lobby/tutorials/TutorialProxies.h"
#include "rewards/offers/ShopPanelState.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

struct Extension {
    int guests;
    int seconds;
};
// The free offer gets this larger extension too, because it also goes through OnClickBuy.
constexpr Extension forGems{3, 60};
constexpr Extension forVideo{1, 20};
constexpr double rewardDelay = 0.15;

// The retry count is sent as the parameter's name, with 1 as its value: a count of 2 goes out as
// "2" = 1.
void LogWithRetryCount(const std::string& event) {
    LogAnalytics(event, {{std::to_string(GameController::Instance().retryCount), 1}});
}

}  // namespace

void SecondChanceState::Describe(Description& d) {
    LevelScreen::Describe(d);
    d.Field("description", &SecondChanceState::description);
    d.Optional("adsDescription", &SecondChanceState::adsDescription);
    d.Field("gemText", &SecondChanceState::gemText);
    d.Field("gemCostText", &SecondChanceState::gemCostText);
    d.Field("priceDisplay", &SecondChanceState::priceDisplay);
    d.Field("freeLabel", &SecondChanceState::freeLabel);
    d.Field("tutorial", &SecondChanceState::tutorial);
    d.Optional("videoRewardBtn", &SecondChanceState::videoRewardBtn);
    d.Field("items", &SecondChanceState::items);
    d.Field("grantClip", &SecondChanceState::grantClip);
    d.Handler("OnClickBuy", &SecondChanceState::OnClickBuy);
    d.Handler("OnClickWatchAds", &SecondChanceState::OnClickWatchAds);
    d.Handler("OnClickClose", &SecondChanceState::OnClickClose);
    d.Handler("OnClickShop", &SecondChanceState::OnClickShop);
    d.Shows({"sc_limit_des", "sc_limit_des_ads", "sc_violate_des", "sc_violate_des_ads"});
}

bool SecondChanceState::ShouldShowSecondChanceWithVideo() {
    return AdsController::Instance().CanOffer(adsName) &&
           DataController::Instance().Data().HasMarker(freeOfferMarker);
}

int SecondChanceState::GetRetryCost() const {
    // A free offer comes before either price, and a reached limit before a broken condition: when
    // both hold, the price is 50.
    return shouldFreeSecondChance ? 0 : GameController::Instance().LimitReach() ? GEM_LIMIT : GEM_VIOLATE;
}

void SecondChanceState::OnOpen() {
    const bool isLimit = GameController::Instance().LimitReach();
    description->SetKey(isLimit ? "sc_limit_des" : "sc_violate_des");
    if (adsDescription) adsDescription->SetKey(isLimit ? "sc_limit_des_ads" : "sc_violate_des_ads");
    items.at(0)->SetActive(isLimit);
    items.at(1)->SetActive(!isLimit);

    // Has to run before AddMarker. On the first offer ever the marker is still missing, so no
    // video offer is logged; with the marker already added, one could be.
    if (ShouldShowSecondChanceWithVideo()) AdsController::LogOffer(adsName);
    shouldFreeSecondChance = DataController::Instance().Data().AddMarker(freeOfferMarker);
    if (shouldFreeSecondChance) {
        // Saved at once, so that leaving the game during the free offer does not bring another
        // one.
        DataController::Instance().SaveData();
        if (tutorial) tutorialShown = &tutorial.Instantiate().Owner();
    }
    priceDisplay->SetActive(!shouldFreeSecondChance);
    freeLabel->SetActive(shouldFreeSecondChance);
    gemCostText->SetText(GetRetryCost());
    ShowGems();

    Appear();
    LogWithRetryCount("continues_show");
    Subscribe(this, KyxMessageType::OnDataChange);
}

void SecondChanceState::OnDisable() {
    Unsubscribe(this);
    EndTutorial();
}

void SecondChanceState::EndTutorial() {
    // Both ways out end the tutorial and OnDisable does so again; the cleared reference makes the
    // repeat harmless.
    if (tutorialShown) tutorialShown->SetActive(false);
    tutorialShown = nullptr;
}

void SecondChanceState::ShowGems() const {
    gemText->SetText(DataController::Instance().Gem());
}

void SecondChanceState::OnClickBuy() {
    // Tested before the gems are taken, because the StartClosing in ActiveSecondChance comes after
    // the charge and would stop only the reward.
    if (IsClosing()) return;
    DataController& save = DataController::Instance();
    const int price = GetRetryCost();
    // A free offer has price 0, so it passes even with no gems, takes nothing and logs no
    // spending.
    if (save.Gem() < price) return ShopPanelState::Open();
    save.SetGem(save.Gem() - price);
    if (price > 0) FirebaseServiceController::LogGemSpend("retry", price);
    StartRoutine(ActiveSecondChance(false));
    LogWithRetryCount("continues_gem");
}

Routine SecondChanceState::OnClickWatchAds() {
    if (IsClosing()) co_return;
    // Switched off before the wait, so that more clicks cannot ask for a second video meanwhile.
    videoRewardBtn->interactable = false;
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    co_await RealSeconds(rewardDelay);
    AdsController::Instance().OnWatchAdsCompleted(adsName);
    co_await ActiveSecondChance(true);
}

Routine SecondChanceState::ActiveSecondChance(bool isAdsReward) {
    // The screen may have begun to close while a video ran, so the right to close is asked for
    // here and not by the callers.
    if (!StartClosing()) co_return;
    EndTutorial();
    GameController& game = GameController::Instance();
    if (game.LimitReach()) {
        const Extension extension = isAdsReward ? forVideo : forGems;
        game.AddCustomerAndTime(extension.guests, extension.seconds);
    }
    // Not an else: a level can have reached a limit and broken a condition, and then gets both
    // kinds of help.
    if (game.IsConditionViolate()) {
        // The items' effects come with gems or the free offer, not with a video, and each still
        // needs its item in stock.
        if (const PlayState* play = FindFirst<PlayState>(); play && !isAdsReward) {
            play->OnClickMagicBtn();
            play->OnClickCandyBtn();
        }
        game.SecondChance();
    }
    PlaySfx(grantClip);
    co_await RealSeconds(closeTime);
    Send(KyxMessageType::OnGamePlay);
    ChangeState(0);
}

Routine SecondChanceState::OnClickClose() {
    if (!StartClosing()) co_return;
    EndTutorial();
    co_await RealSeconds(closeTime);
    GameController::Instance().OnPlayerCloseSecondChancePanel();
    ChangeState(0);
}

void SecondChanceState::OnClickShop() const {
    ShopPanelState::Open();
}

}  // namespace lumen
