/*
 * Reads the client's settings from a JSON resource and indexes the ad units by name for lookup.
 * LoadSettings parses the record and then builds the maps, which are not part of the record; the
 * getters search those maps alone.
 */
#include "backend/core/ZenqSettings.h"

#include "backend/models/AdUnitsJson.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace lumen::Zenq {
namespace {

template <class Unit>
std::map<std::string, Unit> ByName(const std::vector<Unit>& units) {
    std::map<std::string, Unit> named;
    for (const Unit& unit : units) named[unit.adName] = unit;
    return named;
}

// The pointer leads into the map, so it holds only until LoadDict runs again or the settings go.
template <class Unit>
const Unit* Find(const std::map<std::string, Unit>& units, const std::string& name, const char* kind) {
    if (const auto found = units.find(name); found != units.end()) return &found->second;
    Log::Error("Not found {} with name: '{}'", kind, name);
    return nullptr;
}

}  // namespace

LUMEN_JSON_RECORD(ZenqSettings, autoInit, appId, logRuntime, requestTimeOut, backgroundInterval,
                  backgroundIntervalMax, isMaxEnable, maxSdkKey, androidMAXUnitIds, iosMAXUnitIds,
                  isAdmobEnable, admobSDKVersion, AdMobAndroidAppId, androidAdmobUnitIds, AdMobIosAppId,
                  iosAdmobUnitIds, firebaseSDKVersion)

std::optional<ZenqSettings> ZenqSettings::LoadSettings() {
    const auto text = LoadTextResource("ZenqSettings");
    if (!text) return {};
    auto settings = ParseRecord<ZenqSettings>(*text);
    settings.LoadDict();
    return settings;
}

// The maps hold copies, so a change to one of the lists shows in lookups only after another call.
void ZenqSettings::LoadDict() {
    dictAndroidMaxUnitIds = ByName(androidMAXUnitIds);
    dictIOSMaxUnitIds = ByName(iosMAXUnitIds);
    dictAndroidAdmobUnitIds = ByName(androidAdmobUnitIds);
    dictIOSAdmobUnitIds = ByName(iosAdmobUnitIds);
}

const MAXAdUnit* ZenqSettings::GetMAXAdUnit(const std::string& name) const {
    return Find(dictAndroidMaxUnitIds, name, "MaxAdUnit");
}

const AdmobAdUnit* ZenqSettings::GetAdmobAdUnit(const std::string& name) const {
    return Find(dictAndroidAdmobUnitIds, name, "AdmobAdUnit");
}

}  // namespace lumen::Zenq
