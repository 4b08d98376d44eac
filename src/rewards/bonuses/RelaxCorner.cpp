/*
 * Runs a ladder of prizes, one step for each watched video. FreeRubyVideoRewards owns the day's
 * record, replaces it when it is out of date and hands it to the panel it opens. The panel draws
 * that record once, starts the video and closes at once. When the video has earned its reward, the
 * panel's coroutine looks up FreeRubyVideoRewards, which pays, raises the count and saves. The
 * panel never writes the record. Drawing and paying both take their prize through PrizeOf, so what
 * is shown and what is paid agree.
 */
#include "rewards/bonuses/RelaxCorner.h"

#include "engine/Engine.h"
#include "foundation/Foundation.h"
#include "lobby/mainmenu/LobbyState.h"
#include "rewards/PackTables.h"
#include "rewards/Popups.h"
#include "rewards/daily/RewardPanel.h"
#include "rewards/offers/ShopElement.h"
#include "services/ads/AdsController.h"
#include "services/audio/AudioController.h"

namespace lumen {
namespace {

constexpr const char* ladderResource = "relax_corner_rewards";
// Compared with `>`, so a player whose latest key is exactly {1, 10} has no corner yet.
constexpr LevelKey lastLevelWithoutCorner{1, 10};
constexpr int videosPerDay = 6;
/// From the first prize to the last.
constexpr Vec2 fullBar{910, 24};
constexpr float closeSeconds = 0.2f;
constexpr float afterVideoDelay = 0.1f;
constexpr float payDelay = 0.2f;

constexpr const char* lastSuggestionKey = "LastShowVideoAdsCream";
// In seconds: 4 * 3600 = 14400.
constexpr double suggestionInterval = 14400;

/// Written out in full, so that it is read back exactly.
void StoreSuggestionStamp(double stamp) {
    Prefs().SetString(lastSuggestionKey, fmt::format("{}", stamp));
    Prefs().Save();
}

/// A ladder that is too short repeats its last prize.
const Pack& PrizeOf(const std::vector<Pack>& ladder, size_t video) {
    // With four packs, video 5 gives min(5, 3) = 3, the last pack. For an empty ladder, size() - 1
    // wraps to the largest size_t, so at() throws. The result refers into `ladder`, which must
    // outlive its use.
    return ladder.at(std::min(video, ladder.size() - 1));
}

}  // namespace

void VideoAdsPanelController::Describe(Description& d) {
    BasePanel::Describe(d);
    d.Field("adsName", &VideoAdsPanelController::adsName);
    d.Field("gameObjectsTick", &VideoAdsPanelController::gameObjectsTick);
    d.Field("gameObjectsBox", &VideoAdsPanelController::gameObjectsBox);
    d.Field("gameObjectsNumber", &VideoAdsPanelController::gameObjectsNumber);
    d.Field("prizes", &VideoAdsPanelController::prizes);
    d.Field("imgBar", &VideoAdsPanelController::imgBar);
    d.Field("BtnClaim", &VideoAdsPanelController::BtnClaim);
    d.Field("BtnWait", &VideoAdsPanelController::BtnWait);
    d.Field("txtReset", &VideoAdsPanelController::txtReset);
    d.Field("openClip", &VideoAdsPanelController::openClip);
    d.Handler("OnBtnWatchClick", &VideoAdsPanelController::OnBtnWatchClick);
    d.Handler("OnClickClosePanel", &VideoAdsPanelController::OnClickClosePanel);
    d.Plays({"Appear", "Disappear"});
    d.Shows({"videos_ads_Time_left"});
}

void VideoAdsPanelController::OnStart() {
    Owner().Get<Animator>().Play("Appear");
    PlaySfx(openClip);
    OnShow(PanelType::VideosAdsPanel);
    AdsController::LogOffer(ToLower(adsName));
}

// The record is read here and not kept, so the panel goes on showing the state it was opened with.
void VideoAdsPanelController::SetUpdata(const FreeVideosAdsData& record) {
    BtnClaim->SetActive(record.Count < videosPerDay);
    BtnWait->SetActive(record.Count >= videosPerDay);
    StartRoutine(CountDown());

    const std::vector<Pack> ladder = LoadPacks(ladderResource);
    // The tick list sets the number of rounds. The other three lists are read with at(), so a
    // shorter one throws.
    for (int video = 0; video < std::ssize(gameObjectsTick); ++video) {
        const bool isPaid = video < record.Count;
        gameObjectsTick[video]->SetActive(isPaid);
        gameObjectsBox.at(video)->SetActive(isPaid);
        gameObjectsNumber.at(video)->SetActive(!isPaid);
        prizes.at(video)->ShowPack(PrizeOf(ladder, video));
    }
    // Six prizes have five gaps between them. One paid video gives 910 * 1 / 5 = 182, and five
    // give the full 910. A sixth is capped at 5, so that the bar does not outgrow its frame.
    const int steps = videosPerDay - 1;
    imgBar->size = {fullBar.x * static_cast<float>(std::min(record.Count, steps)) / steps, fullBar.y};
    imgBar->SetActive(record.Count > 0);
}

Routine VideoAdsPanelController::CountDown() {
    for (;;) {
        txtReset->SetText(Localize("videos_ads_Time_left") + " " +
                          ToolHelper::GetTextTime(ToolHelper::GetSecondsLeft(23, 59, 59), false));
        co_await RealSeconds(1);
    }
}

Task<> VideoAdsPanelController::OnBtnWatchClick() {
    LogAnalytics("ads_viewed", {{"source", ToLower(adsName)}});
    LogAnalytics("ads_relax_viewed");
    // The video is started before the panel closes, and its result is awaited afterwards.
    const Task<bool> video = AdsController::Instance().WatchVideo();
    OnClickClosePanel();

    // None of the panel's own fields is read from here on, because the panel may be gone before
    // the video ends. A video without a reward stops here, with nothing paid or counted.
    if (!co_await video) co_return;
    co_await RealSeconds(afterVideoDelay);
    if (auto* corner = FindFirst<FreeRubyVideoRewards>()) corner->OnEarnReward();
}

// Brings back the side menus that OnClickClaim hid. OnHide alone would close the panel without
// doing so.
void VideoAdsPanelController::OnClickClosePanel() {
    LobbyState::ShowSideMenus();
    OnHide();
}

void VideoAdsPanelController::OnHide() {
    BasePanel::OnHide();
    ClosePopup(Owner(), closeSeconds);
}

void FreeRubyVideoRewards::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adsName", &FreeRubyVideoRewards::adsName);
    d.Field("rewardPanelPrefab", &FreeRubyVideoRewards::rewardPanelPrefab);
    d.Field("relaxCornerPrefab", &FreeRubyVideoRewards::relaxCornerPrefab);
}

