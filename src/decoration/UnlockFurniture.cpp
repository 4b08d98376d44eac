/*
 * Offers a furniture skin for gems or for a rewarded video and reports the outcome through three
 * callbacks. Spawn makes a new panel and passes the callbacks to Show; each way of paying then
 * sets isRewardEarned, which shuts out further payment and closing by hand. The gem path takes the
 * price itself, but neither path records the skin: that is left to the callbacks. Hiding the panel
 * destroys it, so each offer needs a new Spawn.
 */
#include "decoration/UnlockFurniture.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "rewards/offers/ShopPanelState.h"
#include "services/ads/AdsController.h"

namespace lumen {
namespace {

constexpr const char* placement = "unlockfurniture";
constexpr float rewardComesAfter = 0.15f;

}  // namespace

void UnlockFurniture::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("BtnGem", &UnlockFurniture::BtnGem);
    d.Field("BtnADS", &UnlockFurniture::BtnADS);
    d.Field("txtPrice", &UnlockFurniture::txtPrice);
    d.Field("imgPreview", &UnlockFurniture::imgPreview);
    d.Handler("OnBtnRubyClick", &UnlockFurniture::OnBtnRubyClick);
    d.Handler("OnBtnAdsClick", &UnlockFurniture::OnBtnAdsClick);
    d.Handler("OnClickClose", &UnlockFurniture::OnClickClose);
    d.Plays({"Appear"});
}

UnlockFurniture& UnlockFurniture::Spawn(const Template<UnlockFurniture>& panel, Callback onUserUsedGem,
                                        Callback onUserEarnedReward, Callback onAdClosed) {
    UnlockFurniture& copy = panel.Instantiate();
    copy.Show(std::move(onUserUsedGem), std::move(onUserEarnedReward), std::move(onAdClosed));
    return copy;
}

void UnlockFurniture::Show(Callback usedGem, Callback earnedReward, Callback adClosed) {
    OnShow(PanelType::UnlockFurniture);
    onUserUsedGem = std::move(usedGem);
    onUserEarnedReward = std::move(earnedReward);
    onAdClosed = std::move(adClosed);
    Owner().Get<Animator>().Play("Appear");
    txtPrice->SetText(gemPrice);
    BtnGem->SetActive(true);
    // Decided once, on opening: a video that becomes ready later does not bring the button back.
    BtnADS->SetActive(AdsController::Instance().IsRewardVideoAdsReady());
    AdsController::LogOffer(placement);
}

void UnlockFurniture::SetPreview(const Sprite& skin) const {
    imgPreview->sprite = skin;
}

void UnlockFurniture::OnBtnRubyClick() {
    if (isRewardEarned) return;
    DataController& data = DataController::Instance();
    // With 19 gems the shop opens and this panel stays as it is; with exactly 20 the purchase goes
    // through and leaves 0.
    if (data.Gem() < gemPrice) return ShopPanelState::Open();
    // Set before the gems are taken, so that a second tap cannot charge again.
    isRewardEarned = true;
    data.SetGem(data.Gem() - gemPrice);
    Send(KyxMessageType::OnDataChange);
    OnHide();
    if (onUserUsedGem) onUserUsedGem();
}

Routine UnlockFurniture::OnBtnAdsClick() {
    if (isRewardEarned) co_return;
    LogAnalytics("ads_viewed", {{"source", placement}});
    isRewardEarned = co_await AdsController::Instance().WatchVideo();
    if (onAdClosed) onAdClosed();
    // Without a reward the flag is false again, so the player can retry, pay with gems or close
    // the panel.
    if (!isRewardEarned) co_return;
    co_await Seconds(rewardComesAfter);
    if (onUserEarnedReward) onUserEarnedReward();
    // Comes last because it destroys the owner, and the callback above is a member of this panel.
    OnHide();
}

void UnlockFurniture::OnClickClose() {
    // Once the reward is earned, OnBtnAdsClick may still be waiting to deliver it, and it closes
    // the panel itself.
    if (!isRewardEarned) OnHide();
}

void UnlockFurniture::OnHide() {
    BasePanel::OnHide();
    Owner().Destroy();
}

}  // namespace lumen
