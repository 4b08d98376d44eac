#include "backend/ads/ZenqAdsViews.h"

#include <cmath>

#include <fmt/core.h>

#include "backend/ads/AdInhouseController.h"
#include "engine/content/Description.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Image.h"
#include "engine/media/VideoPlayer.h"
#include "engine/scene/Object.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "engine/text/Text.h"

namespace lumen::Zenq {
namespace {

/// The creative's picture, or false when its file is gone or is no picture.
bool ShowPicture(Image& image, const ZenqAdsData& data) {
    const std::string& path = data.GetAdsPath();
    const auto bytes = path.empty() ? std::nullopt : ReadFile(path);
    auto bitmap = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    if (!bitmap) return false;
    image.sprite = Sprite::FromBitmap(std::move(*bitmap));
    return true;
}

void ReportClick(const ZenqAdsData& data) {
    ZenqAds::ActionAds(AdsActionType::Click, data.type, data.id, {}, {});
}

template <class View, class... Values>
void SpawnView(const Template<View>& prefab, Values&&... values) {
    View& view = prefab.Instantiate();
    view.Owner().KeepAcrossScenes();
    view.Init(std::forward<Values>(values)...);
}

}  // namespace

void ZenqAdsIcon::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsImage", &ZenqAdsIcon::adsImage);
    d.Field("iconBackground", &ZenqAdsIcon::iconBackground);
    d.Field("delay", &ZenqAdsIcon::delay);
    d.Handler("OnClickAds", &ZenqAdsIcon::OnClickAds);
}

void ZenqAdsIcon::OnStart() {
    StartRoutine(FetchLater());
}

Routine ZenqAdsIcon::FetchLater() {
    iconBackground->SetActive(false);
    co_await RealSeconds(delay);
    AdInhouseController* controller = AdInhouseController::Instance();
    if (!controller) co_return;
    adsData = controller->GetAdsData(ZenqAdsType::Icon);
    if (!adsData) co_return controller->LoadIconAd();
    controller->OnShowIconAd([this](const ZenqAdsStore::Slot& data) { Open(data); });
}

void ZenqAdsIcon::Open(const ZenqAdsStore::Slot& data) {
    iconBackground->SetActive(data->IsAdsAvaiable() && ShowPicture(*adsImage, *data));
}

void ZenqAdsIcon::OnClickAds() {
    if (!adsData) return;
    ReportClick(*adsData);
    Use<Links>().OpenAdvertised(adsData->urlRedirect);
}

void ZenqFullScreenAds::Describe(Description& d) {
    Component::Describe(d);
    d.Field("closeBtn", &ZenqFullScreenAds::closeBtn);
    d.Field("countDownText", &ZenqFullScreenAds::countDownText);
    d.Field("countDownCircle", &ZenqFullScreenAds::countDownCircle);
    d.Field("waitTime", &ZenqFullScreenAds::waitTime);
    d.Handler("OnClickAds", &ZenqFullScreenAds::OnClickAds);
}

Routine ZenqFullScreenAds::DelayEnableBtn() {
    eslapseTime = 0;
    closeBtn->SetActive(false);
    countDownCircle->Owner().SetActive(true);
    for (; eslapseTime < waitTime; eslapseTime += 1) {
        countDownText->SetText(CountDownText(waitTime - eslapseTime));
        countDownCircle->fillAmount = 1 - eslapseTime / waitTime;
        co_await RealSeconds(1);
    }
    countDownCircle->Owner().SetActive(false);
    closeBtn->SetActive(true);
    OnCountedDown();
}

void ZenqFullScreenAds::OnClickAds() {
    if (!adsData) return;
    ReportClick(*adsData);
    if (AdInhouseController* controller = AdInhouseController::Instance()) controller->OnClickAd(adsData);
}

void ZenqInterstitialAds::Describe(Description& d) {
    ZenqFullScreenAds::Describe(d);
    d.Field("adsImage", &ZenqInterstitialAds::adsImage);
    d.Field("shouldUpdateAdsStatus", &ZenqInterstitialAds::shouldUpdateAdsStatus);
    d.Handler("OnClickClose", &ZenqInterstitialAds::OnClickClose);
}

void ZenqInterstitialAds::Spawn(const Template<ZenqInterstitialAds>& prefab, ZenqAdsStore::Slot adsData,
                                Callback onClose) {
    SpawnView(prefab, std::move(adsData), std::move(onClose));
}

void ZenqInterstitialAds::Init(ZenqAdsStore::Slot data, Callback close) {
    adsData = std::move(data);
    onClose = std::move(close);
}

void ZenqInterstitialAds::OnStart() {
    if (adsData && !ShowPicture(*adsImage, *adsData)) adsImage->Owner().SetActive(false);
    StartRoutine(DelayEnableBtn());
}

/// Whole seconds: 5, 4, 3, 2, 1.
std::string ZenqInterstitialAds::CountDownText(float seconds) const {
    return fmt::format("{}", static_cast<int>(std::floor(seconds)));
}

void ZenqInterstitialAds::OnClickClose() {
    if (AdInhouseController* controller = AdInhouseController::Instance()) controller->OnCLoseAd(adsData);
    Owner().Destroy();
    if (onClose) onClose();
}

void ZenqVideoAds::Describe(Description& d) {
    ZenqFullScreenAds::Describe(d);
    d.Field("videoPlayer", &ZenqVideoAds::videoPlayer);
    d.Field("installBtn", &ZenqVideoAds::installBtn);
    d.Field("width", &ZenqVideoAds::width);
    d.Field("height", &ZenqVideoAds::height);
    d.Handler("OnClickClose", &ZenqVideoAds::OnClickClose);
}

void ZenqVideoAds::Spawn(const Template<ZenqVideoAds>& prefab, ZenqAdsStore::Slot element,
                         Callback onUserEarnedReward, Callback onClose) {
    SpawnView(prefab, std::move(element), std::move(onUserEarnedReward), std::move(onClose));
}

void ZenqVideoAds::Init(ZenqAdsStore::Slot element, Callback reward, Callback close) {
    adsData = std::move(element);
    onUserEarnedReward = std::move(reward);
    onClose = std::move(close);
}

void ZenqVideoAds::OnStart() {
    // A file that is gone, or is no video, shows nothing; the count-down and the reward still come.
    if (adsData && adsData->IsAdsAvaiable()) videoPlayer->Play(adsData->GetAdsPath());
    StartRoutine(DelayEnableBtn());
}

/// The seconds left in their shortest form: 15, or 7.5.
std::string ZenqVideoAds::CountDownText(float seconds) const {
    return fmt::format("{}", seconds);
}

void ZenqVideoAds::OnCountedDown() {
    installBtn->SetActive(true);
    if (onUserEarnedReward) onUserEarnedReward();
}

void ZenqVideoAds::OnClickClose() {
    videoPlayer->Stop();
    Owner().Destroy();
    if (AdInhouseController* controller = AdInhouseController::Instance()) controller->OnCLoseAd(adsData);
    if (onClose) onClose();
}

}  // namespace lumen::Zenq
