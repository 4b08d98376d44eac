/*
 * Keeps a reading as one count of ticks and works out the calendar fields from it on request. The
 * constructor, parsing and adding all end in `FromTicks`, whose clamp keeps the count from going
 * negative or past year 9999. The divisions elsewhere rely on that to round down to the start of a
 * day.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <fmt/core.h>

namespace lumen {
namespace {

namespace calendar = std::chrono;

constexpr int64_t ticksPerDay = DateTime::ticksPerSecond * DateTime::secondsPerDay;
constexpr calendar::sys_days firstDay = calendar::year(1) / 1 / 1;
constexpr int64_t lastTick =
    (calendar::sys_days(calendar::year(10000) / 1 / 1) - firstDay).count() * ticksPerDay - 1;

calendar::sys_days DayOf(int64_t ticks) {
    return firstDay + calendar::days(ticks / ticksPerDay);
}

}  // namespace

// A day past the month's end runs on into the next: 30 February 2026 becomes 2 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const calendar::sys_days date = calendar::year(year) / month / day;
    *this = FromTicks((date - firstDay).count() * ticksPerDay +
                      (hour * 3600 + minute * 60 + second) * ticksPerSecond);
}

DateTime DateTime::FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<int64_t>(ticks, 0, lastTick);
    return time;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Null means the text did not match; anything left after the seconds, such as a "Z", is
    // refused too.
    if (!end || *end) return {};
    return DateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min,
                    parts.tm_sec);
}

int DateTime::Year() const {
    return static_cast<int>(calendar::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(calendar::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(calendar::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(calendar::weekday(DayOf(ticks)).c_encoding());
}

// On 1 February 31 whole days have passed, which makes it day 32.
int DateTime::DayOfYear() const {
    return static_cast<int>((ticks - DateTime(Year(), 1, 1).ticks) / ticksPerDay) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr int64_t longestWhole = lastTick / ticksPerSecond;
    constexpr auto longest = static_cast<double>(longestWhole);
    // The clamp would let NaN through, and it has no integer value to convert to.
    if (std::isnan(seconds)) return *this;
    double whole = 0;
    // Whole seconds are multiplied as integers, since a double cannot hold every tick of a long
    // span. Both parts have the sign of the input: -1.5 gives -1 and -0.5. With the span clamped,
    // the sum below fits in 64 bits even before `FromTicks` clamps it.
    const double fraction = std::modf(std::clamp(seconds, -longest, longest), &whole);
    return FromTicks(ticks + static_cast<int64_t>(whole) * ticksPerSecond +
                     std::llround(fraction * ticksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / ticksPerSecond;
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                       Second());
}

}  // namespace lumen
