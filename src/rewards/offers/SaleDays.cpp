/*
 * Decides whether a sale is on today by comparing the local day of the week with day numbers that
 * content can change. The weekend sale answers with the midnight its clock starts from. The daily
 * sale also stores the midnight of the last purchase, so a bought mark lapses by itself when the
 * date changes.
 */
#include "rewards/offers/SaleDays.h"

#include "engine/Engine.h"
#include "foundation/util/Search.h"
#include "rewards/Countdown.h"

namespace lumen {
namespace {

constexpr const char* boughtDayKey = "_first_by_dailysale_on_day";

}  // namespace

void WeekendDays::Describe(Description& d) {
    d.Field("dayIndex", &WeekendDays::dayIndex);
    d.Field("dayIndex1", &WeekendDays::dayIndex1);
}

// With the defaults, Saturday (6) gives today's midnight and Sunday (0) gives midnight less one
// day, so both days count from the same moment.
std::optional<double> WeekendDays::Start() const {
    const int today = LocalNow().DayOfWeek();
    if (today == dayIndex) return MidnightStamp();
    if (today == dayIndex1) return MidnightStamp() - DateTime::secondsPerDay;
    return {};
}

void DailySaleDays::Describe(Description& d) {
    d.Field("dayIndex", &DailySaleDays::dayIndex);
    d.Field("dayIndex1", &DailySaleDays::dayIndex1);
    d.Field("dayIndex2", &DailySaleDays::dayIndex2);
    d.Field("dayIndex3", &DailySaleDays::dayIndex3);
    d.Field("dayIndex4", &DailySaleDays::dayIndex4);
}

bool DailySaleDays::IncludeToday() const {
    return Contains(std::array{dayIndex, dayIndex1, dayIndex2, dayIndex3, dayIndex4}, LocalNow().DayOfWeek());
}

bool DailySaleDays::WasBoughtToday() {
    // The setting is a float, so today's stamp is narrowed the same way before the two are
    // compared.
    return Prefs().GetFloat(boughtDayKey, 1) == static_cast<float>(MidnightStamp());
}

void DailySaleDays::MarkBoughtToday() {
    StoreStamp(boughtDayKey, MidnightStamp());
}

}  // namespace lumen
