/*
 * Reports the revenue of one advertisement impression to two analytics services. The mediation
 * entry point checks the data once and then calls the Firebase and Zenq loggers with the same
 * network, format and revenue. The player's standing is asked for through the context's getters at
 * that moment, and only the Zenq report uses it.
 */
#include "services/ads/ImpressionTracking.h"

#include "backend/analytics/ZenqAnalytics.h"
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

void ZenqImpressionTracking::LogImpression(const std::string& adPlatform, const std::string& adSource,
                                           const std::string& adFormat, double revenue,
                                           const ImpressionContext& context) {
    // The target level is the one required getter. Its absence drops the event, while a getter
    // that returns an empty string does not.
    if (!context.getTargetLevel) return;
    // An absent getter is reported as an empty string, since calling an empty std::function would
    // throw.
    const auto ask = [](const ImpressionContext::Getter& getter) { return getter ? getter() : ""; };
    const std::string targetLevel = context.getTargetLevel();
    const std::string group = ask(context.getGroup);
    const std::string subGroup = ask(context.getSubGroup);
    const std::string userType = ask(context.getUserType);
    // The user type goes before the subgroup here. These are all strings, so a swapped pair would
    // still compile.
    Zenq::ZenqAnalytics::AdImpressionLog(targetLevel, adPlatform, adSource, adFormat, revenue, group,
                                         userType, subGroup);
}

void IronsourceImpressionTracking::LogImpression(const std::optional<ImpressionData>& data,
                                                 const ImpressionContext& context) {
    // Presence is tested, not the amount, so this must come before revenue is dereferenced below.
    if (!data || !data->revenue) return;
    FirebaseImpressionTracking::LogImpression(mediationPlatform, data->adNetwork, data->instanceName,
                                              data->adUnit, *data->revenue, "USD");
    ZenqImpressionTracking::LogImpression(mediationPlatform, data->adNetwork, data->adUnit, *data->revenue,
                                          context);
}

}  // namespace lumen
