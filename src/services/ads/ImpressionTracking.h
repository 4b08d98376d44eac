#pragma once

#include <functional>
#include <optional>
#include <string>

namespace lumen {

struct ImpressionData;

/// How to learn where the player stands when an impression comes. Any of them may be absent.
struct ImpressionContext {
    using Getter = std::function<std::string()>;

    Getter getTargetLevel;
    Getter getGroup;
    Getter getSubGroup;
    Getter getUserType;
};

namespace FirebaseImpressionTracking {

/// Logs the analytics event "ad_impression".
void LogImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adUnitName,
                   const std::string& adFormat, double revenue, const std::string& currencyCode);

}  // namespace FirebaseImpressionTracking

namespace ZenqImpressionTracking {

/// Queues the Zenq event "ad_impression_log", unless there is no way to learn the target level.
void LogImpression(const std::string& adPlatform, const std::string& adSource, const std::string& adFormat,
                   double revenue, const ImpressionContext& context);

}  // namespace ZenqImpressionTracking

namespace IronsourceImpressionTracking {

/// Reports an impression of the mediation service to both, unless it lacks its revenue.
void LogImpression(const std::optional<ImpressionData>& data, const ImpressionContext& context);

}  // namespace IronsourceImpressionTracking

}  // namespace lumen
