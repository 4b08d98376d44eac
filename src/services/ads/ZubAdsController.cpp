/*
 * Runs advertisements from creatives kept in the data folder. Start loads the cached campaign
 * list, asks the server for a new one, clears out files that are no longer named and downloads
 * what is missing or changed, within a storage budget. The show methods choose at random among
 * elements whose file is present, spawn the matching prefab and report the campaign to the server.
 * The list and the files are matched again at each query, so a creative can be used as soon as its
 * download is written.
 */
#include "services/ads/ZubAdsController.h"

#include "engine/Engine.h"
#include "engine/system/DataFolder.h"
#include "engine/system/Files.h"
#include "platform/CreativeBudget.h"
#include "platform/Device.h"
#include "platform/FileNames.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/http/HttpClient.h"
#include "services/ads/Nrbf.h"
#include "services/ads/ZubViews.h"

namespace lumen {

LUMEN_JSON_RECORD(AdsElement, type, url, name, targetUrl, id)
LUMEN_JSON_RECORD(AdsCampaign, id, pknId, targetUrl, arrImages, time)

// A collection without `result` keeps it absent, in both directions.
[[maybe_unused]] void to_json(Json& json, const AdsCampaignCollection& record) {
    json = {{"code", record.code}};
    if (record.result) json["result"] = *record.result;
}

[[maybe_unused]] void from_json(const Json& json, AdsCampaignCollection& record) {
    record.code = JsonMember(json, "code", 0);
    // A missing or null result stays absent, while an empty array becomes a present, empty list.
    // Start tells them apart: it stops at the first, but takes the second as a new list and
    // removes the old creatives.
    const auto found = json.find("result");
    if (found == json.end() || found->is_null()) return;
    std::vector<AdsCampaign> result;
    ReadJson(*found, result);
    record.result = std::move(result);
}

namespace {

// UpdateAdsCampaign fills this by position, so the order of the fields matters: two strings or two
// numbers that changed places would still compile.
struct AdsCampaignStatus {
    std::string appId;
    std::string deviceId;
    std::string campId;
    int os = 2;
    int act = 0;
    int type = 0;
};
LUMEN_JSON_RECORD(AdsCampaignStatus, appId, deviceId, campId, os, act, type)

constexpr double startDelay = 4;
constexpr const char* GET_ADS_LIST_URL = "/api/camp/get";
constexpr const char* UPDATE_CAMP_URL = "/api/camp/update";

int OsNumber() {
    return App().Options().platform == Platform::Android ? 1 : 2;
}

bool HasInternet() {
    return Use<HttpClient>().GetReachability() != Reachability::None;
}

// An element whose type is not a number is neither downloaded nor offered.
std::optional<int> TypeNumber(const std::string& type) {
    return ParseInt(type);
}

std::string Address(const char* path) {
    return Use<Settings>().Address("campaigns") + path;
}

// The result points into the given vector, which must outlive its use. Null for an empty one.
const AdsElement* PickOne(const std::vector<AdsElement>& elements) {
    return elements.empty() ? nullptr : &elements.at(Rng().Range(0, static_cast<int>(elements.size())));
}

}  // namespace

void ZubAdsController::Describe(Description& d) {
    ManagerBase::Describe(d);
    d.Field("landscapeVideoAdsPrefab", &ZubAdsController::landscapeVideoAdsPrefab);
    d.Field("verticalVideoAdsPrefab", &ZubAdsController::verticalVideoAdsPrefab);
    d.Field("landscapeInterstitialAdsPrefab", &ZubAdsController::landscapeInterstitialAdsPrefab);
    d.Field("verticalInterstitialAdsPrefab", &ZubAdsController::verticalInterstitialAdsPrefab);
}

void ZubAdsController::OnRegistration() {
    // The key is read before the routine starts, because Start puts it into the query and the
    // status reports send it as well.
    appKey = Use<Settings>().Get("keys.campaignApp");
    StartRoutine(Start());
}

bool ZubAdsController::IsCreativeName(const std::string& name) {
    return IsCreativeFileName(name);
}

// A name that is refused has no path. IsCached and GetAdsElementWithType both take the empty
// result as a missing file.
std::string ZubAdsController::CachePath(const AdsElement& element) {
    return IsCreativeName(element.name) ? DataPath(element.name) : "";
}

Routine ZubAdsController::Start() {
    co_await Seconds(startDelay);
    dataPath = DataPath(fileName);
    // Loaded before the request, so that cached creatives can be shown while the reply is awaited,
    // or if it fails.
    LoadCache();

    const std::string query = "?appId=" + appKey + "&os=" + std::to_string(OsNumber());
    const HttpResponse response =
        co_await Use<HttpClient>().Send(HttpRequest::Get(Address(GET_ADS_LIST_URL) + query));
    if (!response.IsOk()) {
        Log::Warning("{}", response.Error());
        co_return;
    }
    AdsCampaignCollection reply;
    try {
        reply = ParseRecord<AdsCampaignCollection>(response.body);
    } catch (const std::exception& error) {
        Log::Error("The campaign list cannot be read: {}", error.what());
        co_return;
    }
    if (!reply.result) co_return;

    std::vector<AdsElement> wanted;
    for (const AdsCampaign& campaign : *reply.result) {
        // A campaign is passed over only if its id and time are unchanged and its files are still
        // there. If the same id comes with another time, all its usable elements are fetched
        // again, even those already on disk.
        const bool isKnown = campaigns && campaigns->result &&
                             std::ranges::any_of(*campaigns->result, [&](const AdsCampaign& cached) {
                                 return cached.id == campaign.id && cached.time == campaign.time;
                             });
        if (isKnown && IsCached(campaign)) continue;
        for (const AdsElement& element : campaign.arrImages) {
            if (IsCreativeName(element.name) && TypeNumber(element.type)) wanted.push_back(element);
        }
    }
    // The old list is needed for the comparison above and the new one by KeepNamedCreatives below,
    // so the exchange has to happen between them. Saving before the downloads is harmless to the
    // next start, which finds the missing files through IsCached and asks for them again.
    campaigns = std::move(reply);
    SaveCache();
    co_await Download(std::move(wanted), KeepNamedCreatives());
}

// Every creative that the list does not name goes, and of those it names, those here already are kept in its
// order while the budget lasts.
std::vector<std::string> ZubAdsController::KeepNamedCreatives() {
    std::vector<std::string> named;
    for (const AdsCampaign& campaign : *campaigns->result) {
        for (const AdsElement& element : campaign.arrImages) {
            // Each name is taken once, in the order of the list, so earlier campaigns get their
            // share of the budget first.
            if (IsCreativeName(element.name) && std::ranges::find(named, element.name) == named.end())
                named.push_back(element.name);
        }
    }
    const std::string folder = DataPath("");
    for (const std::string& file : ListFiles(folder)) {
        // Only files with a creative's name are candidates, so other files in the data folder,
        // such as the saved list, are left alone by this rule.
        if (IsCreativeName(file) && std::ranges::find(named, file) == named.end()) RemoveFile(DataPath(file));
    }
    std::vector<std::string> kept;
    for (const std::string& name : named) {
        if (!FileExists(DataPath(name))) continue;
        // A file whose size cannot be read is counted as 0 bytes.
        if (CreativeBudget::HasRoom(folder, kept, name, FileSize(DataPath(name)).value_or(0))) {
            kept.push_back(name);
        } else {
            RemoveFile(DataPath(name));
            ++skipped;
        }
    }
    return kept;
}

bool ZubAdsController::IsCached(const AdsCampaign& campaign) const {
    // An element without a numeric type counts as present, since it would not be downloaded anyway
    // and would otherwise make its campaign look incomplete at every start. A campaign with no
    // elements is cached as well.
    return std::ranges::all_of(campaign.arrImages, [](const AdsElement& element) {
        if (!TypeNumber(element.type)) return true;
        const std::string path = CachePath(element);
        return !path.empty() && FileExists(path);
    });
}

// One at a time, each written whole or not at all, and only while the budget has room for it beside `kept`.
Task<> ZubAdsController::Download(std::vector<AdsElement> elements, std::vector<std::string> kept) {
    const std::string folder = DataPath("");
    for (const AdsElement& element : elements) {
        // Asked with a size of 0 to spare the request when there is no room at all. The real size
        // is known only after the reply, and is checked again below.
        if (!CreativeBudget::HasRoom(folder, kept, element.name, 0)) {
            ++skipped;
            continue;
        }
        const HttpResponse response = co_await Use<HttpClient>().Send(HttpRequest::Get(element.url));
        // The object may have ended during the wait, so its members are not used further unless it
        // is still alive.
        if (!IsAlive()) co_return;
        if (!response.IsOk()) {
            Log::Warning("{}", response.Error());
        } else if (!CreativeBudget::HasRoom(folder, kept, element.name, response.body.size())) {
            ++skipped;
        } else if (const auto failure = TryReplaceFile(CachePath(element), response.body)) {
            Log::Warning("Fail to cache ads{}", *failure);
        } else if (std::ranges::find(kept, element.name) == kept.end()) {
            kept.push_back(element.name);
        }
    }
    // The total includes the files removed by KeepNamedCreatives. The exchange reads it and sets
    // it back to 0 for the next run.
    if (skipped > 0) CreativeBudget::LogSkipped(fmt::format("{} creatives were", std::exchange(skipped, 0)));
}

void ZubAdsController::LoadCache() {
    // An empty collection is set first and remains if the file is missing or cannot be parsed.
    campaigns = AdsCampaignCollection{};
    const auto bytes = ReadFile(dataPath);
    if (!bytes) return;
    try {
        campaigns = ParseRecord<AdsCampaignCollection>(Nrbf::ReadString(*bytes));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void ZubAdsController::SaveCache() const {
    if (!ReplaceFile(dataPath, Nrbf::WriteString(DumpJson(*campaigns))))
        Log::Error("The campaigns could not be kept");
}

std::vector<AdsElement> ZubAdsController::GetAdsElementWithType(const std::string& type) const {
    std::vector<AdsElement> found;
    if (!campaigns || !campaigns->result) return found;
    for (const AdsCampaign& campaign : *campaigns->result) {
        // A copy, because the campaign's own target and id are written into it below. The id is
        // what the show methods later report, and the cached list stays as the server sent it.
        for (AdsElement element : campaign.arrImages) {
            if (element.type != type || !TypeNumber(element.type)) continue;
            const std::string path = CachePath(element);
            if (path.empty() || !FileExists(path)) continue;
            element.targetUrl = campaign.targetUrl;
            element.id = campaign.id;
            found.push_back(std::move(element));
        }
    }
    return found;
}

bool ZubAdsController::IsInterstitialAdsReady() {
    // Type "5" is the landscape interstitial and "4" the vertical one, as the choice of prefab in
    // ShowInterstitial shows.
    return !GetAdsElementWithType("5").empty() || !GetAdsElementWithType("4").empty();
}

bool ZubAdsController::IsVideoRewardAdsReady() {
    const bool hasVideo = !GetAdsElementWithType("7").empty() || !GetAdsElementWithType("6").empty();
    // Without a connection, a cached video is ready only while canShowRewardOffline is set, and
    // ShowVideoAds clears that flag when it is called offline.
    return HasInternet() ? hasVideo : hasVideo && canShowRewardOffline;
}

void ZubAdsController::ShowInterstitial() {
    std::vector<AdsElement> elements = GetAdsElementWithType("5");
    // Both orientations go into one list before the draw, so an orientation with more elements has
    // more entries to be drawn from.
    std::ranges::move(GetAdsElementWithType("4"), std::back_inserter(elements));
    const AdsElement* element = PickOne(elements);
    if (!element) return;
    ZubInterstitialAds::Spawn(
        element->type == "5" ? landscapeInterstitialAdsPrefab : verticalInterstitialAdsPrefab, *element);
    UpdateAdsCampaign(element->id, 1, TypeNumber(element->type).value_or(0));
}

void ZubAdsController::ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) {
    if (!HasInternet()) {
        if (!canShowRewardOffline) return;
        canShowRewardOffline = false;
    }
    std::vector<AdsElement> elements = GetAdsElementWithType("7");
    std::ranges::move(GetAdsElementWithType("6"), std::back_inserter(elements));
    const AdsElement* element = PickOne(elements);
    if (!element) return;
    // The type of the drawn element decides the prefab: "7" is landscape, and "6", the only other
    // type in the list, is vertical.
    ZubVideoAds::Spawn(element->type == "7" ? landscapeVideoAdsPrefab : verticalVideoAdsPrefab, *element,
                       std::move(onUserEarnedReward), std::move(onAdClosed));
    UpdateAdsCampaign(element->id, 1, TypeNumber(element->type).value_or(0));
}

void ZubAdsController::UpdateAdsCampaign(const std::string& campId, int act, int type) const {
    // The task is not awaited, so the advertisement does not wait for the server, and the reply's
    // status is only logged.
    Send(DumpJson(AdsCampaignStatus{appKey, Use<Device>().id, campId, OsNumber(), act, type}));
}

// The body is taken by value, since the caller's string is gone before the reply arrives.
Task<> ZubAdsController::Send(std::string body) {
    const HttpResponse response =
        co_await Use<HttpClient>().Send(HttpRequest::PostJson(Address(UPDATE_CAMP_URL), std::move(body)));
    Log::Info("Status Code: {}", response.status);
}

void ZubAdsController::LoadInterstitial() {
    throw std::logic_error("not implemented: the creatives are downloaded at start");
}

void ZubAdsController::LoadRewardedVideo() {
    throw std::logic_error("not implemented: the creatives are downloaded at start");
}

}  // namespace lumen
