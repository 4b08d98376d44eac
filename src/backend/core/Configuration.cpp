// How the client fetches its remote configuration.

#include "backend/core/DomainHelper.h"
#include "backend/core/Utils.h"
#include "backend/core/ZenqClient.h"
#include "backend/events/ScheduledTaskRunnerService.h"
#include "engine/Application.h"
#include "platform/Json.h"
#include "platform/http/Url.h"

namespace lumen::Zenq {

LUMEN_JSON_RECORD(DomainConfig, game, zenqProd, zenqDev, sso, ads, zenqAnalytic, zenqSessionTime)

namespace {

/// A `ConfigResponse` as it travels.
struct ConfigReply : ConfigResponse {
    int environment = 0;
    Json data;
};
LUMEN_JSON_RECORD(ConfigReply, environment, data, enableLogError, domains, backgroundInterval,
                  backgroundIntervalMax)

ConfigResponse ParseConfig(const std::string& text) {
    const auto reply = ParseRecord<ConfigReply>(text);
    ConfigResponse config = reply.Clone();
    config.environment = static_cast<Environment>(reply.environment);
    if (reply.data.is_string()) config.data = reply.data.get<std::string>();
    return config;
}

}  // namespace

void ZenqClient::SetEnvironment(Environment value) {
    environment = value;
    Use<DomainHelper>().SetDomain(value);
}

void ZenqClient::GetConfig(const ConfigCallback& onSuccess, const std::string& deviceId) {
    loginInfo = GetLoginInfo(appId);
    if (!deviceId.empty()) loginInfo->deviceId = deviceId;
    const std::string query = EncodeQuery({{"appId", loginInfo->appId},
                                           {"deviceId", loginInfo->deviceId},
                                           {"platform", std::to_string(loginInfo->os)}});

    const auto deliverDefault = [this, onSuccess](auto&&...) {
        SetEnvironment(Environment::Production);
        DeliverConfig({}, onSuccess);
    };
    if (!Utils::HasNetwork()) return deliverDefault();
    StartRoutine(SendRequest<std::string>(
        RequestInfo(Use<DomainHelper>().GetConfigUrl() + "?" + query, "GET"),
        [this, onSuccess](const std::string& reply) { TakeConfig(reply, onSuccess); }, deliverDefault,
        false));
}

void ZenqClient::TakeConfig(const std::string& reply, const ConfigCallback& onSuccess) {
    try {
        const ConfigResponse config = ParseConfig(reply);
        SetEnvironment(config.environment);
        enableLogError = config.enableLogError;
        Use<DomainHelper>().SetDomain(config.domains);
        if (config.backgroundInterval > 0) backgroundInterval = config.backgroundInterval;
        if (config.backgroundIntervalMax > 0) backgroundIntervalMax = config.backgroundIntervalMax;
        if (backgroundTaskRuner) backgroundTaskRuner->SetDelayMiliseconds(backgroundInterval);
        DeliverConfig(config, onSuccess);
    } catch (const std::exception& error) {
        LogError(std::string("GetConfig Error2: ") + error.what());
        SetEnvironment(Environment::Production);
        DeliverConfig({.data = ""}, onSuccess);
    }
}

void ZenqClient::DeliverConfig(const ConfigResponse& config, const ConfigCallback& onSuccess) {
    OnGetConfig()(config.Clone());
    if (onSuccess) onSuccess(config);
}

}  // namespace lumen::Zenq
