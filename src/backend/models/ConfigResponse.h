#pragma once

#include <optional>
#include <string>

namespace lumen::Zenq {

enum class Environment { Production, Development };

/// As the logs name it.
inline std::string NameOf(Environment environment) {
    switch (environment) {
        case Environment::Production: return "Production";
        case Environment::Development: return "Development";
    }
    return std::to_string(static_cast<int>(environment));
}

/// Addresses to which paths are appended. An empty one means "as it was".
struct DomainConfig {
    std::string game;
    std::string zenqProd;
    std::string zenqDev;
    std::string sso;
    std::string ads;
    std::string zenqAnalytic;
    std::string zenqSessionTime;
};

struct ConfigResponse {
    ConfigResponse Clone() const { return *this; }

    Environment environment = Environment::Production;
    /// For the host; the client does not read it.
    std::optional<std::string> data;
    bool enableLogError = false;
    DomainConfig domains;
    /// Milliseconds that the event runner rests after a good pass, and after a failed one.
    int backgroundInterval = 2000;
    int backgroundIntervalMax = 5000;
};

}  // namespace lumen::Zenq
