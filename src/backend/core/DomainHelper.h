#pragma once

#include "backend/models/ConfigResponse.h"

namespace lumen::Zenq {

/// The run's server addresses, `Use<DomainHelper>()`. They start as those of the settings.
class DomainHelper {
public:
    DomainHelper();

    /// Gives each role its own host, or all of them the development host. An unknown value changes nothing.
    void SetDomain(Environment environment);
    /// Replaces the hosts that the next `SetDomain(environment)` hands out. An entry that is empty, or is no
    /// address, keeps its host.
    void SetDomain(const DomainConfig& domains);

    static std::string FormatUrl(const std::string& domain, const std::string& api) { return domain + api; }
    std::string GetConfigUrl() const { return FormatUrl(domainZenqConfig, "/api/config"); }
    std::string GetLoginUrl() const;
    std::string GetLogEventUrl() const;

    const std::string domainZenqConfig;

    // The host of each role.
    std::string domainZenq;
    std::string domainSSO;
    std::string domainGame;
    std::string domainAds;
    std::string domainAnalytic;
    std::string domainSessionTime;

private:
    DomainConfig sources;
};

}  // namespace lumen::Zenq
