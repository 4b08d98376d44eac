/*
 * Keeps a folder of creatives on the device and a store that says which one to show for a kind of
 * advertisement. A login leads to Configure, which empties a full folder, reads the store back
 * from the preferences and requests what it lacks. LoadAds puts items already on disk straight
 * into the store and sends others through Download first. Show takes a creative from the store,
 * opens it through a view, raises the matching event and requests the next one. The events live in
 * Shared, apart from the controller, so listeners can subscribe before one exists.
 */
#include "backend/ads/AdInhouseController.h"

#include <filesystem>

#include "backend/ads/ZenqAdsViews.h"
#include "backend/core/Utils.h"
#include "backend/core/ZenqCore.h"
#include "engine/Application.h"
#include "engine/content/Description.h"
#include "engine/scene/Object.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "engine/system/Links.h"
#include "engine/system/Preferences.h"
#include "platform/CreativeBudget.h"
#include "platform/FileNames.h"
#include "platform/http/HttpClient.h"

namespace lumen::Zenq {
namespace {

constexpr const char* keyData = "zenq_ads_inhouse";

struct Shared {
    Ref<AdInhouseController> instance;
    Event<const AdInhouseController::Slot&> onAdOpened;
    Event<const AdInhouseController::Slot&, const std::string&> onAdOpenFail;
    Event<const std::string&> onAdLoadFail;
    Event<const AdInhouseController::Slot&> onAdClick;
    Event<const AdInhouseController::Slot&> onAdClose;
};

// The orientation is read at the moment of the call, so a creative requested in portrait is not
// the kind looked up by a show in landscape.
ZenqAdsType Oriented(ZenqAdsType portrait, ZenqAdsType landscape) {
    return IsPortrait() ? portrait : landscape;
}

/// However many files the configuration lets the folder reach, it holds no more than by default.
constexpr int mostFiles = ZenqAds::AdsConfig{}.fileLimitCount;
/// Each body is held whole until it is written, so only so many come at once.
constexpr int mostDownloadsAtOnce = 2;

/// One of the places for a download, held while the download lives.
class Turn {
public:
    explicit Turn(std::shared_ptr<int> running) : running(std::move(running)) { ++*this->running; }
    // Not copyable, because a copy would give back a place that was counted once a second time.
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { --*running; }

private:
    std::shared_ptr<int> running;
};

}  // namespace

void AdInhouseController::Describe(Description& d) {
    Component::Describe(d);
    d.Field("landscapeVideoAdsPrefab", &AdInhouseController::landscapeVideoAdsPrefab);
    d.Field("verticalVideoAdsPrefab", &AdInhouseController::verticalVideoAdsPrefab);
    d.Field("landscapeInterstitialAdsPrefab", &AdInhouseController::landscapeInterstitialAdsPrefab);
    d.Field("verticalInterstitialAdsPrefab", &AdInhouseController::verticalInterstitialAdsPrefab);
}

AdInhouseController* AdInhouseController::Instance() {
    return Use<Shared>().instance.Get();
}

Event<const AdInhouseController::Slot&>& AdInhouseController::OnAdOpenedEvent() {
    return Use<Shared>().onAdOpened;
}
Event<const AdInhouseController::Slot&, const std::string&>& AdInhouseController::OnAdOpenFailEvent() {
    return Use<Shared>().onAdOpenFail;
}
Event<const std::string&>& AdInhouseController::OnAdLoadFailEvent() {
    return Use<Shared>().onAdLoadFail;
}
Event<const AdInhouseController::Slot&>& AdInhouseController::OnAdClickEvent() {
    return Use<Shared>().onAdClick;
}
Event<const AdInhouseController::Slot&>& AdInhouseController::OnAdCloseEvent() {
    return Use<Shared>().onAdClose;
}

void AdInhouseController::OnStart() {
    // A second controller leaves before it sets its folder or listens for logins, so it never
    // touches the creatives of the first.
    if (Instance()) return Owner().Destroy();
    Use<Shared>().instance = *this;
    adsFolder = DataPath(OwnFile::inhouseAds);

    const auto configure = [this] {
        ZenqAds::GetConfig(Guard([this](const ZenqAds::AdsConfig& config) { Configure(config); }));
    };
    ZenqClient::OnLoginSuccess().Add(*this, configure, "AdInhouseController.Configure");
    // A login that happened before this start raises no event for this listener, so the
    // configuration is fetched directly in that case.
    if (ZenqCore::Instance().IsLoggedIn()) configure();
}

void AdInhouseController::Configure(const ZenqAds::AdsConfig& config) {
    CleanFolder(config.fileLimitCount);
    // The store has to be read back before the checks below, or each kind would look empty and be
    // requested again.
    ReloadStore();
    if (!config.enableFirstRequestAds) return;
    if (!adsStore.GetIconAd()) LoadAds(ZenqAdsType::Icon);
    if (!adsStore.GetInterstitialAd()) LoadInterstitial();
    if (!adsStore.GetVideoAd()) LoadRewardedVideo();
}

// A folder past the creatives' byte budget is full too, whatever its count.
void AdInhouseController::CleanFolder(int fileLimitCount) const {
    const std::vector<std::string> files = ListFiles(adsFolder);
    // The lower of the two limits counts. With a configured limit of 3 under a larger default, two
    // files stay if they keep within the byte budget, while a third makes the folder full and all
    // three are removed.
    const bool isFull = std::ssize(files) >= std::min(fileLimitCount, mostFiles) ||
                        CreativeBudget::IsOverfull(adsFolder, files);
    // A limit of zero makes even an empty folder count as full, hence the separate test for no
    // files.
    if (files.empty() || !isFull) return;
    for (const std::string& file : files) RemoveFile(adsFolder + "/" + file);
}

void AdInhouseController::ReloadStore() {
    const std::string stored = Prefs().GetString(keyData);
    if (stored.empty()) return;
    try {
        // The assignment happens only once the text has been parsed, so unreadable text is logged
        // and leaves the store as it was.
        adsStore = ZenqAdsStore::FromJson(stored);
    } catch (const std::exception& error) {
        LogUtil::LogError(error.what());
    }
}

void AdInhouseController::SaveStore() const {
    Prefs().SetString(keyData, adsStore.ToJson());
}

void AdInhouseController::LoadAds(ZenqAdsType type) {
    // The slot is emptied before the request goes out. Until an item is on disk and entered, the
    // kind has nothing to show, and an answer without a campaign leaves it that way.
    adsStore.ResetAds(type);
    ZenqAds::LoadAds(static_cast<int>(type), Guard([this](const std::optional<Campaign>& campaign) {
                         if (!campaign) return;
                         for (const AdsItem& item : campaign->ads) {
                             if (item.IsAdsAvaiable(adsFolder)) {
                                 // A creative that is already on disk needs no download and can be
                                 // shown at once.
                                 adsStore.UpdateAdsData(*campaign, item, adsFolder);
                             } else if (item.HasSafeName()) {
                                 // The name is checked first because Download joins it to the
                                 // folder path. An item that is neither on disk nor acceptably
                                 // named is skipped.
                                 StartRoutine(Download(*campaign, item));
                             }
                         }
                     }),
                     {});
}

void AdInhouseController::LoadRewardedVideo() {
    LoadAds(Oriented(ZenqAdsType::VideoAdPortrait, ZenqAdsType::VideoAdLandscape));
}

void AdInhouseController::LoadInterstitial() {
    LoadAds(Oriented(ZenqAdsType::AdFullPortrait, ZenqAdsType::AdFullLandscape));
}

// The campaign and item are taken by value, since the routine goes on over many frames after the
// callback that started it has returned.
Routine AdInhouseController::Download(Campaign campaign, AdsItem item) {
    const std::shared_ptr<int> running = downloading;
    while (*running >= mostDownloadsAtOnce) co_await NextFrame();
    // Nothing suspends between the end of the wait and this count, so two waiting routines cannot
    // both take the last place. With two downloads running, a third looks again each frame until
    // one of them ends, whether it succeeded or not.
    const Turn turn(running);
    const HttpResponse answer = co_await Use<HttpClient>().Send(HttpRequest::Get(item.url));
    if (!answer.IsOk()) {
        LogUtil::LogError(answer.Error());
        co_return;
    }
    // The size is known only once the body has arrived, so the check comes after the download. The
    // folder is listed afresh because another download may have added to it meanwhile.
    if (!CreativeBudget::HasRoom(adsFolder, ListFiles(adsFolder), item.name, answer.body.size(), mostFiles)) {
        // The exchange returns the old value, so the first skipped creative is logged and later
        // ones are silent.
        if (!std::exchange(hasLoggedFullFolder, true))
            CreativeBudget::LogSkipped("Creatives that would overfill the folder are", mostFiles);
        co_return;
    }
    // The file is written whole or not at all, so a creative that is present is never a part of one.
    if (!ReplaceFile(adsFolder + "/" + item.name, answer.body)) co_return;
    // The store learns of the creative after its file is in place; each earlier return leaves the
    // store unchanged.
    adsStore.UpdateAdsData(campaign, item, adsFolder);
    SaveStore();
}

void AdInhouseController::Show(ZenqAdsType type, const OpenAd& onOpenAd) {
    // Held by value, since the LoadAds call at the end empties the slot this came from.
    const Slot data = adsStore.GetAdsData(type);
    if (!data) {
        OnAdLoadFailEvent()("Load Ad " + NameOf(type) + " failed");
    } else {
        try {
            // An exception from the view or from a listener of the opened event ends in the same
            // handler and goes out as an open failure, not to the caller.
            if (onOpenAd) onOpenAd(data);
            OnAdOpenedEvent()(data);
        } catch (const std::exception& error) {
            OnAdOpenFailEvent()(data, error.what());
        }
        ZenqAds::ActionAds(AdsActionType::Show, data->type, data->id, {}, {});
    }
    // Runs whether or not there was a creative, so a failed show also starts the request that can
    // make a later one succeed.
    LoadAds(type);
}

void AdInhouseController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
    Show(Oriented(ZenqAdsType::VideoAdPortrait, ZenqAdsType::VideoAdLandscape),
         [this, onUserEarnedReward, onAdClosed](const Slot& data) {
             // The template follows the creative's own type. A portrait screen looks up
             // VideoAdPortrait, and a creative of that type opens with the vertical template.
             ZenqVideoAds::Spawn(data->type == ZenqAdsType::VideoAdLandscape ? landscapeVideoAdsPrefab
                                                                             : verticalVideoAdsPrefab,
                                 data, onUserEarnedReward, onAdClosed);
         });
}

