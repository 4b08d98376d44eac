/*
 * Pays coins or gems for watched videos. Each offer derives from VideoBonus, whose Watch runs a
 * coroutine that awaits the video and then calls the offer's own Pay. Pay decides whether the view
 * is counted, and Give opens a reward panel with a pack of one item. Two controllers listen on the
 * message bus and open the coin and gem popups when the ads controller allows the offer. The
 * starter pack and the lobby button instead sit in the scene and change their own look.
 */
#include "rewards/bonuses/VideoBonuses.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "foundation/widgets/AnimationControllers.h"
#include "rewards/Popups.h"
#include "rewards/daily/RewardPanel.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr float payDelay = 0.15f;
constexpr int freeCoins = 400;
constexpr int freeGems = 4;
constexpr int gemsInFreePack = 10;
constexpr int fewestLobbyGems = 6;
constexpr int mostLobbyGems = 9;

}  // namespace

void VideoBonus::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &VideoBonus::adsName);
    d.Field("rewardPrefab", &VideoBonus::rewardPrefab);
}

void VideoBonus::Watch() {
    // A second tap is ignored until the first run has ended, including its short delay, so one
    // video cannot pay twice.
    if (!watching.IsRunning()) watching = StartRoutine(WatchAndPay());
}

Routine VideoBonus::WatchAndPay() {
    // Ends before Pay, after which Watch can start a new video.
    if (!co_await AdsController::Instance().WatchVideo()) co_return;
    co_await Seconds(payDelay);
    Pay();
}

void VideoBonus::CountView() const {
    AdsController::Instance().OnWatchAdsCompleted(adsName);
}

void VideoBonus::Give(const std::string& packId, BoostType item, int amount, const std::string& source,
                      Callback onClose) const {
    // Items and amounts are parallel lists, here with one entry each.
    RewardPanel::Spawn(rewardPrefab, {.id = packId, .items = {IdOf(item)}, .amounts = {amount}},
                       {.onClose = std::move(onClose), .adsName = source});
}

VideoBonusCanvas::VideoBonusCanvas(const char* placement, BoostType item, int amount)
    : item(item), amount(amount) {
    // Set in the body, because a member of the base class cannot be named in this initializer
    // list.
    adsName = placement;
}

void VideoBonusCanvas::Describe(Description& d) {
    VideoBonus::Describe(d);
    d.Field("openClip", &VideoBonusCanvas::openClip);
    d.Handler("ClickWatchAd", &VideoBonusCanvas::ClickWatchAd);
    d.Handler("OnClickClose", &VideoBonusCanvas::OnClickClose);
    d.Plays({"Appear", "Disappear"});
}

void VideoBonusCanvas::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    AdsController::LogOffer(adsName);
}

// The view is counted first, so that a decision made in the AfterPrize callback sees it. That
// callback runs after the canvas has been told to close, so it must not depend on the canvas.
void VideoBonusCanvas::Pay() {
    CountView();
    Give(adsName, item, amount, adsName, AfterPrize());
    ClosePopup(Owner());
}

void VideoBonusCanvas::OnClickClose() {
    ClosePopup(Owner());
}

FreeCoinsCanvas::FreeCoinsCanvas() : VideoBonusCanvas("free_coin", BoostType::Coin, freeCoins) {}

FreeGemsCanvas::FreeGemsCanvas() : VideoBonusCanvas("free_gem", BoostType::Gem, freeGems) {}

void FreeCoinsController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &FreeCoinsController::adsName);
    d.Field("freeCoinsCanvas", &FreeCoinsController::freeCoinsCanvas);
}

void FreeCoinsController::OnEnable() {
    Subscribe(this, KyxMessageType::OnCloseNoCoinPanel);
}

void FreeCoinsController::OnDisable() {
    Unsubscribe(this);
}

void FreeCoinsController::Handle(const Message&) {
    // The message is not examined, since OnCloseNoCoinPanel is the only type subscribed to.
    if (AdsController::Instance().CanOffer(adsName)) freeCoinsCanvas.Instantiate();
}

