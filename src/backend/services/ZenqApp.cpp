/*
 * Sends the kit versions and the integration report to the server, asks it for a newer version of
 * the application, and copies kit keys from the settings into ZenqCore. Each request follows one
 * path: take the current client, write a record as JSON, build a RequestInfo and pass it to
 * Requests::Send. The ZenqClient setters at the end keep `appInfo` and `sdkVersion` in step.
 */
#include "backend/services/ZenqApp.h"

#include "backend/core/DomainHelper.h"
#include "backend/core/Utils.h"
#include "backend/core/ZenqCore.h"
#include "backend/models/AdUnitsJson.h"
#include "backend/services/Requests.h"
#include "backend/transport/JsonHelper.h"
#include "engine/Application.h"
#include "engine/core/Strings.h"
#include "platform/Settings.h"

namespace lumen::Zenq {

// The records sent and the one read back are mapped here. AppInfo contains the kit records and the
// ad units, so their mappings are needed as well.
LUMEN_JSON_RECORD(SDKVersion, zenqSdk, adjustSdk, ironSourceSdk, maxSdk, admobSdk, firebaseSdk, facebookSdk,
                  unityVersion)
LUMEN_JSON_RECORD(AdjustInfo, appTokenKey, environment, sdkVersion)
LUMEN_JSON_RECORD(IronSourceInfo, appKey, sdkVersion)
LUMEN_JSON_RECORD(MAXInfo, sdkKey, sdkVersion, adUnits)
LUMEN_JSON_RECORD(AdmobInfo, admobAppId, adUnits)
LUMEN_JSON_RECORD(FacebookInfo, appId, clientToken)
LUMEN_JSON_RECORD(AppInfo, adjustInfo, ironSourceInfo, maxInfo, admobInfo, facebookInfo, packageName)
LUMEN_JSON_RECORD(GetUpdateAppRequest, appId, os, version, lang, sdkVersion)
LUMEN_JSON_RECORD(UpdateInfo, forceUpdate, version, message, link)

namespace {

// Shared by SetSDKVersion and GetUpdate. SendAppInfo sets no timeout of its own.
constexpr int reportTimeout = 2;

}  // namespace

// Only the engine's version is known at this point. The kit versions stay empty until something
// fills them in.
SDKVersion::SDKVersion() : unityVersion(Utils::engineVersion) {}

// Inside the initializers the names mean the parameters, not the members they hide.
AdjustInfo::AdjustInfo(const std::string& appTokenKey, std::string environment, const std::string& sdkVersion)
    : appTokenKey(Trim(appTokenKey)), environment(std::move(environment)), sdkVersion(Trim(sdkVersion)) {}

IronSourceInfo::IronSourceInfo(const std::string& appKey, const std::string& sdkVersion)
    : appKey(Trim(appKey)), sdkVersion(Trim(sdkVersion)) {}

void ZenqApp::SetSDKVersion(const SDKVersion& sdkVersion, Callback onSuccess, ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    // Without a client the call ends quietly, and neither callback runs.
    if (!client) return;
    client->GetLoginInfo();
    const std::string json = DumpJson(sdkVersion);
    if (json.empty()) return;
    RequestInfo request(DomainHelper::FormatUrl(Use<DomainHelper>().domainZenq, "/api/app/setSDKVersion"),
                        "POST");
    request.SetBodyRaw(json);
    request.SetTimeout(reportTimeout);
    // The error callback is handed over twice for two kinds of failure: WhenDone calls it for an
    // answer other than "1", and Send takes it for the request itself. It is copied both times, so
    // it must not be moved in the first. The final false turns forced login off.
    Requests::Send(*client, std::move(request), Requests::WhenDone(std::move(onSuccess), errorCallback),
                   errorCallback, false);
}

// With a client present, an empty reply calls `nothingUpdateCallBack`, a readable record calls
// `onSuccess`, and the rest goes to `errorCallback`. Each of the three may be empty.
void ZenqApp::GetUpdate(const std::string& lang, std::function<void(const UpdateInfo&)> onSuccess,
                        Callback nothingUpdateCallBack, ErrorCallback errorCallback) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    const LoginInfo& login = client->GetLoginInfo();
    const std::string json = DumpJson(
        GetUpdateAppRequest{login.appId, login.os, login.version, lang, client->GetZenqSDKVersion()});
    if (json.empty()) return;
    RequestInfo request(DomainHelper::FormatUrl(Use<DomainHelper>().domainZenq, "/api/app/getUpdate"),
                        "POST");
    request.SetBodyRaw(json);
    request.SetTimeout(reportTimeout);
    Requests::Send(*client, std::move(request),
                   Requests::Reading(
                       [onSuccess = std::move(onSuccess),
                        nothing = std::move(nothingUpdateCallBack)](const std::string& text) {
                           // Emptiness is tested before parsing, because an empty text is a valid
                           // answer here and not a broken record.
                           if (text.empty()) {
                               if (nothing) nothing();
                           } else {
                               // Parsing comes before the check of `onSuccess`, so a malformed
                               // reply is reported even when nobody wants the result. The
                               // exception is caught by Reading, which turns it into an error 200.
                               const auto info = ParseRecord<UpdateInfo>(text);
                               if (onSuccess) onSuccess(info);
                           }
                       },
                       errorCallback),
                   errorCallback, false);
}

