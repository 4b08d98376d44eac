// The content servers: a default one and two fallbacks, which all hand out the zips that the build packed.

#include "engine/system/Files.h"
#include "platform/local/LocalServices.h"

namespace lumen {
namespace {

HttpResponse ServeBundle(LocalServices& services, const LocalServices::Call& call) {
    const std::string folder = services.AssetFolder() + "/bundles";
    for (const std::string& name : ListFiles(folder)) {
        if (name == call.rest) return {200, ReadFile(folder + "/" + name).value(), "application/zip"};
    }
    return LocalServices::Refuse(404, "Not found");
}

}  // namespace

void AddBundleRoutes(LocalServices& services) {
    for (const char* path : {"/bundles/*", "/bundlesFallback1/*", "/bundlesFallback2/*"})
        services.Route("GET", path, ServeBundle);
}

}  // namespace lumen
