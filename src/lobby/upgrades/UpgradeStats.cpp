/*
 * Turns an item's tables into the rows that compare its current level with the next. StatsOf picks
 * a builder by item type, and the builders append to one StatList in the order the rows are to
 * appear. Each Stat carries the value now, the next one if there is an upgrade, and the value that
 * makes a full bar. StatRow then draws a single Stat, without knowing the item.
 */
#include "lobby/upgrades/UpgradeStats.h"

#include "engine/Engine.h"
#include "foundation/data/Tables.h"

namespace lumen {
namespace {

/// A `count` up to the first is slots to produce in, and from the second on seconds of being open.
constexpr int mostProductionSlots = 4;
constexpr int shortestActiveTime = 11;

/// Collects stats at one item's level, also from the tables of the items linked to it.
struct StatList {
    bool IsPreview() const { return level < maxLevel; }

    // The full bar is the larger end of the scale: level 1 for a falling stat, the highest level
    // otherwise. Times of 10, 8 and 6 at level 2 of 3 give now 8, next 6 and full 10.
    template <class T>
    void Add(const char* key, StatType type, const std::vector<T>& values, bool fallsWithLevel = false) {
        const auto at = [&](int wanted) { return static_cast<float>(AtLevel(values, wanted)); };
        const float now = at(std::min(level, maxLevel));
        const auto next = IsPreview() ? std::optional(at(level + 1)) : std::nullopt;
        // With no next value to compare, the caller's flag decides the direction.
        const bool isFalling = next ? now > *next : fallsWithLevel;
        stats.push_back({key, type, now, next, at(isFalling ? 1 : maxLevel)});
    }

    void AddWorkTime(const MachineData& station, bool produces) {
        // A 0 at the first level means the station has no time to show. An empty table throws.
        if (station.workTimes.at(0) == 0) return;
        Add(produces ? "production_time" : "work_time",
            produces ? StatType::ProductionTime : StatType::CompletionTime, station.workTimes, true);
    }

    void AddRoom(const RoomData& room) {
        Add("check_in_cost", StatType::CheckInCost, room.checkInRewards);
        Add("check_out_cost", StatType::CheckOutCost, room.checkoutReward);
        Add("order_wait_time", StatType::Patience, room.ordersWaitTime);
    }

    void AddStation(const MachineData& station, const std::vector<UpgradeItem>& linked) {
        // What `count` means is judged by its value at the highest level, so the reading does not
        // change as the item rises.
        const int topCount = AtLevel(station.count, maxLevel);
        const bool produces = topCount > 1 && topCount <= mostProductionSlots;
        // With this mark in the first entry, the work times are shown as waiting time instead.
        if (station.count.at(0) != MachineData::bonusWaitMark) {
            AddWorkTime(station, produces);
        } else if (station.workTimes.at(0) != 0) {
            Add("wait_time", StatType::Patience, station.workTimes);
        }
        for (const UpgradeItem& other : linked) {
            if (other.type == IdType::Ingredient)
                Add("cost", StatType::Cost, static_cast<const IngredientData&>(other.Row()).golds);
        }
        if (IsPreview() ? topCount > 1 : produces) Add("slot", StatType::Slot, station.count);
        if (!IsPreview() && topCount >= shortestActiveTime)
            Add("active_time", StatType::ProductionTime, station.count);
    }

    void AddIngredient(const IngredientData& ingredient, const std::vector<UpgradeItem>& linked) {
        // Only the first linked station is used. Its tables are read at the ingredient's level,
        // since the list holds one level for whatever is added.
        if (const auto first = std::ranges::find(linked, IdType::Machine, &UpgradeItem::type);
            first != linked.end()) {
            const auto& station = static_cast<const MachineData&>(first->Row());
            const bool hasSlots = AtLevel(station.count, maxLevel) > 1;
            if (hasSlots) Add("slot", StatType::Slot, station.count);
            AddWorkTime(station, hasSlots);
        }
        Add("cost", StatType::Cost, ingredient.golds);
    }

    int level;
    int maxLevel;
    std::vector<Stat> stats;
};

std::string ValueText(float value, StatType type) {
    // Floored first because the format alone would round: 2.7 shows as 2, not 3.
    const std::string number = fmt::format("{:.0f}", std::floor(value));
    const bool isTime =
        type == StatType::ProductionTime || type == StatType::Patience || type == StatType::CompletionTime;
    return isTime ? FillIn(Localize("stat_seconds"), {number}) : number;
}

}  // namespace

// The casts hold because Row looks in the table that belongs to the same type. A level above
// maxLevel is read as maxLevel and has no next value.
std::vector<Stat> StatsOf(const UpgradeItem& item, const std::vector<UpgradeItem>& linked, int maxLevel) {
    StatList list{item.Level(), maxLevel};
    switch (item.type) {
        case IdType::RestRoom: list.AddRoom(static_cast<const RoomData&>(item.Row())); break;
        case IdType::Machine: list.AddStation(static_cast<const MachineData&>(item.Row()), linked); break;
        case IdType::Ingredient:
            list.AddIngredient(static_cast<const IngredientData&>(item.Row()), linked);
            break;
    }
    return list.stats;
}

void StatRow::Describe(Description& d) {
    Component::Describe(d);
    d.Field("statText", &StatRow::statText);
    d.Field("currentValueText", &StatRow::currentValueText);
    d.Field("upgradeValueText", &StatRow::upgradeValueText);
    d.Field("icon", &StatRow::icon);
    d.Field("track", &StatRow::track);
    d.Field("currentBar", &StatRow::currentBar);
    d.Field("upgradeBar", &StatRow::upgradeBar);
    d.Field("arrow", &StatRow::arrow);
    d.Field("iconSprites", &StatRow::iconSprites);
    d.Field("upgradeBarSprites", &StatRow::upgradeBarSprites);
    d.Shows({"check_in_cost", "check_out_cost", "order_wait_time", "work_time", "production_time",
             "wait_time", "cost", "slot", "active_time", "stat_seconds"});
}

void StatRow::FillStatPanel(const Stat& stat) const {
    Owner().SetActive(true);
    statText->SetKey(stat.labelKey);
    // The number of the StatType is the index here and for the bar sprites, so both lists must
    // follow the order of the enum; a missing entry throws.
    icon->sprite = iconSprites.at(static_cast<size_t>(stat.type));
    currentBar->sprite = upgradeBarSprites.at(static_cast<size_t>(stat.type));
    currentValueText->SetText(ValueText(stat.now, stat.type));
    upgradeValueText->Owner().SetActive(stat.next.has_value());
    upgradeBar->SetActive(stat.next.has_value());

    const auto widthOf = [&](float value) {
        // A full value of 0 gives an empty bar instead of a division by zero.
        return stat.full > 0 ? track->size.x * Clamp01(value / stat.full) : 0;
    };
    // Without an upgrade both values are the same, and the hidden parts are simply filled with the
    // current one.
    const float next = stat.next.value_or(stat.now);
    upgradeValueText->SetText(ValueText(next, stat.type));
    // The current bar takes the smaller value and the upgrade bar the larger, so the difference
    // stays visible for falling stats too. Going from 8 to 6 with full 10 on a track 200 wide
    // gives 120 and 160.
    currentBar->Owner().size.x = widthOf(std::min(stat.now, next));
    upgradeBar->size.x = widthOf(std::max(stat.now, next));
    // Mirrored when the value falls, so the arrow points the other way.
    arrow->scale.x = stat.now > next ? -1 : 1;
}

}  // namespace lumen
