#pragma once

#include "engine/scene/Manager.h"
#include "services/ads/AdsDataCollection.h"

namespace lumen {

class IAdsInterface;

/// The screens that may be followed by an interstitial.
enum class InterstitialKind { Pause, Win, Lose, GiveUp };

/// The one door to advertisements: it keeps each placement's quota and cool-down, decides when an
/// interstitial may interrupt, and hands each to the first adapter that has one ready.
///
/// A rewarded offer goes: `CanOffer`, `LogOffer` when it is shown, `WatchVideo` when it is taken, and then
/// `OnWatchAdsCompleted` with the prize.
class AdsController : public Manager<AdsController> {
public:
    static void Describe(Description& d);

    /// Reads the file, and takes the rules of the player's class.
    void LoadAdsData();
    void SaveAdsData() const;

    // Placements. One that has no record is judged, every time afresh, by the rule named "default".

    bool CanShowAds(const std::string& adsName);
    bool HasCooldown(const std::string& adsName);
    /// What is left of the cool-down, in whole minutes and in whole seconds; at least 1.
    int GetAdsCooldown(const std::string& adsName);
    int GetAdsCooldownSecond(const std::string& adsName);
    AdsSetting GetAdsSettingByName(const std::string& adsName) const;
    void OnWatchAdsCompleted(const std::string& adsName);
    /// The player refused the offer: the cool-down starts again.
    void OnDontWatchAds(const std::string& adsName);
    void ResetAdsCount(const std::string& adsName) { RecordOf(adsName).adsCount = 0; }

    // Rewarded videos

    bool IsRewardVideoAdsReady() const;
    /// With no video ready, nothing happens and neither callback is called.
    void ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed);

    bool CanOffer(const std::string& adsName) { return CanShowAds(adsName) && IsRewardVideoAdsReady(); }
    /// Logs "ads_show".
    static void LogOffer(const std::string& adsName);
    /// Shows a video, and tells when it has closed whether the reward was earned; false at once with none
    /// ready.
    Task<bool> WatchVideo();

    // Interstitials

    void ShowInterstitial(InterstitialKind type);
    bool HasBoughtAnyPack() const;

private:
    void OnRegistration() override;
    AdsData& RecordOf(const std::string& adsName);
    double CooldownLeft(const std::string& adsName);
    IAdsInterface* FirstReady(bool (IAdsInterface::*isReady)()) const;

    /// The scene's list until the data has loaded, and then that of the player's class.
    std::vector<AdsSetting> adsSettings;
    /// A stored 1 under any of these marks a player who has bought a pack.
    std::vector<std::string> packIds;
    AdsDataCollection adsDataCollection;
    AdsData transientRecord;
    AdsFullCondition adsFullCondition;
    /// The requests of each `InterstitialKind` that have passed since the last interstitial.
    std::array<int, 4> absorbed{};
    /// The game time of the last video or attempt at an interstitial.
    double adsFullTimestamp = -1000;
    std::vector<Ref<Object>> adsController;
};

}  // namespace lumen
