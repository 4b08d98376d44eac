/*
 * Stores and reads local time stamps in the preferences, and formats the time left until one.
 */
#include "rewards/Countdown.h"

#include "engine/Engine.h"
#include "foundation/util/Utils.h"

namespace lumen {

double MidnightStamp() {
    return Utils::ConvertToUnixTime(LocalNow().Date());
}

void StoreStamp(const std::string& key, double stamp) {
    Prefs().SetFloat(key, static_cast<float>(stamp));
}

double SecondsSinceStamp(const std::string& key) {
    return Utils::LocalStamp() - Prefs().GetFloat(key);
}

bool MendStoredStamp(const std::string& key) {
    double stamp = Prefs().GetFloat(key);
    // Writes back only a stamp that was mended; any other keeps its stored value.
    if (!Utils::MendCountdownStamp(stamp, storedStampSlack, Utils::StampClock::Local)) return false;
    StoreStamp(key, stamp);
    return true;
}

std::string CountdownText(double secondsLeft) {
    // Drops the fraction: 169509.8 becomes 169509, shown as "47:05:09".
    const auto seconds = static_cast<float>(std::trunc(secondsLeft));
    return fmt::format("{:02}:{:02}:{:02}", Utils::GetHours(seconds), Utils::GetMinutes(seconds),
                       Utils::GetSeconds(seconds));
}

double ShowTimeLeft(Text& text, double end) {
    const double left = end - Utils::LocalStamp();
    // At zero or below the text keeps its last value, and the caller learns of the end from the
    // result.
    if (left > 0) text.SetText(CountdownText(left));
    return left;
}

}  // namespace lumen
