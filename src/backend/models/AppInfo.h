#pragma once

#include <string>
#include <vector>

#include "backend/models/AdUnits.h"

namespace lumen::Zenq {

/// The versions of the client and of the kits beside it, sent after every login.
struct SDKVersion {
    /// Fills in the engine's version.
    SDKVersion();
    bool operator==(const SDKVersion&) const = default;

    std::string zenqSdk;
    std::string adjustSdk;
    std::string ironSourceSdk;
    std::string maxSdk;
    std::string admobSdk;
    std::string firebaseSdk;
    std::string facebookSdk;
    std::string unityVersion;
};

struct AdjustInfo {
    AdjustInfo() = default;
    /// Trims the token and the version, not the environment.
    AdjustInfo(const std::string& appTokenKey, std::string environment, const std::string& sdkVersion);

    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;
};

struct IronSourceInfo {
    IronSourceInfo() = default;
    /// Trims both.
    IronSourceInfo(const std::string& appKey, const std::string& sdkVersion);

    std::string appKey;
    std::string sdkVersion;
};

struct MAXInfo {
    std::string sdkKey;
    std::string sdkVersion;
    std::vector<MAXAdUnit> adUnits;
};

struct AdmobInfo {
    std::string admobAppId;
    std::vector<AdmobAdUnit> adUnits;
};

struct FacebookInfo {
    std::string appId;
    std::string clientToken;
};

/// What the application is integrated with, sent from a test device. It holds keys, so it is never logged.
struct AppInfo {
    void SetAdjustInfo(AdjustInfo value) { adjustInfo = std::move(value); }
    void SetIronSourceInfo(IronSourceInfo value) { ironSourceInfo = std::move(value); }
    void SetMAXInfo(MAXInfo value) { maxInfo = std::move(value); }
    void SetAdmobInfo(AdmobInfo value) { admobInfo = std::move(value); }
    void SetFacebookInfo(FacebookInfo value) { facebookInfo = std::move(value); }

    AdjustInfo adjustInfo;
    IronSourceInfo ironSourceInfo;
    MAXInfo maxInfo;
    AdmobInfo admobInfo;
    FacebookInfo facebookInfo;
    /// Filled in when the report is sent.
    std::string packageName;
};

struct GetUpdateAppRequest {
    std::string appId;
    int os = 0;
    std::string version;
    std::string lang;
    std::string sdkVersion;
};

/// A newer version of the application.
struct UpdateInfo {
    int forceUpdate = 0;
    std::string version;
    std::string message;
    std::string link;
};

}  // namespace lumen::Zenq
