#pragma once

#include "engine/scene/Component.h"
#include "services/ads/IAdsInterface.h"

namespace lumen {

/// The adapter for the mediation service.
class IronSourceAdsController : public Component, public IAdsInterface {
public:
    bool IsVideoRewardAdsReady() override;
    void ShowVideoAds(Callback earned, Callback closed) override;
    bool IsInterstitialAdsReady() override;
    void ShowInterstitial() override;

    void LoadInterstitial();
    /// Throws: the service loads its videos by itself.
    [[noreturn]] static void LoadRewardedVideo();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    Routine Initialise();

    /// Of the latest request.
    Callback onUserEarnedReward;
    Callback onAdClosed;
    /// The game time at which it last looked whether an interstitial is loaded.
    double timeStamp = 0;
};

}  // namespace lumen
