/*
 * Chooses who shows an advertisement: the in-house controller or one of the other adapters found
 * on the manager's own objects. OnStart collects those adapters, and the ready checks ask them
 * before the in-house controller. A show first asks the server for the preferred source, tries
 * that side, then falls back on the other; when the in-house side had nothing ready, it is told to
 * load. CustomAdsController makes one such manager last across scenes, and ZenqAdsEventController
 * writes the in-house events to the log.
 */
#include "backend/ads/ZenqAdManager.h"

#include "backend/ads/AdInhouseController.h"
#include "backend/core/ZenqCore.h"
#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/Json.h"

namespace lumen::Zenq {
namespace {

// Being in an unnamed namespace, this is a different type from the Shared of
// AdInhouseController.cpp, and the two hold separate instances.
struct Shared {
    Ref<CustomAdsController> instance;
};

constexpr int inHouse = static_cast<int>(AdSourceType::InHouse);

// Goes through the client when there is one, and straight to the log otherwise, so a warning can
// be given before a client exists.
void Warn(std::string_view message) {
    if (ZenqClient* client = ZenqClient::GetInstance()) return client->LogWarning(message);
    LogUtil::LogWarning(message);
}

std::string JsonOf(const ZenqAdsData& data) {
    return DumpJson({{"id", data.id},
                     {"type", static_cast<int>(data.type)},
                     {"fileName", data.fileName},
                     {"urlRedirect", data.urlRedirect},
                     {"filePath", data.filePath}});
}

}  // namespace

void ZenqAdManager::Describe(Description& d) {
    Component::Describe(d);
    d.Field("adInhouseController", &ZenqAdManager::adInhouseController);
}

void ZenqAdManager::OnStart() {
    // Cleared first, so that running this again cannot list an adapter twice.
    adOutHouseController.clear();
    Owner().ForEach(false, [&](Object& object) {
        for (const auto& component : object.Components()) {
            // The in-house controller implements the same interface but is left out, because it
            // has its own field and its own turn in the order. Listed here as well, it would be
            // tried as an outside adapter.
            if (dynamic_cast<Ads::IAdsInterface*>(component.get()) &&
                !dynamic_cast<AdInhouseController*>(component.get()))
                adOutHouseController.emplace_back(component.get());
        }
    });
}

std::vector<Ads::IAdsInterface*> ZenqAdManager::Adapters() const {
    std::vector<Ads::IAdsInterface*> adapters;
    for (const Ref<Component>& adapter : adOutHouseController) {
        // A reference that has become empty is skipped. The cast cannot give null for the rest,
        // since OnStart admitted only components that implement the interface.
        if (adapter) adapters.push_back(dynamic_cast<Ads::IAdsInterface*>(adapter.Get()));
    }
    return adapters;
}

bool ZenqAdManager::IsRewardVideoAdsReady() {
    for (Ads::IAdsInterface* adapter : Adapters()) {
        if (adapter->IsVideoRewardAdsReady()) return true;
    }
    return adInhouseController && adInhouseController->IsVideoRewardAdsReady();
}

bool ZenqAdManager::IsInterstitialReady() {
    for (Ads::IAdsInterface* adapter : Adapters()) {
        if (adapter->IsInterstitialAdsReady()) return true;
    }
    return adInhouseController && adInhouseController->IsInterstitialAdsReady();
}

bool ZenqAdManager::CanShowAds(const std::string&) {
    return true;
}

// Offers the video to the adapters in the order OnStart found them, and the first ready one takes
// it. If the second and third of three are ready, the second shows and the third is not asked.
// True means that an adapter was given the video, not that it was watched or paid.
bool ZenqAdManager::ShowOutHouseVideo(const Callback& onUserEarnedReward, const Callback& onAdClosed) const {
    for (Ads::IAdsInterface* adapter : Adapters()) {
        if (!adapter->IsVideoRewardAdsReady()) continue;
        adapter->ShowVideoAds(onUserEarnedReward, onAdClosed);
        return true;
    }
    return false;
}

bool ZenqAdManager::ShowOutHouseInterstitial(const Callback& OnShowCompleted,
                                             const Callback& onAdClosed) const {
    for (Ads::IAdsInterface* adapter : Adapters()) {
        if (!adapter->IsInterstitialAdsReady()) continue;
        adapter->ShowInterstitial(onAdClosed);
        // Called as soon as the adapter's show call returns, without waiting for the advertisement
        // to close; closing is reported through onAdClosed, which the adapter receives.
        if (OnShowCompleted) OnShowCompleted();
        return true;
    }
    return false;
}

bool ZenqAdManager::ShowInHouseVideo(const Callback& onUserEarnedReward, const Callback& onAdClosed) const {
    // Tested here again although the callers looked earlier, because the reference may have become
    // empty by the time the server's answer arrives.
    if (!adInhouseController || !adInhouseController->IsVideoRewardAdsReady()) return false;
    adInhouseController->ShowVideoAds(onUserEarnedReward, onAdClosed);
    return true;
}

bool ZenqAdManager::ShowInHouseInterstitial(const Callback& OnShowCompleted,
                                            const Callback& onAdClosed) const {
    if (!adInhouseController || !adInhouseController->IsInterstitialAdsReady()) return false;
    adInhouseController->ShowInterstitial(onAdClosed);
    if (OnShowCompleted) OnShowCompleted();
    return true;
}

void ZenqAdManager::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
    // Without an in-house controller there is no choice to make, so the server is not asked.
    if (!adInhouseController) {
        ShowOutHouseVideo(onUserEarnedReward, onAdClosed);
        return;
    }
    const ZenqAdsType kind = IsPortrait() ? ZenqAdsType::VideoAdPortrait : ZenqAdsType::VideoAdLandscape;
    // Both callbacks are captured by value, so they remain usable after this method has returned.
    // If neither side has a video ready, neither of them is called.
    ZenqAds::GetAdSource(static_cast<int>(kind), Guard([this, onUserEarnedReward, onAdClosed](int source) {
                             if (source == inHouse) {
                                 if (ShowInHouseVideo(onUserEarnedReward, onAdClosed)) return;
                                 // Reached when the in-house side was preferred but not ready: a
                                 // creative is requested for a later show, and this one goes to
                                 // the other adapters. After a successful in-house show no request
                                 // is needed here, since the controller's Show makes its own.
                                 if (adInhouseController) adInhouseController->LoadRewardedVideo();
                                 ShowOutHouseVideo(onUserEarnedReward, onAdClosed);
                                 return;
                             }
                             // The order is reversed for any other source, and the second call is
                             // made only if the first found no ready adapter.
                             if (ShowOutHouseVideo(onUserEarnedReward, onAdClosed) ||
                                 ShowInHouseVideo(onUserEarnedReward, onAdClosed))
                                 return;
                             if (adInhouseController) adInhouseController->LoadRewardedVideo();
                         }));
}

