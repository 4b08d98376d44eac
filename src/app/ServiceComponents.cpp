/*
 * Registers the components behind accounts, advertisements, asset downloads, audio, the log server
 * and push notifications. SetUpGame calls it second, right after the foundation types and ahead of
 * the game's own screens and levels.
 */
#include "app/Components.h"
#include "engine/content/Description.h"
#include "services/account/AccountTransactionController.h"
#include "services/account/AppleSignInController.h"
#include "services/account/FacebookController.h"
#include "services/ads/AdsController.h"
#include "services/ads/IronSourceAdsController.h"
#include "services/ads/ZubViews.h"
#include "services/assets/AddressableAssetBundleMonitor.h"
#include "services/assets/DownloadAssetPanel.h"
#include "services/audio/AudioController.h"
#include "services/logserver/APIController.h"
#include "services/notifications/PushNotificationController.h"

namespace lumen {

void RegisterServiceComponents(Registry& registry) {
    registry.Add<AccountTransactionController, FacebookController, AppleSignInController>();
    registry.Add<AdsController, IronSourceAdsController>();
    // The Zub controller and its three views are registered together, apart from the AdsController
    // pair above. These are not the Zenq types of similar names, which RegisterZenqComponents
    // enters.
    registry.Add<ZubAdsController, ZubAdsIcon, ZubInterstitialAds, ZubVideoAds>();
    registry.Add<AddressableAssetBundleMonitor, DownloadAssetPanel, ArrowDownload>();
    registry.Add<AudioController, ButtonClickAudio, SceneMusic>();
    registry.Add<APIController, PushNotificationController>();
}

}  // namespace lumen
