#include "backend/ads/ZenqAds.h"

#include <filesystem>

#include <fmt/core.h>

#include "backend/core/DomainHelper.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "engine/draw/Screen.h"
#include "engine/system/Files.h"
#include "platform/FileNames.h"

namespace lumen::Zenq {

namespace ZenqAds {
LUMEN_JSON_RECORD(AdsConfig, fileLimitCount, enableFirstRequestAds)
}  // namespace ZenqAds
LUMEN_JSON_RECORD(AdsItem, type, url, name, installLink)
LUMEN_JSON_RECORD(Campaign, id, ads)
LUMEN_JSON_RECORD(ActionAdsData, campId, act, type)
LUMEN_JSON_RECORD(ZenqAdsData, id, type, fileName, urlRedirect, filePath)

namespace {

/// The names of the store's slots, in the order of the kinds.
constexpr const char* slotNames[] = {
    "icon", "banner", "square", "adFullPortrait", "adFullLandscape", "videoPortrait", "videoLandscape"};
/// Seconds that the source may take; the transport has the last word.
constexpr int sourceTimeout = 1;

std::string Url(const std::string& path) {
    return DomainHelper::FormatUrl(Use<DomainHelper>().domainAds, path);
}

bool IsKind(int type) {
    return type >= static_cast<int>(ZenqAdsType::Icon) &&
           type <= static_cast<int>(ZenqAdsType::VideoAdLandscape);
}

}  // namespace

std::string NameOf(ZenqAdsType type) {
    for (const std::string& entry : Split(EnumNames(type), ' ')) {
        const auto parts = Split(entry, '=');
        if (ParseInt(parts.at(1)) == static_cast<int>(type)) return parts.at(0);
    }
    return std::to_string(static_cast<int>(type));
}

bool IsPortrait() {
    const Vec2 size = Use<Screen>().Size();
    return size.x < size.y;
}

bool AdsItem::HasSafeName() const {
    return IsPlainFileName(name) && name.find(':') == std::string::npos;
}

bool AdsItem::IsAdsAvaiable(const std::string& adsFolder) const {
    return HasSafeName() && FileExists(adsFolder + "/" + name);
}

bool ZenqAdsData::IsAdsAvaiable() const {
    return !filePath.empty() && FileExists(filePath);
}

const ZenqAdsStore::Slot* ZenqAdsStore::SlotOf(ZenqAdsType type) const {
    const int number = static_cast<int>(type);
    return IsKind(number) ? &slots.at(static_cast<size_t>(number - 1)) : nullptr;
}

ZenqAdsStore::Slot ZenqAdsStore::Available(ZenqAdsType type) const {
    const Slot* slot = SlotOf(type);
    return slot && *slot && (*slot)->IsAdsAvaiable() ? *slot : nullptr;
}

ZenqAdsStore::Slot ZenqAdsStore::GetInterstitialAd() const {
    return Available(IsPortrait() ? ZenqAdsType::AdFullPortrait : ZenqAdsType::AdFullLandscape);
}

ZenqAdsStore::Slot ZenqAdsStore::GetVideoAd() const {
    return Available(IsPortrait() ? ZenqAdsType::VideoAdPortrait : ZenqAdsType::VideoAdLandscape);
}

ZenqAdsStore::Slot ZenqAdsStore::GetAdsData(ZenqAdsType type) const {
    switch (type) {
        case ZenqAdsType::Icon:
        case ZenqAdsType::Banner:
        case ZenqAdsType::Square: return Available(type);
        case ZenqAdsType::AdFullPortrait:
        case ZenqAdsType::AdFullLandscape: return GetInterstitialAd();
        case ZenqAdsType::VideoAdPortrait:
        case ZenqAdsType::VideoAdLandscape: return GetVideoAd();
    }
    return nullptr;
}

void ZenqAdsStore::ResetAds(ZenqAdsType type) {
    const int number = static_cast<int>(type);
    if (IsKind(number)) slots.at(static_cast<size_t>(number - 1)).reset();
}

void ZenqAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads, const std::string& adsFolder) {
    if (!IsKind(ads.type) || !ads.HasSafeName()) return;
    const auto type = static_cast<ZenqAdsType>(ads.type);
    slots.at(static_cast<size_t>(ads.type - 1)) = std::make_shared<ZenqAdsData>(
        campaign.id, type, ads.name, ads.installLink, (std::filesystem::path(adsFolder) / ads.name).string());
}

std::string ZenqAdsStore::ToJson() const {
    Json json = Json::object();
    for (size_t index = 0; index < slotCount; ++index)
        json[slotNames[index]] = slots.at(index) ? Json(*slots.at(index)) : Json();
    return DumpJson(json);
}

ZenqAdsStore ZenqAdsStore::FromJson(const std::string& json) {
    const Json parsed = ParseJson(json);
    if (!parsed.is_object()) throw std::runtime_error("the stored creatives are no object");
    ZenqAdsStore store;
    for (size_t index = 0; index < slotCount; ++index) {
        const auto found = parsed.find(slotNames[index]);
        if (found == parsed.end() || found->is_null()) continue;
        ZenqAdsData data;
        ReadJson(*found, data);
        if (!data.filePath.empty()) store.slots.at(index) = std::make_shared<ZenqAdsData>(std::move(data));
    }
    return store;
}

void ZenqAds::GetConfig(std::function<void(const AdsConfig&)> callBack) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    client->StartRoutine(client->SendRequest<AdsConfig>(
        RequestInfo(Url("/api/ads/config"), "GET"),
        [callBack](const std::optional<AdsConfig>& config) {
            if (!callBack) return;
            if (!config) return callBack(AdsConfig());
            try {
                callBack(*config);
            } catch (const std::exception&) {
                callBack(AdsConfig());
            }
        },
        [callBack](int, const std::string&) {
            if (callBack) callBack(AdsConfig());
        },
        true));
}

void ZenqAds::LoadAds(int type, std::function<void(const std::optional<Campaign>&)> onComplete,
                      ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    client->StartRoutine(
        client->SendRequest<Campaign>(RequestInfo(Url(fmt::format("/api/ads/load?type={}", type)), "GET"),
                                      std::move(onComplete), std::move(errorCallback), true));
}

void ZenqAds::ActionAds(AdsActionType act, ZenqAdsType type, const std::string& campId, Callback onComplete,
                        ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    RequestInfo request(Url("/api/ads/interact"), "POST");
    client->GetRequestResolver().Resolve(request, Json(ActionAdsData(campId, act, type)));
    client->StartRoutine(client->SendRequest<std::string>(
        std::move(request),
        [onComplete = std::move(onComplete)](const std::string&) {
            if (onComplete) onComplete();
        },
        std::move(errorCallback), true));
}

void ZenqAds::GetAdSource(int type, std::function<void(int source)> onComplete) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    RequestInfo request(Url(fmt::format("/api/ads/getAdSource?type={}", type)), "GET");
    request.SetTimeout(sourceTimeout);
    static constexpr int outHouse = static_cast<int>(AdSourceType::OutHouse);
    client->StartRoutine(client->SendRequest<std::string>(
        std::move(request),
        [onComplete](const std::string& text) {
            if (onComplete) onComplete(ParseInt(Trim(text)).value_or(outHouse));
        },
        [onComplete](int, const std::string&) {
            if (onComplete) onComplete(outHouse);
        },
        true));
}

}  // namespace lumen::Zenq
