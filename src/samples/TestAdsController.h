#pragma once

#include "backend/ads/IAdsInterface.h"
#include "engine/scene/Component.h"

namespace lumen {
class Text;
}  // namespace lumen

namespace lumen::Zenq {

/// Shows advertisements through the ad manager, with the play time beside them.
class TestAdsController : public Component {
public:
    static void Describe(Description& d);

    void ShowInterstitial();
    void ShowVideoAds();

private:
    void OnStart() override;
    Routine ShowTimeEverySecond();

    Ref<Text> textTime;
};

/// Mediation adapters of the sample: they never have an advertisement.
class SampleIronSourceAdsController : public Component, public Ads::IAdsInterface {
public:
    bool IsVideoRewardAdsReady() override { return false; }
    bool IsInterstitialAdsReady() override { return false; }
    void ShowVideoAds(Callback, Callback) override {}
    void ShowInterstitial(Callback) override {}
};

class SampleMAXAdsController : public SampleIronSourceAdsController {};

namespace AdmobInitialization {
inline void InitAdmobSDKVersion() {}
}  // namespace AdmobInitialization

}  // namespace lumen::Zenq
