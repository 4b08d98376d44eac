// Remote configuration and analytics.

#include "platform/Json.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

/// A developer may write a parameter as any JSON value; the game receives its text.
HttpResponse Fetch(LocalServices& services, const LocalServices::Call& call) {
    if (!call.rest.ends_with(":fetch")) return LocalServices::Refuse(404, "Not found");
    Json entries = services.Load("remote_config");
    for (Json& value : entries) {
        if (!value.is_string()) value = DumpJson(value);
    }
    return LocalServices::Reply({{"entries", entries}, {"state", "UPDATE"}});
}

HttpResponse Collect(LocalServices& services, const LocalServices::Call& call) {
    const Json batch = call.Body();
    for (const Json& event : batch.at("events")) services.Journal("analytics", event);
    return {204};
}

}  // namespace

void AddProjectRoutes(LocalServices& services) {
    services.Route("POST", "/remoteConfig/v1/projects/*", Fetch);
    services.Route("POST", "/analytics/mp/collect", Collect);
}

}  // namespace lumen
