/*
 * Starts the client in two steps: LoadSettings makes a ZenqCore and applies the stored settings,
 * then OnRuntimeInitialized fetches the configuration and logs in. StartUp links the two, holding
 * the settings and whether the first step got to its end.
 */
#include "backend/core/ZenqInitialization.h"

#include "backend/core/ZenqCore.h"
#include "backend/core/ZenqSettings.h"
#include "backend/services/ZenqApp.h"
#include "engine/scene/World.h"

namespace lumen::Zenq {
namespace {

struct StartUp {
    std::optional<ZenqSettings> settings = ZenqSettings::LoadSettings();
    bool initialized = false;
};

}  // namespace

const ZenqSettings* ZenqInitialization::GetZenqSettings() {
    const auto& settings = Use<StartUp>().settings;
    return settings ? &*settings : nullptr;
}

void ZenqInitialization::LoadSettings() {
    const ZenqSettings* settings = GetZenqSettings();
    if (!settings) return LogUtil::LogError("Zenq Setting is not created");
    if (settings->appId.empty()) return LogUtil::LogError("Zenq AppId is null or empty");

    ZenqCore& core = Use<World>().PersistentRoot().AddChild("ZenqObject").Add<ZenqCore>();
    core.SetAppId(settings->appId);
    core.SetLogRuntime(settings->logRuntime);
    core.SetRequestTimeOut(settings->requestTimeOut);
    // The event runner is made with this interval in OnStart; a later change reaches it when a
    // pass ends.
    core.SetBackgroundInterval(settings->backgroundInterval);
    core.SetBackgroundIntervalMax(settings->backgroundIntervalMax);
    core.SetFirebaseInfo(settings->firebaseSDKVersion);
    Use<StartUp>().initialized = true;
}

void ZenqInitialization::OnRuntimeInitialized() {
    // Without settings these make a decoy client, whose runner takes what the game reports to the event files
    // rather than leave it to pile up in memory.
    ZenqFacebookInfo::SetFacebookInfo();
    ZenqIronsourceInfo::SetIronsourceInfo();
    Contain("the start of the Zenq client", GetZenqConfig);
}

void ZenqInitialization::GetZenqConfig() {
    // The order matters: initialized is true only where settings were found, so the pointer is not
    // null when autoInit is read.
    if (!Use<StartUp>().initialized || !GetZenqSettings()->autoInit) return;
    ZenqCore::Instance().GetConfig([](const ConfigResponse& response) {
        // Init logs in, so the environment has to be set first.
        ZenqCore::Instance().SetEnvironment(response.environment);
        ZenqCore::Instance().Init();
    });
}

}  // namespace lumen::Zenq
