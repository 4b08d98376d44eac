/*
 * Loads and saves the day's video record as one JSON setting; Load leaves its age unchecked, which
 * IsOutOfDate tells.
 */
#include "rewards/bonuses/FreeVideosAdsData.h"

#include "engine/Application.h"
#include "engine/system/Preferences.h"
#include "platform/Json.h"

namespace lumen {
namespace {

constexpr const char* settingKey = "FreeVideosAds";
/// A stored time may go on with a fraction and a zone.
constexpr size_t timeTextLength = std::string_view("2026-03-14T09:00:00").size();

}  // namespace

FreeVideosAdsData FreeVideosAdsData::Load() {
    const Json stored = ParseJsonOrNull(Prefs().GetString(settingKey));
    // Cuts the text to 19 characters, so a fraction or zone is dropped and the time is taken as
    // written.
    const auto made =
        DateTime::Parse(JsonMember<std::string>(stored, "lastResetTime").substr(0, timeTextLength));
    // The default of -1 tells a missing count from a stored 0, and leads to a new record.
    const int count = JsonMember<int>(stored, "Count", -1);
    if (!made || count < 0) return MadeNow();
    return {JsonMember<double>(stored, "lastWatchTimeSpan"), count, JsonMember<int>(stored, "ResetCount"),
            *made};
}

FreeVideosAdsData FreeVideosAdsData::MadeNow() {
    return {.lastResetTime = LocalNow()};
}

void FreeVideosAdsData::Save() const {
    Prefs().SetString(settingKey, DumpJson({{"lastWatchTimeSpan", lastWatchTimeSpan},
                                            {"Count", Count},
                                            {"ResetCount", ResetCount},
                                            {"lastResetTime", lastResetTime.ToString()}}));
    Prefs().Save();
}

bool FreeVideosAdsData::IsOutOfDate() const {
    // Compares calendar dates, not hours: a record made at 23:59 is out of date a minute later.
    // From 31 January to 1 February the day number falls, and the month decides.
    const DateTime now = LocalNow();
    return lastResetTime.Year() < now.Year() || lastResetTime.Month() < now.Month() ||
           lastResetTime.Day() < now.Day();
}

}  // namespace lumen
