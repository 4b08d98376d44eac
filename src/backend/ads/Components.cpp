/*
 * Registers the in-house advertisement controllers, the event logger and the views in one call,
 * for a host that places them in its scenes.
 */
#include "backend/Components.h"

#include "backend/ads/AdInhouseController.h"
#include "backend/ads/ZenqAdManager.h"
#include "backend/ads/ZenqAdsViews.h"
#include "engine/content/Description.h"

namespace lumen {

void RegisterZenqComponents(Registry& registry) {
    using namespace Zenq;
    registry.Add<AdInhouseController, CustomAdsController, ZenqAdsEventController>();
    registry.Add<ZenqAdsIcon, ZenqInterstitialAds, ZenqVideoAds>();
}

}  // namespace lumen
