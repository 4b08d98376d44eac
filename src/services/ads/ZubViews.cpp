/*
 * Shows one cached creative as a lobby icon, a full-screen image or a full-screen video, and
 * handles the tap on it. The creative is copied into adsData, from which the picture or video, the
 * link and the reports are all taken, so it has to be filled before any of these is used. Spawn
 * passes it to the full-screen views through Init, while the icon picks one itself. Both
 * full-screen views stop game time in OnStart and give back the scale they found when they are
 * closed. A tap raises a flag in the shared base, and the return to the game turns that flag into
 * a report.
 */
#include "services/ads/ZubViews.h"

#include "engine/Engine.h"
#include "engine/draw/Bitmap.h"
#include "engine/media/VideoPlayer.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/store/StorePageSheet.h"

namespace lumen {
namespace {

constexpr LevelKey lastWithoutIcon{1, 6};
constexpr LevelKey defaultGate{1, 20};
constexpr float countDownStep = 1;

/// The creative's picture, or none when its file is missing or is no picture.
std::optional<Sprite> PictureOf(const AdsElement& element) {
    const std::string path = ZubAdsController::CachePath(element);
    const auto bytes = path.empty() ? std::nullopt : ReadFile(path);
    auto bitmap = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
    if (!bitmap) return {};
    return Sprite::FromBitmap(std::move(*bitmap));
}

/// The picture of the campaign's icon, for a creative of any kind.
std::optional<Sprite> IconOf(const AdsElement& element) {
    const auto* campaigns = ZubAdsController::TryInstance();
    if (!campaigns) return {};
    for (const AdsElement& icon : campaigns->GetAdsElementWithType("1")) {
        if (icon.id != element.id) continue;
        // An icon whose file cannot be read does not end the search, since a later one with the
        // same campaign id may still serve.
        if (auto picture = PictureOf(icon)) return picture;
    }
    return {};
}

// Does nothing while there is no controller. A type of "7" is sent as the number 7, and one that
// is not a number as 0.
void Report(const AdsElement& element, int act) {
    if (auto* campaigns = ZubAdsController::TryInstance())
        campaigns->UpdateAdsCampaign(element.id, act, ParseInt(element.type).value_or(0));
}

}  // namespace

void ZubView::Describe(Description& d) {
    Component::Describe(d);
    d.Handler("OnClickAds", &ZubView::OnClickAds);
}

// A campaign's link opens only as an advertised one may: an http, https or market address. Where no program
// takes a store address, as on most desktops, the store's stand-in shows the game instead, and closing it is
// the return to the game.
void ZubView::OnClickAds() {
    shouldUpdateAdsStatus = true;
    StorePageSheet::Open(adsData.targetUrl, IconOf(adsData), Guard([this] { OnApplicationPause(false); }));
}

// Both a resume of the application and the closing of the store sheet lead here. The exchange
// lowers the flag on the first of them, so one tap gives one report. A pause returns before the
// exchange and leaves the flag up for the resume.
void ZubView::OnApplicationPause(bool paused) {
    if (paused || !std::exchange(shouldUpdateAdsStatus, false)) return;
    Report(adsData, 2);
}

void ZubAdsIcon::Describe(Description& d) {
    ZubView::Describe(d);
    d.Field("adsImage", &ZubAdsIcon::adsImage);
}

bool ZubAdsIcon::IsAdsHouseIconUnlocked() {
    return LevelDataController::Instance().LatestKey() > lastWithoutIcon;
}

// "2_5" gives chapter 2 level 5. "2_5_1" has three parts and "2_x" lacks a second number, so both
// give the default gate.
LevelKey ZubAdsIcon::InhouseGate(const std::string& value) {
    const std::vector<std::string> parts = Split(value, '_');
    const auto chapter = parts.size() == 2 ? ParseInt(parts.front()) : std::nullopt;
    const auto level = parts.size() == 2 ? ParseInt(parts.back()) : std::nullopt;
    return chapter && level ? LevelKey{*chapter, *level} : defaultGate;
}

void ZubAdsIcon::OnStart() {
    const auto* campaigns = ZubAdsController::TryInstance();
    const std::vector<AdsElement> icons =
        campaigns ? campaigns->GetAdsElementWithType("1") : std::vector<AdsElement>{};
    const LevelKey latest = LevelDataController::Instance().LatestKey();
    const LevelKey gate = InhouseGate(FirebaseServiceController::Instance().GetAdsInhouseUnlockData());
    // Both level conditions must hold: a remote gate of "1_3" does not bring the icon forward to
    // level 3. Reaching the gate itself is enough, so the default one opens at 1-20.
    if (icons.empty() || !IsAdsHouseIconUnlocked() || latest < gate) return Owner().SetActive(false);

    adsData = icons.at(Rng().Range(0, static_cast<int>(icons.size())));
    const auto picture = PictureOf(adsData);
    // Leaves before the report, so that a creative whose picture cannot be read is not counted as
    // shown.
    if (!picture) return Owner().SetActive(false);
    adsImage->sprite = *picture;
    Report(adsData, 1);
}

void ZubInterstitialAds::Describe(Description& d) {
    ZubView::Describe(d);
    d.Field("adsImage", &ZubInterstitialAds::adsImage);
    d.Handler("OnClickClose", &ZubInterstitialAds::OnClickClose);
}

void ZubInterstitialAds::Spawn(const Template<ZubInterstitialAds>& prefab, const AdsElement& element) {
    prefab.Instantiate().Init(element);
}

void ZubInterstitialAds::OnStart() {
    // Has to be read before time is stopped, or closing would give back 0 and leave the game
    // frozen.
    foundTimeScale = TimeScale();
    SetTimeScale(0);
    if (const auto picture = PictureOf(adsData)) adsImage->sprite = *picture;
}

void ZubInterstitialAds::OnClickClose() {
    Owner().Destroy();
    SetTimeScale(foundTimeScale);
}

void ZubVideoAds::Describe(Description& d) {
    ZubView::Describe(d);
    d.Field("videoPlayer", &ZubVideoAds::videoPlayer);
    d.Field("closeBtn", &ZubVideoAds::closeBtn);
    d.Field("installBtn", &ZubVideoAds::installBtn);
    d.Field("countDownText", &ZubVideoAds::countDownText);
    d.Field("countDownCircle", &ZubVideoAds::countDownCircle);
    d.Field("waitTime", &ZubVideoAds::waitTime);
    d.Handler("OnClickClose", &ZubVideoAds::OnClickClose);
}

void ZubVideoAds::Spawn(const Template<ZubVideoAds>& prefab, const AdsElement& element,
                        Callback onCloseAndReward, Callback onClose) {
    prefab.Instantiate().Init(element, std::move(onCloseAndReward), std::move(onClose));
}

void ZubVideoAds::Init(const AdsElement& element, Callback reward, Callback close) {
    adsData = element;
    onCloseAndReward = std::move(reward);
    onClose = std::move(close);
}

void ZubVideoAds::OnStart() {
    foundTimeScale = TimeScale();
    SetTimeScale(0);
    const std::string path = ZubAdsController::CachePath(adsData);
    if (!path.empty() && FileExists(path)) videoPlayer->Play(path);
    StartRoutine(CountDown());
}

// In real time, since game time stands still beneath it.
Routine ZubVideoAds::CountDown() {
    const float seconds = waitTime;
    // With a waitTime of 7 the text runs from 7 down to 1 and the circle from full to 1/7, one
    // step per real second. The loop leaves eslapseTime at 7, which OnClickClose reads. A waitTime
    // of 0 skips the loop and with it the division.
    for (eslapseTime = 0; eslapseTime < seconds; eslapseTime += countDownStep) {
        countDownText->SetText(static_cast<int>(seconds - eslapseTime));
        countDownCircle->fillAmount = 1 - eslapseTime / seconds;
        co_await RealSeconds(countDownStep);
    }
    countDownCircle->Owner().SetActive(false);
    // The number and the circle's backing go with it, where they share a group.
    countDownText->Owner().SetActive(false);
    if (Object* group = countDownCircle->Owner().Parent(); group && group == countDownText->Owner().Parent())
        group->SetActive(false);
    closeBtn->SetActive(true);
    installBtn->SetActive(true);
}

void ZubVideoAds::OnClickClose() {
    if (!closeBtn->IsActive()) return;
    // After the full count 7 > 6 holds and the reward is paid, while at 6 it would not be. The
    // reward comes before onClose, either callback may be empty, and both run while game time
    // still stands still.
    if (eslapseTime > waitTime - 1 && onCloseAndReward) onCloseAndReward();
    if (onClose) onClose();
    SetTimeScale(foundTimeScale);
    Owner().Destroy();
}

}  // namespace lumen
