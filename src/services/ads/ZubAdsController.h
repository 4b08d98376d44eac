#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Manager.h"
#include "platform/FileNames.h"
#include "services/ads/IAdsInterface.h"

namespace lumen {

class ZubInterstitialAds;
class ZubVideoAds;

/// One creative: "1" icon, "4" portrait image, "5" landscape image, "6" portrait video, "7" landscape video.
struct AdsElement {
    std::string type;
    std::string url;
    /// The cache file, a plain name in the data folder.
    std::string name;
    /// Filled from the campaign when the creative is looked up.
    std::string targetUrl;
    std::string id;
};

struct AdsCampaign {
    std::string id;
    std::string pknId;
    std::string targetUrl;
    std::vector<AdsElement> arrImages;
    /// With `id`, names a version of the campaign.
    int64_t time = 0;
};

struct AdsCampaignCollection {
    int code = 0;
    /// None in a reply means that there are no campaigns.
    std::optional<std::vector<AdsCampaign>> result;
};

/// The maker's own cross-promotion, as the front door's second adapter: it keeps the campaign list and their
/// creatives in the data folder, shows them in place of network advertisements, and reports each one shown or
/// clicked.
class ZubAdsController : public Manager<ZubAdsController>, public IAdsInterface {
public:
    static constexpr const char* fileName = OwnFile::inhouseAdsData;

    static void Describe(Description& d);

    bool IsInterstitialAdsReady() override;
    bool IsVideoRewardAdsReady() override;
    void ShowInterstitial() override;
    void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;

    /// The cached creatives of that type, with their campaign's address and id.
    std::vector<AdsElement> GetAdsElementWithType(const std::string& type) const;
    /// Reports a creative shown (1) or clicked (2); the answer is only logged.
    void UpdateAdsCampaign(const std::string& campId, int act, int type) const;

    /// Not supported: the creatives are downloaded at start.
    [[noreturn]] static void LoadInterstitial();
    [[noreturn]] static void LoadRewardedVideo();

    /// Whether `name` may be a creative's cache file: a plain name of a picture or a video that none of the
    /// game's own files has.
    static bool IsCreativeName(const std::string& name);
    /// The creative's file, or empty for a name that may not be one.
    static std::string CachePath(const AdsElement& element);

private:
    void OnRegistration() override;
    Routine Start();
    void LoadCache();
    void SaveCache() const;
    bool IsCached(const AdsCampaign& campaign) const;
    std::vector<std::string> KeepNamedCreatives();
    Task<> Download(std::vector<AdsElement> elements, std::vector<std::string> kept);
    static Task<> Send(std::string body);

    std::string appKey;
    Template<ZubVideoAds> landscapeVideoAdsPrefab, verticalVideoAdsPrefab;
    Template<ZubInterstitialAds> landscapeInterstitialAdsPrefab, verticalInterstitialAdsPrefab;
    std::optional<AdsCampaignCollection> campaigns;
    std::string dataPath;
    bool canShowRewardOffline = true;
    /// Creatives left out for want of room since the last report of them.
    int skipped = 0;
};

}  // namespace lumen
