// The Zenq server of in-house advertisements. Campaigns take turns by kind of creative, and so do the
// sources.

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "platform/Json.h"
#include "platform/local/ZenqRoutes.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

// One file holds the configuration, the campaigns and the turn counters. The first TakeTurn
// therefore stores a copy of all of it, and Load reads that copy from then on, not the shipped
// file.
constexpr const char* adsState = "zenq_ads";

/// The count of earlier turns of `key`; the next call gets one more.
int TakeTurn(LocalServices& services, const std::string& key) {
    // The whole state is loaded and stored again, so the configuration and the campaigns beside
    // the counters survive.
    Json turns = services.Load(adsState);
    const int turn = JsonMember<int>(turns, key.c_str());
    turns[key] = turn + 1;
    services.Store(adsState, turns);
    return turn;
}

HttpResponse AdsConfig(LocalServices& services, const Call&, const std::string&) {
    return LocalServices::Reply(services.Load(adsState).value("config", Json::object()));
}

HttpResponse LoadAds(LocalServices& services, const Call& call, const std::string&) {
    // A missing or non-numeric type makes value() throw, so the caller gets 400.
    const int type = ParseInt(call.Query("type")).value();
    std::vector<Json> offered;
    for (const Json& campaign : services.Load(adsState).value("campaigns", Json::array())) {
        Json ads = Json::array();
        for (const Json& item : campaign.value("ads", Json::array())) {
            if (JsonMember<int>(item, "type") != type) continue;
            const std::string file = JsonMember<std::string>(item, "file");
            // The address names the zenqAds server even when the call came in by the development
            // path; both lead to ServeCreative.
            ads.push_back({{"type", type},
                           {"url", call.origin + "/zenqAds/creatives/" + file},
                           {"name", JsonMember<std::string>(item, "name")},
                           {"installLink", JsonMember<std::string>(campaign, "installLink")}});
        }
        // Campaigns without a creative of this type are left out, so they use up no turn.
        if (!ads.empty()) offered.push_back({{"id", JsonMember<std::string>(campaign, "id")}, {"ads", ads}});
    }
    // No advertisement is an empty 200, and the counter stays where it was.
    if (offered.empty()) return {200, ""};
    // Each type has a counter of its own, such as "load1" and "load2". With three campaigns on
    // offer, turns 0, 1, 2, 3 pick places 0, 1, 2, 0.
    const int turn = TakeTurn(services, "load" + std::to_string(type));
    return LocalServices::Reply(offered.at(static_cast<size_t>(turn) % offered.size()));
}

HttpResponse InteractAds(LocalServices& services, const Call& call, const std::string& user) {
    const Json body = call.Body();
    // The entry is built before Journal runs, so a missing or mistyped field throws and nothing is
    // written.
    services.Journal("zenq_ads_interactions", {{"user", user},
                                               {"campId", body.at("campId").get<std::string>()},
                                               {"act", body.at("act").get<int>()},
                                               {"type", body.at("type").get<int>()}});
    return {200, "1"};
}

HttpResponse GetAdSource(LocalServices& services, const Call& call, const std::string&) {
    // Alternates for each type by itself: earlier turns 0, 1, 2 give "0", "1", "0".
    return {200, std::to_string(TakeTurn(services, "source" + call.Query("type")) % 2)};
}

HttpResponse ServeCreative(LocalServices& services, const Call& call) {
    const std::string& folder = services.AssetFolder();
    // Both folders end in a slash, which the joins below rely on. "films/inhouse/a.mp4" leaves
    // "a.mp4", and that must equal a name in the folder's listing before anything is read.
    for (const char* kind : {"art/ads/inhouse/", "films/inhouse/"}) {
        if (!call.rest.starts_with(kind)) continue;
        const std::string name = call.rest.substr(std::string_view(kind).size());
        for (const std::string& file : ListFiles(folder + "/" + kind)) {
            if (file == name)
                return {200, ReadFile(fmt::format("{}/{}{}", folder, kind, file)).value(),
                        "application/octet-stream"};
        }
    }
    return LocalServices::Refuse(404, "Not found");
}

}  // namespace

void AddZenqAdsRoutes(LocalServices& services) {
    RouteZenq(services, "GET", "zenqAds", "/api/ads/config", ForZenqUser<AdsConfig>);
    RouteZenq(services, "GET", "zenqAds", "/api/ads/load", ForZenqUser<LoadAds>);
    RouteZenq(services, "POST", "zenqAds", "/api/ads/interact", ForZenqUser<InteractAds>);
    RouteZenq(services, "GET", "zenqAds", "/api/ads/getAdSource", ForZenqUser<GetAdSource>);
    // The one route here without a login: the addresses that LoadAds gives out carry no token.
    RouteZenq(services, "GET", "zenqAds", "/creatives/*", ServeCreative);
}

}  // namespace lumen
