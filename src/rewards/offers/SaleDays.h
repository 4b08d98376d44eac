#pragma once

// The days on which the sales are held, from 0 for Sunday.

#include <optional>

namespace lumen {

class Description;

struct WeekendDays {
    static void Describe(Description& d);
    /// The midnight at which this weekend began; none on any other day.
    std::optional<double> Start() const;

    int dayIndex = 6;
    int dayIndex1 = 0;
};

struct DailySaleDays {
    static void Describe(Description& d);
    bool IncludeToday() const;
    /// The sale can be bought once a day.
    static bool WasBoughtToday();
    static void MarkBoughtToday();

    int dayIndex = 1;
    int dayIndex1 = 2;
    int dayIndex2 = 3;
    int dayIndex3 = 4;
    int dayIndex4 = 5;
};

}  // namespace lumen
