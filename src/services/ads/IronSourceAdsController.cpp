/*
 * Connects the mediation service to the advertisement interface. Ready checks and shows are passed
 * straight to the service, and its events come back as the stored callbacks or as a request for
 * another interstitial. OnStart subscribes to impressions first, and Initialise starts the service
 * half a second later.
 */
#include "services/ads/IronSourceAdsController.h"

#include "engine/Application.h"
#include "foundation/data/LevelDataController.h"
#include "foundation/data/SmallTables.h"
#include "platform/Settings.h"
#include "platform/ads/Mediation.h"
#include "services/ads/ImpressionTracking.h"

namespace lumen {
namespace {

constexpr double initialiseDelay = 0.5;
constexpr double reloadInterval = 15;

std::string LatestLevel() {
    return LevelDataController::Instance().LatestKey().ToString();
}

std::string PlayerClass() {
    return std::to_string(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
}

}  // namespace

void IronSourceAdsController::OnStart() {
    Use<Mediation>().onImpressionData.Add(*this, [](const std::optional<ImpressionData>& data) {
        // The group and subgroup getters are left out, so the Zenq report carries empty strings
        // for them.
        IronsourceImpressionTracking::LogImpression(
            data, {.getTargetLevel = LatestLevel, .getUserType = PlayerClass});
    });
    StartRoutine(Initialise());
}

Routine IronSourceAdsController::Initialise() {
    co_await Seconds(initialiseDelay);
    Mediation& service = Use<Mediation>();
    service.Init(Use<Settings>().Get("keys.mediation"));
    // Events other than the reward and the close give an empty callback and are ignored. The
    // stored callbacks stay in place after they run, until the next ShowVideoAds replaces them.
    service.onRewardedVideo.Add(*this, [this](Mediation::RewardedEvent event) {
        // A copy, since the action may ask for the next video.
        const Callback action = event == Mediation::RewardedEvent::Rewarded ? onUserEarnedReward
                                : event == Mediation::RewardedEvent::Closed ? onAdClosed
                                                                            : Callback();
        if (action) action();
    });
    service.onInterstitial.Add(*this, [this](Mediation::InterstitialEvent event) {
        // A finished or failed show asks for the next interstitial at once, without waiting for
        // the check in OnUpdate.
        if (event == Mediation::InterstitialEvent::ShowFailed ||
            event == Mediation::InterstitialEvent::Closed)
            LoadInterstitial();
    });
}

void IronSourceAdsController::OnUpdate() {
    // The first load comes from here too, since Initialise asks for none: timeStamp starts at 0,
    // so the first look is made once game time has passed 15 seconds. Later looks pick up a load
    // that did not succeed.
    if (GameTime() - timeStamp <= reloadInterval) return;
    timeStamp = GameTime();
    if (!IsInterstitialAdsReady()) LoadInterstitial();
}

void IronSourceAdsController::OnApplicationPause(bool paused) {
    Use<Mediation>().OnApplicationPause(paused);
}

bool IronSourceAdsController::IsVideoRewardAdsReady() {
    return Use<Mediation>().IsRewardedVideoAvailable();
}

void IronSourceAdsController::ShowVideoAds(Callback earned, Callback closed) {
    // Both callbacks are stored before the show starts, so that an event raised during the call
    // already finds them.
    onUserEarnedReward = std::move(earned);
    onAdClosed = std::move(closed);
    Use<Mediation>().ShowRewardedVideo();
}

bool IronSourceAdsController::IsInterstitialAdsReady() {
    return Use<Mediation>().IsInterstitialReady();
}

void IronSourceAdsController::ShowInterstitial() {
    Use<Mediation>().ShowInterstitial();
}

void IronSourceAdsController::LoadInterstitial() {
    Use<Mediation>().LoadInterstitial();
}

void IronSourceAdsController::LoadRewardedVideo() {
    throw std::logic_error("loading a rewarded video is not implemented");
}

}  // namespace lumen
