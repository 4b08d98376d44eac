#pragma once

#include "backend/ads/IAdsInterface.h"
#include "engine/scene/Component.h"

namespace lumen::Zenq {

class AdInhouseController;

/// One front door for rewarded videos and interstitials. Each show asks the backend which side comes first,
/// the in-house one or the mediation adapters, and falls back on the other.
class ZenqAdManager : public Component {
public:
    static void Describe(Description& d);

    virtual bool IsRewardVideoAdsReady();
    virtual bool IsInterstitialReady();
    /// There are no placements at this level.
    virtual bool CanShowAds(const std::string& adsName);
    virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed);
    /// `OnShowCompleted` as soon as a side has taken the show, `onAdClosed` when it closes.
    virtual void ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed);

protected:
    /// Collects the adapters on this object and its active descendants, in hierarchy order.
    void OnStart() override;

private:
    std::vector<Ads::IAdsInterface*> Adapters() const;
    bool ShowOutHouseVideo(const Callback& onUserEarnedReward, const Callback& onAdClosed) const;
    bool ShowOutHouseInterstitial(const Callback& OnShowCompleted, const Callback& onAdClosed) const;
    bool ShowInHouseVideo(const Callback& onUserEarnedReward, const Callback& onAdClosed) const;
    bool ShowInHouseInterstitial(const Callback& OnShowCompleted, const Callback& onAdClosed) const;

    Ref<AdInhouseController> adInhouseController;
    /// The mediation adapters, fixed when the manager starts.
    std::vector<Ref<Component>> adOutHouseController;
};

/// The manager that a host puts in its scene. One runs at a time, across scenes; a second destroys itself.
class CustomAdsController : public ZenqAdManager {
public:
    static CustomAdsController* Instance();

    bool CanShowAds(const std::string&) override { return true; }

private:
    void OnStart() override;
};

/// Logs what the in-house advertisements do.
class ZenqAdsEventController : public Component {
private:
    void OnStart() override;
};

}  // namespace lumen::Zenq
