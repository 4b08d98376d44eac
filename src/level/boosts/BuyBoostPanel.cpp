/*
 * Runs a popup that trades gems or a watched video for a boost. Init fills in one boost's texts
 * and icon, while OnEnable shows the balance and the prices and decides whether the video offer
 * appears. A purchase and a finished video both end in HandOver, which opens a reward panel whose
 * closing closes this one too. From then on isDone turns further purchases away, and isClosing
 * lets the closing steps run a single time.
 */
#include "level/boosts/BuyBoostPanel.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "level/screens/LevelScreen.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopPanelState.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr double rewardDelay = 0.15;
constexpr float closeTime = 0.25f;

}  // namespace

void BuyBoostPanel::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &BuyBoostPanel::adsName);
    d.Field("prices", &BuyBoostPanel::prices);
    d.Field("priceTexts", &BuyBoostPanel::priceTexts);
    d.Field("boostsSprite", &BuyBoostPanel::boostsSprite);
    d.Field("boostIcon", &BuyBoostPanel::boostIcon);
    d.Field("gemText", &BuyBoostPanel::gemText);
    d.Field("tittle", &BuyBoostPanel::tittle);
    d.Field("description", &BuyBoostPanel::description);
    d.Field("openClip", &BuyBoostPanel::openClip);
    d.Field("spendClip", &BuyBoostPanel::spendClip);
    d.Optional("adsBtn", &BuyBoostPanel::adsBtn);
    d.Field("gemBtn", &BuyBoostPanel::gemBtn);
    d.Field("rewardPanel", &BuyBoostPanel::rewardPanel);
    d.Handler("OnClickBuyBoost", &BuyBoostPanel::OnClickBuyBoost);
    d.Handler("ClickAd", &BuyBoostPanel::ClickAd);
    d.Handler("OnClickShop", &BuyBoostPanel::OnClickShop);
    d.Handler("OnClickClose", &BuyBoostPanel::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void BuyBoostPanel::Init(BoostType type, Callback onCloseCallback) {
    boostType = type;
    onClose = std::move(onCloseCallback);
    const BoostData* boost = BoostDataController::Instance().GetBoostData(type);
    const std::string name = boost ? boost->name : "";
    tittle->SetText(Localize(name));
    description->SetText(Localize(fmt::format("boost_{}", IdOf(type)), name));
    boostIcon->sprite = boostsSprite.at(IconIndexOf(type));
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    LogAnalytics("buy_booster_open", {{std::to_string(IdOf(type)), 1}});
}

void BuyBoostPanel::OnEnable() {
    Subscribe(this, KyxMessageType::OnDataChange);
    ShowGems();
    // Labels and prices pair up by index, and at() throws if there are more labels than prices.
    for (size_t i = 0; i < priceTexts.size(); ++i) priceTexts[i]->SetText(prices.at(i));
    // The video button is optional, so what every layout needs has to come before this return.
    if (!adsBtn) return;
    if (AdsController::Instance().CanOffer(adsName)) {
        AdsController::LogOffer(adsName);
    } else {
        HideVideoOffer();
    }
}

void BuyBoostPanel::OnDisable() {
    Unsubscribe(this);
}

void BuyBoostPanel::ShowGems() const {
    gemText->SetText(DataController::Instance().Gem());
}

// Needs adsBtn to be set: OnEnable checks it first, and ClickAd runs on that button.
void BuyBoostPanel::HideVideoOffer() const {
    adsBtn->Owner().SetActive(false);
    gemBtn->position.x = 0;
}

void BuyBoostPanel::OnClickBuyBoost(int amount) {
    if (isDone) return;
    DataController& save = DataController::Instance();
    // The amount picks a price and is not multiplied by it. With the default prices a single boost
    // costs 30 and any other amount 80, so a player with 100 gems who takes the larger buy keeps
    // 20.
    const int price = prices.at(amount == 1 ? 0 : 1);
    if (save.Gem() < price) {
        ShopPanelState::Open();
    } else {
        save.SetGem(save.Gem() - price);
        FirebaseServiceController::LogGemSpend("buy_item", price);
        PlaySfx(spendClip);
        ShowGems();
        HandOver(amount);
        LogAnalytics("buy_booster_purchase", {{std::to_string(IdOf(boostType)), amount}});
    }
    Send(KyxMessageType::OnOpenShop);
}

Routine BuyBoostPanel::ClickAd() {
    if (isDone) co_return;
    adsBtn->interactable = false;
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    // Counted in real time, because the level may be standing still behind the panel.
    co_await RealSeconds(rewardDelay);
    HideVideoOffer();
    AdsController::Instance().OnWatchAdsCompleted(adsName);
    HandOver(1);
}

void BuyBoostPanel::HandOver(int amount) {
    // Set before the reward panel opens, so that a tap made while it is up cannot buy again.
    isDone = true;
    Pack pack;
    pack.items = {IdOf(boostType)};
    pack.amounts = {amount};
    RewardPanel::Spawn(rewardPanel, pack, {.onClose = Guard([this] { OnClickClose(); })});
}

void BuyBoostPanel::OnClickShop() const {
    ShopPanelState::Open();
}

void BuyBoostPanel::OnClickClose() {
    // Both the close button and the end of the reward panel lead here. The exchange lets the first
    // call through and drops later ones, so onClose runs once.
    if (std::exchange(isClosing, true)) return;
    isDone = true;
    if (onClose) onClose();
    Owner().Get<Animator>().Play("Disappear");
    // The panel lives on for closeTime so that "Disappear" can be seen, and only then lets time
    // run again and destroys itself.
    Tween::Call(*this, closeTime, [this] {
        // The pause screen, or one that has opened meanwhile, keeps the level stopped.
        if (!FindFirst<LevelScreen>()) SetTimeScale(1);
        Owner().Destroy();
    });
}

}  // namespace lumen
