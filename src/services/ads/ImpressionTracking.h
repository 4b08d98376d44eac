#pragma once

#include <optional>
#include <string>

namespace lumen {

struct ImpressionData;

namespace FirebaseImpressionTracking {

/// Logs the analytics event "ad_impression".
void LogImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                   const std::string& adFormat, double revenue, const std::string& currencyCode);

}  // namespace FirebaseImpressionTracking

namespace IronsourceImpressionTracking {

/// Reports an impression of the mediation service, unless it lacks its revenue.
void LogImpression(const std::optional<ImpressionData>& data);

}  // namespace IronsourceImpressionTracking

}  // namespace lumen
