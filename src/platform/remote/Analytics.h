#pragma once

#include <map>
#include <variant>

#include "engine/core/Event.h"
#include "engine/time/Task.h"

namespace lumen {

/// The remote analytics service. A frame's events are posted together at its end, and never retried.
class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<int, double, std::string>>>;

    struct Entry {
        std::string name;
        Parameters parameters;
    };

    void LogEvent(std::string name, Parameters parameters = {});
    void SetUserProperty(const std::string& name, std::string value) {
        userProperties[name] = std::move(value);
    }
    const std::map<std::string, std::string>& UserProperties() const { return userProperties; }

    Event<const Entry&> onEvent;

private:
    Task<> PostAtEndOfFrame();

    std::vector<Entry> waiting;
    std::map<std::string, std::string> userProperties;
};

/// As `LogAnalytics("ads_show", {{"source", adsName}})`.
void LogAnalytics(std::string name, Analytics::Parameters parameters = {});

}  // namespace lumen
