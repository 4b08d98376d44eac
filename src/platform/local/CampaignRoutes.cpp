// The campaign server of the maker's own cross-promotion: the campaign list, its creatives, and the reports
// of creatives shown and clicked.

#include "engine/system/Files.h"
#include "platform/Json.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

using Call = LocalServices::Call;

/// The list names each creative's baked file; the reply gives an address for it instead.
HttpResponse ListCampaigns(LocalServices& services, const Call& call) {
    // The id must be there but does not choose among the campaigns: the reply holds the whole
    // list.
    if (call.Query("appId").empty()) return LocalServices::Refuse(400, "An app id is needed");
    Json result = Json::array();
    const Json state = services.Load("campaigns");
    // Taken by value, because the loop rewrites the images while the loaded state is const.
    for (Json campaign : JsonMember<Json>(state, "campaigns")) {
        for (Json& element : campaign["arrImages"]) {
            // Leads back to ServeCreative: "a.png" becomes the caller's origin plus
            // "/campaigns/creatives/a.png". This has to come before the erase, which takes the
            // name away.
            element["url"] = call.origin + "/campaigns/creatives/" + element["file"].get<std::string>();
            element.erase("file");
            element["targetUrl"] = "";
            element["id"] = "";
        }
        result.push_back(std::move(campaign));
    }
    return LocalServices::Reply({{"code", 200}, {"result", result}});
}

HttpResponse ServeCreative(LocalServices& services, const Call& call) {
    const Json state = services.Load("campaigns");
    for (const Json& campaign : JsonMember<Json>(state, "campaigns")) {
        for (const Json& element : campaign["arrImages"]) {
            // A file is sent just when a campaign lists it; other names in the asset folder end in
            // the 404 below. If a listed file cannot be read, value() throws and Handle answers
            // 400.
            if (element["file"] != call.rest) continue;
            const bool isVideo = call.rest.ends_with(".mp4");
            return {200, ReadFile(services.AssetFolder() + "/" + call.rest).value(),
                    isVideo ? "video/mp4" : "image/png"};
        }
    }
    return LocalServices::Refuse(404, "Not found");
}

HttpResponse Report(LocalServices& services, const Call& call) {
    const Json body = call.Body();
    for (const char* field : {"appId", "deviceId", "campId", "os", "act", "type"}) {
        // contains() is false for anything but an object, so a body that is not JSON is refused
        // with "Missing appId". The fields need only exist; their values are not looked at, and
        // extra ones are journalled too.
        if (!body.contains(field)) return LocalServices::Refuse(400, std::string("Missing ") + field);
    }
    services.Journal("campaign_reports", body);
    return LocalServices::Reply({{"code", 200}});
}

}  // namespace

void AddCampaignRoutes(LocalServices& services) {
    services.Route("GET", "/campaigns/api/camp/get", ListCampaigns);
    services.Route("GET", "/campaigns/creatives/*", ServeCreative);
    services.Route("POST", "/campaigns/api/camp/update", Report);
}

}  // namespace lumen
