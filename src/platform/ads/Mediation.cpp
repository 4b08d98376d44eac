/*
 * Plays the part of an advertisement network with test sheets and reports each stage as an event.
 * Both formats share one `sheet`: while it is set, no rewarded video is available and loading an
 * interstitial fails, and the sheet's callback clears it on closing. An interstitial is loaded
 * first, and showing it uses up the loaded one.
 */
#include "platform/ads/Mediation.h"

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/ads/AdSheet.h"
#include "platform/http/HttpClient.h"

namespace lumen {
namespace {

constexpr float loadSeconds = 0.5f;

AdSheet& OpenSheet() {
    return Template<AdSheet>("platform/AdSheet").Instantiate();
}

}  // namespace

void Mediation::Init(const std::string& appKey) {
    // The setting must read exactly "true"; a JSON true in the player's file is flattened to that
    // same text.
    isInitialised = !appKey.empty() && Use<Settings>().Get("testAdvertisements") == "true";
    onRewardedVideo(IsRewardedVideoAvailable() ? RewardedEvent::Available : RewardedEvent::Unavailable);
}

bool Mediation::IsRewardedVideoAvailable() const {
    return isInitialised && !isPaused && !sheet && Use<HttpClient>().GetReachability() != Reachability::None;
}

void Mediation::ShowRewardedVideo() {
    if (!IsRewardedVideoAvailable()) return onRewardedVideo(RewardedEvent::ShowFailed);
    sheet = OpenSheet();
    sheet->ShowRewarded([this](bool wasWatched) {
        // Cleared before the events go out, so that a listener asking at once for another video is
        // not refused because of this one.
        sheet = nullptr;
        // A video watched to its end sends `Rewarded` and then `Closed`; one closed early sends
        // `Closed` alone.
        if (wasWatched) onRewardedVideo(RewardedEvent::Rewarded);
        onRewardedVideo(RewardedEvent::Closed);
    });
    onRewardedVideo(RewardedEvent::Opened);
    ReportImpression("rewarded_video");
}

Task<> Mediation::LoadInterstitial() {
    co_await RealSeconds(loadSeconds);
    // Checked after the wait, so a connection lost or a sheet opened meanwhile makes the load
    // fail.
    hasInterstitial = IsRewardedVideoAvailable();
    onInterstitial(hasInterstitial ? InterstitialEvent::Ready : InterstitialEvent::LoadFailed);
}

void Mediation::ShowInterstitial() {
    if (!IsInterstitialReady()) return onInterstitial(InterstitialEvent::ShowFailed);
    hasInterstitial = false;
    sheet = OpenSheet();
    // Whether it was watched is ignored, as an interstitial earns no reward.
    sheet->ShowInterstitial([this](bool) {
        sheet = nullptr;
        onInterstitial(InterstitialEvent::Closed);
    });
    onInterstitial(InterstitialEvent::Opened);
    onInterstitial(InterstitialEvent::ShowSucceeded);
    ReportImpression("interstitial");
}

void Mediation::ReportImpression(const std::string& format) const {
    onImpressionData(ImpressionData{"test_network", format, "test_instance", 0.0});
}

}  // namespace lumen
