#include "services/ads/ImpressionTracking.h"

#include "platform/ads/Mediation.h"
#include "platform/remote/Analytics.h"

namespace lumen {
namespace {

constexpr const char* mediationPlatform = "IronSource";

}  // namespace

void FirebaseImpressionTracking::LogImpression(const std::string& adPlatform, const std::string& adSource,
                                               const std::string& adUnitName, const std::string& adFormat,
                                               double revenue, const std::string& currencyCode) {
    LogAnalytics("ad_impression", {{"ad_platform", adPlatform},
                                   {"ad_source", adSource},
                                   {"ad_unit_name", adUnitName},
                                   {"ad_format", adFormat},
                                   {"value", revenue},
                                   {"currency", currencyCode}});
}

void IronsourceImpressionTracking::LogImpression(const std::optional<ImpressionData>& data) {
    if (!data || !data->revenue) return;
    FirebaseImpressionTracking::LogImpression(mediationPlatform, data->adNetwork, data->instanceName,
                                              data->adUnit, *data->revenue, "USD");
}

}  // namespace lumen
