#pragma once

#include "backend/ads/IAdsInterface.h"
#include "backend/ads/ZenqAds.h"
#include "engine/content/Template.h"

namespace lumen::Zenq {

class ZenqInterstitialAds;
class ZenqVideoAds;

/// The device's side of the in-house advertisements: after each login it tidies the creatives folder and asks
/// for what it lacks, downloads creatives, shows them through their views and reports each show. One runs at
/// a time; a second destroys itself.
class AdInhouseController : public Component, public Ads::IAdsInterface {
public:
    using Slot = ZenqAdsStore::Slot;
    using OpenAd = std::function<void(const Slot&)>;

    static void Describe(Description& d);
    static AdInhouseController* Instance();

    // Raised for every listener; a listener leaves with its owner.
    static Event<const Slot&>& OnAdOpenedEvent();
    static Event<const Slot&, const std::string&>& OnAdOpenFailEvent();
    static Event<const std::string&>& OnAdLoadFailEvent();
    static Event<const Slot&>& OnAdClickEvent();
    static Event<const Slot&>& OnAdCloseEvent();

    /// All three need a network.
    bool IsVideoRewardAdsReady() override;
    bool IsInterstitialAdsReady() override;
    bool IsBannerAdsReady();
    /// Without a creative of the screen's orientation nothing shows and neither callback comes.
    void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;
    void ShowInterstitial(Callback onAdClosed) override;
    /// `onOpenAd` puts the creative on screen.
    void OnShowIconAd(OpenAd onOpenAd) { Show(ZenqAdsType::Icon, onOpenAd); }
    void OnShowBannderAd(OpenAd onOpenAd) { Show(ZenqAdsType::Banner, onOpenAd); }
    void OnShowSquareAd(OpenAd onOpenAd) { Show(ZenqAdsType::Square, onOpenAd); }
    Slot GetAdsData(ZenqAdsType type) const { return adsStore.GetAdsData(type); }

    /// Empties the kind's slot and asks for a campaign of it.
    void LoadAds(ZenqAdsType type);
    void LoadIconAd() { LoadAds(ZenqAdsType::Icon); }
    void LoadBannerAd() { LoadAds(ZenqAdsType::Banner); }
    virtual void LoadRewardedVideo();
    virtual void LoadInterstitial();

    // For the views.
    void OnClickAd(const Slot& adsData);
    void OnCLoseAd(const Slot& adsData);

    const std::string& AdsFolder() const { return adsFolder; }
    const ZenqAdsStore& Store() const { return adsStore; }

private:
    void OnStart() override;
    void Configure(const ZenqAds::AdsConfig& config);
    void CleanFolder(int fileLimitCount) const;
    void ReloadStore();
    void SaveStore() const;
    void Show(ZenqAdsType type, const OpenAd& onOpenAd);
    Routine Download(Campaign campaign, AdsItem item);

    std::string adsFolder;
    ZenqAdsStore adsStore;
    Template<ZenqVideoAds> landscapeVideoAdsPrefab;
    Template<ZenqVideoAds> verticalVideoAdsPrefab;
    Template<ZenqInterstitialAds> landscapeInterstitialAdsPrefab;
    Template<ZenqInterstitialAds> verticalInterstitialAdsPrefab;
    /// Downloads under way, shared with them so that each gives its place back however it ends.
    std::shared_ptr<int> downloading = std::make_shared<int>(0);
    bool hasLoggedFullFolder = false;
};

}  // namespace lumen::Zenq
