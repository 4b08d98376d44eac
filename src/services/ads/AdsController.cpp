/*
 * Decides whether a placement may offer a rewarded video and whether an interstitial may
 * interrupt, then leaves the showing to the first child adapter that is ready. LoadAdsData fills
 * the records and swaps the scene's rules for those of the player's class, so the checks depend on
 * it having run. Placement checks go through RecordOf, which finds the stored record, and then
 * look up the rule by that record's name. Interstitials use counters and game time held in memory,
 * and share adsFullTimestamp with videos, so either kind holds back the next interstitial.
 */
#include "services/ads/AdsController.h"

#include "engine/Engine.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "foundation/Foundation.h"
#include "platform/FileNames.h"
#include "services/ads/IAdsInterface.h"

namespace lumen {
namespace {

constexpr const char* fileName = OwnFile::adsData;
/// A placement's count starts again after this many seconds without a view.
constexpr double quotaPeriod = 18 * 3600;

}  // namespace

void AdsController::Describe(Description& d) {
    Manager::Describe(d);
    d.Field("adsSettings", &AdsController::adsSettings);
    d.Field("packIds", &AdsController::packIds);
    d.Handler("LoadAdsData", &AdsController::LoadAdsData);
}

void AdsController::OnRegistration() {
    // FirstReady tries the adapters in the order kept here, so the order of the children is the
    // order of preference.
    for (Object* child : Owner().Children()) {
        if (child->TryGet<IAdsInterface>()) adsController.emplace_back(child);
    }
}

void AdsController::LoadAdsData() {
    const std::string dataPath = DataPath(fileName);
    std::optional<AdsDataCollection> stored;
    try {
        if (FileExists(dataPath)) stored = AdsDataCollection::FromFile(ReadFile(dataPath).value_or(""));
    } catch (const std::exception& error) {
        Log::Error("Could not read {}: {}", fileName, error.what());
    }
    // A file that exists but cannot be parsed ends up here like a missing one: fresh records are
    // built from the scene's rules and written over it.
    adsDataCollection = stored.value_or(AdsDataCollection(adsSettings));
    if (!stored) SaveAdsData();

    // The class's rules are taken last, because the fresh collection above is built from the
    // scene's list. Records added by this update reach the file with a later save.
    const PlayerClassifyController& playerClass = PlayerClassifyController::Instance();
    adsSettings = playerClass.GetAdsSettings().adsSettings;
    adsFullCondition = playerClass.GetAdsFullCondition();
    adsDataCollection.UpdateAdsCollection(adsSettings);
}

void AdsController::SaveAdsData() const {
    ReplaceFile(DataPath(fileName), adsDataCollection.ToFile());
}

AdsData& AdsController::RecordOf(const std::string& adsName) {
    AdsData* stored = adsDataCollection.Find(adsName);
    // The same member is overwritten at each lookup of an unknown placement, so whatever a caller
    // writes to it is gone at the next one.
    if (!stored) return transientRecord = {AdsSetting().adsName};
    if (Utils::MendCountdownStamp(stored->adsTimeStamp)) SaveAdsData();
    return *stored;
}

AdsSetting AdsController::GetAdsSettingByName(const std::string& adsName) const {
    const auto found =
        std::ranges::find(adsSettings.rbegin(), adsSettings.rend(), adsName, &AdsSetting::adsName);
    return found == adsSettings.rend() ? AdsSetting() : *found;
}

// Negative once the cool-down is over. With a stamp of 1000, a cool-down of 300 and the time at
// 1180, 120 seconds are left. The rule is found by the record's name, not the argument, so that an
// unknown placement gets the default rule.
double AdsController::CooldownLeft(const std::string& adsName) {
    const AdsData& record = RecordOf(adsName);
    return record.adsTimeStamp + GetAdsSettingByName(record.adsName).adsCooldown - Utils::UtcStamp();
}

bool AdsController::HasCooldown(const std::string& adsName) {
    AdsData& record = RecordOf(adsName);
    // More than 64800 seconds since the last view or refusal clears the count, in memory until the
    // next save.
    if (Utils::UtcStamp() - record.adsTimeStamp > quotaPeriod) record.adsCount = 0;
    return CooldownLeft(adsName) >= 0;
}

bool AdsController::CanShowAds(const std::string& adsName) {
    // This call must come before the quota test, since it is what zeroes an expired count.
    if (HasCooldown(adsName)) return false;
    const AdsData& record = RecordOf(adsName);
    return record.adsCount < GetAdsSettingByName(record.adsName).adsQuota;
}

int AdsController::GetAdsCooldown(const std::string& adsName) {
    return std::max(1, Utils::ToInt(CooldownLeft(adsName) / 60));
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) {
    return std::max(1, Utils::ToInt(CooldownLeft(adsName)));
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    AdsData& record = RecordOf(adsName);
    record.adsCount = Utils::ToInt(record.adsCount + 1.0);
    record.adsTimeStamp = Utils::UtcStamp();
    SaveAdsData();
    LogAnalytics("ads_reward", {{"source", adsName}});
}

// The count is left alone, so a refusal costs the cool-down but none of the quota.
void AdsController::OnDontWatchAds(const std::string& adsName) {
    RecordOf(adsName).adsTimeStamp = Utils::UtcStamp();
    SaveAdsData();
}

IAdsInterface* AdsController::FirstReady(bool (IAdsInterface::*isReady)()) const {
    for (const Ref<Object>& child : adsController) {
        auto& adapter = child->Get<IAdsInterface>();
        if ((adapter.*isReady)()) return &adapter;
    }
    return nullptr;
}

bool AdsController::IsRewardVideoAdsReady() const {
    return FirstReady(&IAdsInterface::IsVideoRewardAdsReady) != nullptr;
}

void AdsController::ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed) {
    IAdsInterface* adapter = FirstReady(&IAdsInterface::IsVideoRewardAdsReady);
    if (!adapter) return;
    adapter->ShowVideoAds(std::move(onUserEarnedReward), std::move(onAdClosed));
    adsFullTimestamp = GameTime();
}

