#pragma once

// Quests and offers keep time by the local clock, in `Utils::LocalStamp`s. Every local day is 86400 of those
// seconds long, also one on which daylight saving begins or ends.

#include <string>

namespace lumen {

class Text;

/// The midnight at which today began.
double MidnightStamp();

/// Stamps are stored as floats, which round them to about a minute but hold any midnight exactly.
void StoreStamp(const std::string& key, double stamp);
/// A missing stamp counts as long ago.
double SecondsSinceStamp(const std::string& key);
/// How far ahead of now a stored stamp may lie and still be taken as it is: more than the float's rounding,
/// at most 64 s before 2068, and than the hour by which the local clock goes back when daylight saving ends.
constexpr double storedStampSlack = 2 * 3600.0;
/// Whether the stamp lay further ahead than that, so that it was made while the clock ran ahead; it is then
/// stored as now (`Utils::MendCountdownStamp`).
bool MendStoredStamp(const std::string& key);

/// As "47:05:09".
std::string CountdownText(double secondsLeft);
/// Gives the seconds until the stamp `end`, and shows them unless there are none left.
double ShowTimeLeft(Text& text, double end);

}  // namespace lumen