// Follows the same order as ShowVideoAds. OnShowCompleted and onAdClosed are passed to whichever
// side shows, and neither is called when both sides have nothing ready.
void ZenqAdManager::ShowInterstitial(Callback OnShowCompleted, Callback onAdClosed) {
    if (!adInhouseController) {
        ShowOutHouseInterstitial(OnShowCompleted, onAdClosed);
        return;
    }
    const ZenqAdsType kind = IsPortrait() ? ZenqAdsType::AdFullPortrait : ZenqAdsType::AdFullLandscape;
    ZenqAds::GetAdSource(static_cast<int>(kind), Guard([this, OnShowCompleted, onAdClosed](int source) {
                             if (source == inHouse) {
                                 if (ShowInHouseInterstitial(OnShowCompleted, onAdClosed)) return;
                                 if (adInhouseController) adInhouseController->LoadInterstitial();
                                 ShowOutHouseInterstitial(OnShowCompleted, onAdClosed);
                                 return;
                             }
                             if (ShowOutHouseInterstitial(OnShowCompleted, onAdClosed)) return;
                             Warn("No Ads OutHouse");
                             if (ShowInHouseInterstitial(OnShowCompleted, onAdClosed)) return;
                             Warn("No Ads Inhouse");
                             if (adInhouseController) adInhouseController->LoadInterstitial();
                         }));
}

CustomAdsController* CustomAdsController::Instance() {
    return Use<Shared>().instance.Get();
}

void CustomAdsController::OnStart() {
    // The base class collects the adapters first; a duplicate is then destroyed with its owner.
    // Since the first instance is kept across scenes, loading a scene that holds another one ends
    // here.
    ZenqAdManager::OnStart();
    if (Instance()) return Owner().Destroy();
    Use<Shared>().instance = *this;
    Owner().KeepAcrossScenes();
}

void ZenqAdsEventController::OnStart() {
    AdInhouseController::OnAdOpenedEvent().Add(
        *this, [](const AdInhouseController::Slot& data) { LogUtil::Log("Opened Ad: " + JsonOf(*data)); });
    AdInhouseController::OnAdCloseEvent().Add(
        *this, [](const AdInhouseController::Slot& data) { LogUtil::Log("Close Ad: " + JsonOf(*data)); });
    AdInhouseController::OnAdClickEvent().Add(
        *this, [](const AdInhouseController::Slot& data) { LogUtil::Log("Click Ad: " + JsonOf(*data)); });
    AdInhouseController::OnAdLoadFailEvent().Add(
        *this, [](const std::string& error) { LogUtil::LogException(std::runtime_error(error)); });
    AdInhouseController::OnAdOpenFailEvent().Add(
        *this, [](const AdInhouseController::Slot& data, const std::string& error) {
            // The slot can be read without a test: Show raises this event only after it has found
            // a creative.
            LogUtil::LogError("Open Ad " + data->fileName + " fail: " + error);
        });
}

}  // namespace lumen::Zenq
