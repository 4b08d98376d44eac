#include "backend/core/DomainHelper.h"

#include "backend/core/ZenqClient.h"
#include "engine/Application.h"
#include "platform/Settings.h"
#include "platform/http/Url.h"

namespace lumen::Zenq {
namespace {

struct Host {
    const char* setting;
    std::string DomainConfig::*source;
    std::string DomainHelper::*role;
};

constexpr Host hosts[] = {
    {"zenqApi", &DomainConfig::zenqProd, &DomainHelper::domainZenq},
    {"zenqLogin", &DomainConfig::sso, &DomainHelper::domainSSO},
    {"zenqGame", &DomainConfig::game, &DomainHelper::domainGame},
    {"zenqAds", &DomainConfig::ads, &DomainHelper::domainAds},
    {"zenqEvents", &DomainConfig::zenqAnalytic, &DomainHelper::domainAnalytic},
    {"zenqSessionTime", &DomainConfig::zenqSessionTime, &DomainHelper::domainSessionTime},
    {"zenqDev", &DomainConfig::zenqDev, nullptr},
};

bool SpeaksMessagePack() {
    const ZenqClient* client = ZenqClient::GetInstance();
    return client && client->GetRequestContentType() == RequestContentType::MessagePack;
}

}  // namespace

DomainHelper::DomainHelper() : domainZenqConfig(Use<Settings>().Address("zenqConfig")) {
    for (const Host& host : hosts) sources.*host.source = Use<Settings>().Address(host.setting);
    SetDomain(Environment::Production);
}

void DomainHelper::SetDomain(Environment environment) {
    for (const Host& host : hosts) {
        if (!host.role) continue;
        if (environment == Environment::Production) this->*host.role = sources.*host.source;
        if (environment == Environment::Development) this->*host.role = sources.zenqDev;
    }
}

void DomainHelper::SetDomain(const DomainConfig& domains) {
    for (const Host& host : hosts) {
        if (Url::Parse(domains.*host.source)) sources.*host.source = domains.*host.source;
    }
}

std::string DomainHelper::GetLoginUrl() const {
    return FormatUrl(domainSSO, SpeaksMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() const {
    return FormatUrl(domainAnalytic,
                     SpeaksMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

}  // namespace lumen::Zenq
