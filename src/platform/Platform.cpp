#include "platform/Platform.h"

#include "engine/content/Description.h"
#include "engine/content/Resources.h"
#include "engine/system/DataFolder.h"
#include "platform/Settings.h"
#include "platform/ads/AdSheet.h"
#include "platform/http/HttpClient.h"
#include "platform/local/LocalServices.h"
#include "platform/notifications/NotificationsManager.h"

namespace lumen {

void StartPlatform(const std::string& servicesUrl) {
    Application& app = App();
    const std::string& assets = app.Options().assetFolder;
    app.Provide<Settings>(servicesUrl);
    app.Provide<LocalServices>(DataPath("services"), assets.empty() ? Resources::DefaultFolder() : assets,
                               UtcNow);
    app.Provide<HttpClient>();

    Registry& registry = Use<Registry>();
    registry.Add<AdSheet>();
    registry.Add<NotificationsManager>();
}

}  // namespace lumen