void FreeRubyVideoRewards::OnStart() {
    // Loaded before the routine starts, since its first pass already tests the record.
    freeVideosAdsData = FreeVideosAdsData::Load();
    StartRoutine(RenewEachDay());
}

// Looks once a second, so the ladder also starts afresh when the day changes while the lobby stays
// open.
Routine FreeRubyVideoRewards::RenewEachDay() {
    for (;;) {
        if (freeVideosAdsData.IsOutOfDate()) {
            freeVideosAdsData = FreeVideosAdsData::MadeNow();
            freeVideosAdsData.Save();
        }
        co_await RealSeconds(1);
    }
}

void FreeRubyVideoRewards::OnClickClaim() const {
    LobbyState::HideSideMenus();
    relaxCornerPrefab.Instantiate().SetUpdata(freeVideosAdsData);
    LogAnalytics("ads_relax_show");
    AdsController::LogOffer(adsName);
}

void FreeRubyVideoRewards::OnEarnReward() {
    StartRoutine(Pay());
}

Routine FreeRubyVideoRewards::Pay() {
    co_await Seconds(payDelay);
    Send(KyxMessageType::OnRelaxProgressChange);
    AdsController::Instance().OnWatchAdsCompleted(adsName);
    // The count before the increment is the index of the prize: with two videos paid, this gives
    // ladder entry 2, the third prize, and the count then becomes 3.
    RewardPanel::Spawn(rewardPanelPrefab, PrizeOf(LoadPacks(ladderResource), freeVideosAdsData.Count));
    ++freeVideosAdsData.Count;
    freeVideosAdsData.lastWatchTimeSpan = Utils::UtcStamp();
    freeVideosAdsData.Save();
}

// Asking has a side effect: a yes stores the present time, so a second call straight after it
// returns false.
bool FreeRubyVideoRewards::CanShowPanel() {
    double last = ParseDouble(Prefs().GetString(lastSuggestionKey, "0")).value_or(0);
    // `last` may be changed in place here. If so, it is stored before it is compared.
    if (Utils::MendCountdownStamp(last)) StoreSuggestionStamp(last);
    const double now = Utils::UtcStamp();
    // A refusal leaves the stored time alone, so a moment without a ready video does not use up
    // the interval.
    if (!AdsController::Instance().IsRewardVideoAdsReady() || now - last < suggestionInterval) return false;
    StoreSuggestionStamp(now);
    return true;
}

bool MenuVideoAdsIcon::IsUnlocked() const {
    return LevelDataController::Instance().LatestKey() > lastLevelWithoutCorner;
}

}  // namespace lumen
