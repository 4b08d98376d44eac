#pragma once

#include <map>
#include <optional>
#include <vector>

#include "backend/models/AdUnits.h"

namespace lumen::Zenq {

/// The resource "ZenqSettings".
class ZenqSettings {
public:
    /// None when the resource is missing; throws when it is broken.
    static std::optional<ZenqSettings> LoadSettings();

    /// Indexes the units by name; of two with one name the later counts.
    void LoadDict();
    /// An Android unit. An unknown name is logged and gives null.
    const MAXAdUnit* GetMAXAdUnit(const std::string& name) const;
    const AdmobAdUnit* GetAdmobAdUnit(const std::string& name) const;

    /// Whether to fetch the configuration and log in after the first scene.
    bool autoInit = true;
    /// Without one there is no client.
    std::string appId;
    bool logRuntime = false;
    /// Seconds.
    int requestTimeOut = 2;
    /// Milliseconds that the event runner rests after a good pass, and after a failed one.
    int backgroundInterval = 5000;
    int backgroundIntervalMax = 10000;

    // For the host's own use.
    bool isMaxEnable = false;
    std::string maxSdkKey;
    std::vector<MAXAdUnit> androidMAXUnitIds;
    std::vector<MAXAdUnit> iosMAXUnitIds;
    bool isAdmobEnable = false;
    std::string admobSDKVersion;
    std::string AdMobAndroidAppId;
    std::vector<AdmobAdUnit> androidAdmobUnitIds;
    std::string AdMobIosAppId;
    std::vector<AdmobAdUnit> iosAdmobUnitIds;

    std::string firebaseSDKVersion;

private:
    std::map<std::string, MAXAdUnit> dictAndroidMaxUnitIds;
    std::map<std::string, MAXAdUnit> dictIOSMaxUnitIds;
    std::map<std::string, AdmobAdUnit> dictAndroidAdmobUnitIds;
    std::map<std::string, AdmobAdUnit> dictIOSAdmobUnitIds;
};

}  // namespace lumen::Zenq
