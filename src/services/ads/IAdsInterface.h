#pragma once

#include "engine/core/Event.h"

namespace lumen {

/// A source of advertisements: a component on a direct child of the `AdsController`'s object.
class IAdsInterface {
public:
    virtual bool IsVideoRewardAdsReady() = 0;
    /// When the reward is earned, that call comes before the close.
    virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) = 0;
    virtual bool IsInterstitialAdsReady() = 0;
    virtual void ShowInterstitial() = 0;

protected:
    ~IAdsInterface() = default;
};

}  // namespace lumen
