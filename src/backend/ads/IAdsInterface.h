#pragma once

#include "engine/core/Event.h"

namespace lumen::Zenq::Ads {

/// An advertisement adapter that the ad manager drives. A video calls `onUserEarnedReward` before
/// `onAdClosed`, when it pays at all.
class IAdsInterface {
public:
    virtual ~IAdsInterface() = default;
    virtual bool IsVideoRewardAdsReady() = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) = 0;
    virtual void ShowInterstitial(Callback onAdClosed) = 0;
};

}  // namespace lumen::Zenq::Ads
