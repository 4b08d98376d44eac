#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumen {

/// A reading of a calendar clock. It carries no time zone: whoever took it knows which clock it was.
class DateTime {
public:
    static constexpr int64_t ticksPerSecond = 10'000'000;
    static constexpr int secondsPerDay = 86'400;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Ticks are 100 ns each and count from the start of year 1. Readings stay within years 1 to 9999.
    static DateTime FromTicks(int64_t ticks);
    /// Reads "2026-03-14T09:00:00".
    static std::optional<DateTime> Parse(const std::string& text);
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int Millisecond() const { return static_cast<int>(ticks % ticksPerSecond / 10'000); }
    int SecondOfDay() const { return static_cast<int>(ticks / ticksPerSecond % secondsPerDay); }
    /// From 0 for Sunday.
    int DayOfWeek() const;
    /// From 1 for the first of January.
    int DayOfYear() const;

    /// The midnight at which this day began.
    DateTime Date() const { return FromTicks(ticks - ticks % (ticksPerSecond * secondsPerDay)); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return AddSeconds(static_cast<double>(days) * secondsPerDay); }
    double SecondsSince(DateTime earlier) const;

    /// As "2026-03-14T09:00:00".
    std::string ToString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace lumen