void AdInhouseController::ShowInterstitial(Callback onAdClosed) {
    Show(Oriented(ZenqAdsType::AdFullPortrait, ZenqAdsType::AdFullLandscape), [this,
                                                                               onAdClosed](const Slot& data) {
        ZenqInterstitialAds::Spawn(data->type == ZenqAdsType::AdFullLandscape ? landscapeInterstitialAdsPrefab
                                                                              : verticalInterstitialAdsPrefab,
                                   data, onAdClosed);
    });
}

bool AdInhouseController::IsVideoRewardAdsReady() {
    // Reads the store and starts no request, so a creative that is still downloading does not
    // count as ready.
    return Utils::HasNetwork() && adsStore.GetVideoAd();
}

bool AdInhouseController::IsInterstitialAdsReady() {
    return Utils::HasNetwork() && adsStore.GetInterstitialAd();
}

bool AdInhouseController::IsBannerAdsReady() {
    return Utils::HasNetwork() && adsStore.GetAdsData(ZenqAdsType::Banner);
}

void AdInhouseController::OnClickAd(const Slot& adsData) {
    // Listeners hear of the click before the link is opened.
    OnAdClickEvent()(adsData);
    Use<Links>().OpenAdvertised(adsData->urlRedirect);
}

void AdInhouseController::OnCLoseAd(const Slot& adsData) {
    OnAdCloseEvent()(adsData);
}

}  // namespace lumen::Zenq
