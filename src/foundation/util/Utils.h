#pragma once

#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace lumen {

namespace Utils {

/// The seconds from 2000-01-01 00:00 to a reading of whichever clock; every timer of the game counts so.
double ConvertToUnixTime(DateTime time);
/// That, for the present moment in UTC and on the local clock.
double UtcStamp();
double LocalStamp();
/// The clock that a stamp was read from: `UtcStamp` or `LocalStamp`.
enum class StampClock { Utc, Local };
/// Mends a stamp from which something counts down to what the player is owed: a heart, an upgrade, a
/// placement's next video, the relax corner's next suggestion, the day of the daily quests. One that lies
/// more than `slack` seconds ahead of now on its clock leaves more than the whole count-down to go; it was
/// made while the clock was wrong and would lock the count-down until the clock got there, so it becomes now.
/// Whether it was mended, and so has to be stored again.
bool MendCountdownStamp(double& stamp, double slack = 0, StampClock clock = StampClock::Utc);

/// Truncates toward zero. A stamp from a file can be anything, so what does not fit is clamped.
int ToInt(double value);
/// Numbers in a save, a table or a pack can be anything, so sums stop at the ends of the range.
int Sum(double a, double b);

int GetHours(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);

/// As "05:00", or "1:30:00" from an hour on.
std::string FormatTime(int timeMinute);
std::string FormatTimeSecond(int timeSecond);

/// Scrambles, and descrambles, the UTF-16 units of a UTF-8 text. Throws when the text is not UTF-8 or
/// the key is not one or more ASCII characters.
std::string XOROperator(std::string_view input, std::string_view key);

/// A sign-in nonce, and the digest of it that goes to the provider.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

}  // namespace Utils

namespace ToolHelper {

/// As "01:02:05", without whole days; `ignoreHour00` leaves out an hour of 0.
std::string GetTextTime(double sec, bool ignoreHour00);
/// From now to that local time of day; negative for one earlier in the current hour.
int GetSecondsLeft(int hours, int minutes, int seconds);

}  // namespace ToolHelper

}  // namespace lumen
