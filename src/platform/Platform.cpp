/*
 * Sets up the platform layer when a run starts: it provides the shared services to the
 * application, then adds the platform's components to the registry. The application must already
 * have its options, since they decide the asset folder that the local services and the bundles
 * share.
 */
#include "platform/Platform.h"

#include "engine/content/Description.h"
#include "engine/content/Resources.h"
#include "engine/system/DataFolder.h"
#include "platform/FileNames.h"
#include "platform/MailSheet.h"
#include "platform/Settings.h"
#include "platform/ShareSheet.h"
#include "platform/ads/AdSheet.h"
#include "platform/bundles/AssetBundles.h"
#include "platform/http/HttpClient.h"
#include "platform/local/LocalServices.h"
#include "platform/login/LoginSheet.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/store/StoreButton.h"
#include "platform/store/StorePageSheet.h"

namespace lumen {

void StartPlatform(const std::string& servicesUrl) {
    Application& app = App();
    const std::string assets =
        app.Options().assetFolder.empty() ? Resources::DefaultFolder() : app.Options().assetFolder;
    app.Provide<Settings>(servicesUrl);
    // `UtcNow` is handed over as a function, not as a time, so the services can ask for the time
    // whenever they need it.
    app.Provide<LocalServices>(DataPath(OwnFile::services), assets, UtcNow);
    app.Provide<HttpClient>();
    app.Provide<AssetBundles>(assets + "/bundles", DataPath(OwnFile::bundles));

    // The registry is not provided here, so it must be there before this function runs.
    Registry& registry = Use<Registry>();
    registry.Add<AdSheet, LoginSheet, MailSheet, ShareSheet, StoreSheet, StorePageSheet, StoreButton>();
    registry.Add<NotificationsManager>();
}

}  // namespace lumen