void AdsController::LogOffer(const std::string& adsName) {
    LogAnalytics("ads_show", {{"source", adsName}});
}

Task<bool> AdsController::WatchVideo() {
    const TaskSource<bool> outcome;
    if (!IsRewardVideoAdsReady()) outcome.Finish(false);
    // Both callbacks outlive this function, so they share the flag by pointer. The close reads it,
    // which works because an adapter reports the reward before the close.
    const auto isEarned = std::make_shared<bool>(false);
    ShowVideoReward([isEarned] { *isEarned = true; }, [outcome, isEarned] { outcome.Finish(*isEarned); });
    return outcome.GetTask();
}

void AdsController::ShowInterstitial(InterstitialKind type) {
    const AdsFullCondition& rule = adsFullCondition;
    if (PlayerClassifyController::Instance().IsPaidUser() || HasBoughtAnyPack()) return;
    if (LevelDataController::Instance().LatestKey() < LevelKey{rule.chapter, rule.level}) return;

    // The order must match InterstitialKind, whose value is the index. With a winThreshold of 2,
    // the first two Win requests are absorbed and the third goes on to the cool-down test.
    const std::array thresholds = {rule.pauseThreshold, rule.winThreshold, rule.failThreshold,
                                   rule.giveUpThreshold};
    if (const auto kind = static_cast<size_t>(type);
        kind < absorbed.size() && absorbed[kind] < thresholds[kind]) {
        ++absorbed[kind];
        return;
    }
    if (GameTime() - adsFullTimestamp <= rule.adsCooldown) return;
    if (IAdsInterface* adapter = FirstReady(&IAdsInterface::IsInterstitialAdsReady)) {
        // One interstitial clears the counters of all four kinds, so every threshold has to be met
        // again.
        absorbed = {};
        adapter->ShowInterstitial();
    }
    // Set even when no adapter was ready, so a failed attempt also waits out the cool-down, though
    // the counters keep their values.
    adsFullTimestamp = GameTime();
}

bool AdsController::HasBoughtAnyPack() const {
    return std::ranges::any_of(packIds, [](const std::string& id) { return Prefs().GetInt(id) == 1; });
}

}  // namespace lumen
