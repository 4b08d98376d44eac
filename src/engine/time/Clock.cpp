/*
 * Advances game and real time once per frame, hands out the fixed steps that game time has made
 * due, and tells the wall clock from the system's or from a virtual start plus real time. Local
 * time is UTC plus the zone's offset at that moment. The zone is the process's `TZ` variable,
 * which the constructor may replace and the destructor puts back.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>

namespace lumen {
namespace {

void SetZone(const std::optional<std::string>& zone) {
    zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
    tzset();
}

double ZoneOffsetAt(DateTime utc) {
    const auto seconds = static_cast<std::time_t>(utc.SecondsSince(DateTime::UnixEpoch()));
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<double>(local.tm_gmtoff);
}

}  // namespace

Clock::Clock(std::optional<DateTime> localStart, const std::string& timeZone)
    : hasOwnZone(!timeZone.empty()) {
    // Copied before `SetZone` changes the variable; left empty if there was none, so that the
    // destructor unsets it again.
    if (const char* zone = std::getenv("TZ")) machineZone = zone;
    if (hasOwnZone) SetZone(timeZone);
    if (localStart) {
        // The offset depends on the UTC moment still being sought, so it is looked up twice. On
        // the morning New York goes to summer time, 04:00 local first gives 09:00 UTC, where the
        // offset is -4 hours, and so 08:00.
        const DateTime roughly = localStart->AddSeconds(-ZoneOffsetAt(*localStart));
        virtualStart = localStart->AddSeconds(-ZoneOffsetAt(roughly));
    }
}

Clock::~Clock() {
    if (hasOwnZone) SetZone(machineZone);
}

void Clock::BeginFrame(double realSeconds) {
    // A stall counts as a short frame, and even a fast time scale makes no more than that of it.
    const double gameSeconds =
        holds > 0 ? 0 : std::min(std::min(realSeconds, longestFrame) * timeScale, longestFrame);
    ++frame;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDeltaTime = static_cast<float>(realSeconds);
    deltaTime = static_cast<float>(gameSeconds);
}

// What is left over stays for later frames: at 1/60 s the first frame gives no step, the second
// one.
bool Clock::TakeFixedStep() {
    constexpr double rounding = 1e-9;
    if (gameTime - steppedTime < fixedStep - rounding) return false;
    steppedTime += fixedStep;
    return true;
}

DateTime Clock::UtcNow() const {
    if (virtualStart) return virtualStart->AddSeconds(realTime + wallShift);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddSeconds(sinceEpoch.count() + wallShift);
}

DateTime Clock::LocalNow() const {
    const DateTime utc = UtcNow();
    return utc.AddSeconds(ZoneOffsetAt(utc));
}

}  // namespace lumen