// The text contains the application's keys, so it must stay out of the logs like the record
// itself.
std::string ZenqTester::ToJson(const AppInfo& appInfo) {
    return DumpJson(appInfo);
}

// The report is taken by value because the package name is written into it before it is sent.
void ZenqTester::SendAppInfo(AppInfo appInfo) {
    ZenqClient* client = ZenqClient::GetInstance();
    if (!client) return;
    try {
        appInfo.packageName = client->GetLoginInfo().pkName;
        const std::string json = ToJson(appInfo);
        if (json.empty()) return;
        RequestInfo request(
            DomainHelper::FormatUrl(Use<DomainHelper>().domainZenq, "/api/tester/check/appinfo"), "POST");
        request.SetBodyRaw(json);
        // Marks the body because it carries the tokens and keys of the kits.
        request.isBodySecret = true;
        // Forced login stays at its default of true here, unlike in the two requests above. Both
        // callbacks are empty, so the caller does not learn how the request ended.
        Requests::Send(*client, std::move(request), {}, {});
    } catch (const std::exception& error) {
        client->LogError(std::string("Lỗi SendAppInfo: ") + error.what());
    }
}

void ZenqFacebookInfo::SetFacebookInfo() {
    try {
        const Settings& settings = Use<Settings>();
        // The braces fill FacebookInfo by position, the application's id first and the client
        // token second, so the order of its fields matters here.
        ZenqCore::Instance().SetFacebookInfo(
            {settings.Get("keys.facebookAppId"), settings.Get("keys.facebookClientToken")},
            settings.Get("versions.facebook"));
    } catch (const std::exception& error) {
        LogUtil::LogError(std::string("Get FacebookSdkInfo error: ") + error.what());
    }
}

std::string ZenqFacebookInfo::GetPluginVersion() {
    return "0.0.0.2";
}

void ZenqIronsourceInfo::SetIronsourceInfo() {
    try {
        const Settings& settings = Use<Settings>();
        const std::string& appKey = settings.Get("keys.mediation");
        // Without a key nothing is passed on, and ZenqCore keeps what it had. The version is not
        // checked and may be empty.
        if (appKey.empty()) return LogUtil::LogError("Not found Ironsource Setting");
        ZenqCore::Instance().SetIronSourceInfo({appKey, settings.Get("versions.mediation")});
    } catch (const std::exception& error) {
        LogUtil::LogError(std::string("SetIronsourceInfo error: ") + error.what());
    }
}

}  // namespace lumen::Zenq

namespace lumen::Zenq {

// The whole record goes to `appInfo` and its version to `sdkVersion` as well. Writing only one of
// them would let the two disagree about the kit.
void ZenqClient::SetAdjustInfo(const AdjustInfo& value) {
    appInfo.SetAdjustInfo(value);
    sdkVersion.adjustSdk = value.sdkVersion;
}

void ZenqClient::SetIronSourceInfo(const IronSourceInfo& value) {
    appInfo.SetIronSourceInfo(value);
    sdkVersion.ironSourceSdk = value.sdkVersion;
}

void ZenqClient::SetMAXInfo(const MAXInfo& value) {
    appInfo.SetMAXInfo(value);
    sdkVersion.maxSdk = value.sdkVersion;
}

// AdmobInfo has no version field, so the version comes as a separate argument and is kept in
// `sdkVersion` alone.
void ZenqClient::SetAdmobInfo(const AdmobInfo& value, const std::string& versionSdk) {
    appInfo.SetAdmobInfo(value);
    sdkVersion.admobSdk = versionSdk;
}

// FacebookInfo carries no version either, so it arrives beside the record.
void ZenqClient::SetFacebookInfo(const FacebookInfo& value, const std::string& versionSdk) {
    appInfo.SetFacebookInfo(value);
    sdkVersion.facebookSdk = versionSdk;
}

// AppInfo has no Firebase part, so there is only a version to keep.
void ZenqClient::SetFirebaseInfo(const std::string& versionSdk) {
    sdkVersion.firebaseSdk = versionSdk;
}

// The same constant that a new LoginInfo starts with, so update requests and logins name the same
// client version.
std::string ZenqClient::GetZenqSDKVersion() {
    return zenqSdkVersion;
}

}  // namespace lumen::Zenq