void FreeGemsController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &FreeGemsController::adsName);
    d.Field("freeGemsCanvas", &FreeGemsController::freeGemsCanvas);
}

void FreeGemsController::OnEnable() {
    Subscribe(this, KyxMessageType::OnOpenShop, KyxMessageType::OnPurchasedShop, KyxMessageType::OnCloseShop);
}

void FreeGemsController::OnDisable() {
    Unsubscribe(this);
}

void FreeGemsController::Handle(const Message& message) {
    // Read before the next line overwrites isBrowsing. Open then close makes an offer. Open,
    // purchase, close does not, as the purchase has already cleared the flag, and neither does a
    // close without an open.
    const bool leftEmptyHanded = isBrowsing && message.type == KyxMessageType::OnCloseShop;
    isBrowsing = message.type == KyxMessageType::OnOpenShop;
    if (leftEmptyHanded && AdsController::Instance().CanOffer(adsName)) freeGemsCanvas.Instantiate();
}

void FreeGemPack::Describe(Description& d) {
    VideoBonus::Describe(d);
    d.Field("callBack", &FreeGemPack::callBack);
    d.Handler("OnClickAds", &FreeGemPack::OnClickAds);
}

void FreeGemPack::OnStart() {
    Owner().SetActive(Prefs().GetInt(FREE_GEM) == 0);
}

void FreeGemPack::Pay() {
    Owner().SetActive(false);
    // Marked as taken before the gems are given, so OnStart keeps the offer hidden from now on.
    Prefs().SetInt(FREE_GEM, 1);
    // The source is spelled out only to reach the callback parameter behind it.
    Give("free_gem_starter", BoostType::Gem, gemsInFreePack, "default", callBack);
}

void FreeGemLobby::Describe(Description& d) {
    VideoBonus::Describe(d);
    d.Field("countDownText", &FreeGemLobby::countDownText);
    d.Field("boneAnimation", &FreeGemLobby::boneAnimation);
    d.Field("highlight", &FreeGemLobby::highlight);
    d.Handler("OnClickFreeGem", &FreeGemLobby::OnClickFreeGem);
    d.Shows({"free"});
}

void FreeGemLobby::OnEnable() {
    if (AdsController::Instance().CanOffer(adsName)) AdsController::LogOffer(adsName);
    // Refresh skips an animation whose name is already current. Clearing the name makes it play
    // again after the button was disabled.
    boneAnimation->currentAnim.clear();
    Refresh();
    // Comes after Refresh to override it: on a ready offer the highlight appears only with the
    // next refresh, a little over a second later.
    highlight->SetActive(false);
}

void FreeGemLobby::OnUpdate() {
    if (GameTime() - timeStamp > 1) Refresh();
}

void FreeGemLobby::Refresh() {
    // Every refresh restarts the one-second wait in OnUpdate, including those from OnEnable and
    // Pay.
    timeStamp = GameTime();
    AdsController& ads = AdsController::Instance();
    const bool isAdsReady = ads.CanOffer(adsName);
    const int secondsLeft = ads.GetAdsCooldownSecond(adsName);

    Owner().Get<Button>().interactable = isAdsReady;
    highlight->SetActive(isAdsReady);
    // Three cases: ready shows the free label, 2 or more seconds left show the time, and 1 or less
    // shows nothing.
    countDownText->SetText(isAdsReady        ? Localize("free", "FREE")
                           : secondsLeft > 1 ? Utils::FormatTimeSecond(secondsLeft)
                                             : "");
    const std::string animation = isAdsReady ? "on" : "off";
    // Started only on a change, or the animation would begin again at every refresh.
    if (boneAnimation->currentAnim != animation) boneAnimation->PlayAnimation(animation, true);
}

void FreeGemLobby::Pay() {
    CountView();
    // The upper end of the range is exclusive, hence the + 1: Range(6, 10) gives 6, 7, 8 or 9.
    Give("free_gem", BoostType::Gem, Rng().Range(fewestLobbyGems, mostLobbyGems + 1));
    // Shows the new state at once instead of at the next timed refresh.
    Refresh();
}

}  // namespace lumen
