/*
 * Turns the JSON text of the static tables into records and refuses text that the game could not
 * play with. `ParseTable` is the way in: it parses, then asks the `IsComplete` overload for the
 * table's type whether all that will be looked up is there, then has the matching `CheckValues`
 * test the ranges. A failure at either check throws, so a caller never receives a half-checked
 * table. `IsGrantable` and `CheckDecorateConfig` apply the same cap on amounts to packs and house
 * data that reach the game by other ways.
 */
#include "foundation/data/Tables.h"

#include <fmt/core.h>

#include "engine/content/Description.h"
#include "engine/core/Strings.h"
#include "foundation/data/DecorateConfig.h"
#include "foundation/util/Search.h"
#include "platform/Json.h"

namespace lumen {

// `hotelId`, which rooms, ingredients and stations inherit, is in none of these lists, so it is
// not part of a row's JSON form.
LUMEN_JSON_RECORD(RoomData, id, roomName, checkInRewards, checkoutReward, ordersWaitTime, upgradePrices,
                  upgradeDuration, upgradeGemPrices)
LUMEN_JSON_RECORD(IngredientData, id, level, unlock, ingredientName, golds, upgradePrices, upgradeDuration,
                  upgradeGemPrices)
LUMEN_JSON_RECORD(MachineData, id, level, unlock, machineName, workTimes, upgradePrices, upgradeDuration,
                  count, upgradeGemPrices)
LUMEN_JSON_RECORD(HotelData, id, hotelName, sceneName, upgradeRecommends, rooms, ingredients, machines)
LUMEN_JSON_RECORD(CustomerData, appearDelay, roomId, preOrder, totalOrder, postOrder, preCheckIn, preCheckOut)
LUMEN_JSON_RECORD(OrderData, orderIds)
LUMEN_JSON_RECORD(LevelData, chapter, id, difficulty, limitTime, objectiveId, objective, maxQueueCount, star,
                  suffix, conditions, customers, orderInterval, orders)
LUMEN_JSON_RECORD(BoostData, id, unlock, name)
LUMEN_JSON_RECORD(BoostWrap, boosts)
LUMEN_JSON_RECORD(HelperData, id, speedMult, maxQueue, orderIntervalPlus, workTimeMult, greenTimePlus)
LUMEN_JSON_RECORD(PassHelper, passHelpers)
LUMEN_JSON_RECORD(AdsSetting, adsName, adsQuota, adsCooldown)
LUMEN_JSON_RECORD(AdsSettings, adsSettings)
LUMEN_JSON_RECORD(AdsFullCondition, chapter, level, pauseThreshold, failThreshold, winThreshold,
                  giveUpThreshold, adsCooldown)
LUMEN_JSON_RECORD(PlayerClassifyData, levelThresholds, moneyThresholds, adsSettingsCollection,
                  adsFullConditions)
LUMEN_JSON_RECORD(Pack, id, price, lifeTime, items, amounts)
LUMEN_JSON_RECORD(Packs, packs)

namespace {

/// An upgrade takes a week at most.
constexpr int mostUpgradeMinutes = 7 * 24 * 60;
/// A level's clock, a station's work and a guest's wait run for less than an hour.
constexpr float mostSeconds = 3600;
/// The percent that help takes off a work time.
constexpr int mostPercentOff = 100;

/// Throws, naming the value that the game cannot play with.
void Require(bool holds, std::string_view what) {
    // The name becomes the start of the message, as in "limitTime is out of range". It is built by
    // the caller even when the check holds.
    if (!holds) throw std::runtime_error(fmt::format("{} is out of range", what));
}

// Both ends are allowed. A float that is not a number fails both comparisons and is refused. The
// three arguments must share one type, which is why a caller with mixed ones names it, as in
// `IsWithin<float>`.
template <class T>
bool IsWithin(T value, T least, T most) {
    return value >= least && value <= most;
}

bool IsAmount(int value) {
    return IsWithin(value, 0, mostAmount);
}

// Holds for an empty list, so a list that must have entries needs a check of its own, as
// `customers` gets.
template <class T, class Test>
bool AllAre(const std::vector<T>& values, Test test) {
    return std::ranges::all_of(values, test);
}

// The part that rooms, ingredients and stations share; `kind` serves only the message. Durations
// may run from 0 to 7 * 24 * 60 = 10080 minutes.
void CheckValues(const UpgradableData& item, std::string_view kind) {
    const std::string name = fmt::format("{} {}", kind, item.id);
    Require(AllAre(item.upgradePrices, IsAmount), name + "'s upgradePrices");
    Require(AllAre(item.upgradeGemPrices, IsAmount), name + "'s upgradeGemPrices");
    Require(
        AllAre(item.upgradeDuration, [](int minutes) { return IsWithin(minutes, 0, mostUpgradeMinutes); }),
        name + "'s upgradeDuration");
}

void CheckValues(const HotelData& hotel) {
    for (const RoomData& room : hotel.rooms) {
        CheckValues(room, "room");
        Require(AllAre(room.checkInRewards, IsAmount) && AllAre(room.checkoutReward, IsAmount),
                fmt::format("room {}'s rewards", room.id));
        // A guest's patience starts at 1 second, whereas a station's work time below may be 0.
        Require(
            AllAre(room.ordersWaitTime, [](int seconds) { return IsWithin<float>(seconds, 1, mostSeconds); }),
            fmt::format("room {}'s ordersWaitTime", room.id));
    }
    for (const IngredientData& ingredient : hotel.ingredients) {
        CheckValues(ingredient, "ingredient");
        Require(
            IsAmount(ingredient.level) && IsAmount(ingredient.unlock) && AllAre(ingredient.golds, IsAmount),
            fmt::format("ingredient {}'s level, unlock or golds", ingredient.id));
    }
    for (const MachineData& station : hotel.machines) {
        CheckValues(station, "station");
        Require(IsAmount(station.level) && IsAmount(station.unlock),
                fmt::format("station {}'s level or unlock", station.id));
        Require(AllAre(station.workTimes, [](float seconds) { return IsWithin(seconds, 0.0f, mostSeconds); }),
                fmt::format("station {}'s workTimes", station.id));
        // The mark is -2, which `IsAmount` would refuse, so it is let through by name. Any other
        // negative count, such as -1, is still refused.
        Require(AllAre(station.count,
                       [](int count) { return IsAmount(count) || count == MachineData::bonusWaitMark; }),
                fmt::format("station {}'s count", station.id));
    }
}

void CheckValues(const LevelData& level) {
    const auto isClock = [](float seconds) { return IsWithin(seconds, 0.0f, mostSeconds); };
    Require(IsWithin(level.difficulty, 0, LevelData::hardestDifficulty), "difficulty");
    // `isClock` lets 0 through, so the test above 0 is what refuses a level that would be over as
    // it starts. The range left is 1 to 3600 seconds.
    Require(level.limitTime > 0 && isClock(static_cast<float>(level.limitTime)), "limitTime");
    // The upper bound is the last enumerator, so an objective added after `CheckIns` is refused
    // until this line names it.
    Require(IsWithin(level.objectiveId, 0, static_cast<int>(Objective::CheckIns)), "objectiveId");
    // Guests are counted once each, and coins and likes have no bound short of the cap.
    const bool countsGuests = level.objectiveId >= static_cast<int>(Objective::HappyGuests);
    // With 12 customers, a goal of 12 happy guests passes and 13 is refused, since it could not be
    // reached. This test, too, counts on the order of `Objective`: the kinds that count guests
    // come last.
    Require(
        IsWithin(level.objective, 0, countsGuests ? static_cast<int>(level.customers.size()) : mostAmount),
        "objective");
    Require(IsWithin(level.maxQueueCount, 1, mostAmount), "maxQueueCount");
    Require(IsAmount(level.star), "star");
    Require(AllAre(level.conditions,
                   [](int condition) {
                       // As with the objectives, the bound is the last enumerator and must move
                       // when a condition is added after it.
                       return IsWithin(condition, 0, static_cast<int>(Condition::NoOrderUnserved));
                   }),
            "conditions");
    Require(!level.customers.empty(), "customers");
    for (const CustomerData& guest : level.customers) {
        Require(isClock(guest.appearDelay), "appearDelay");
        // The fields are gathered into a list only so that one test covers them. The switches
        // among them are held to the range of an amount, not to 0 and 1.
        Require(AllAre(std::vector{guest.preOrder, guest.totalOrder, guest.postOrder, guest.preCheckIn,
                                   guest.preCheckOut},
                       IsAmount),
                "a guest's orders and visits");
    }
    // A new order comes this long after the last; at 0 nothing would space them out.
    Require(level.orderInterval > 0 && isClock(level.orderInterval), "orderInterval");
}

void CheckValues(const BoostWrap& table) {
    // Stars are no boost: their balance is counted from the passed levels.
    for (const BoostData& boost : table.boosts) {
        const BoostType type{boost.id};
        Require(IsKnown(type) && type != BoostType::Star, fmt::format("the boost id {}", boost.id));
    }
}

// `workTimeMult` is a percentage taken off, so it has a cap of its own: 100 leaves no work time,
// and more would make it negative. The other values are additions and may go up to `mostAmount`.
void CheckValues(const PassHelper& table) {
    for (const HelperData& row : table.passHelpers) {
        Require(AllAre(std::vector{row.speedMult, row.maxQueue, row.orderIntervalPlus, row.greenTimePlus},
                       IsAmount) &&
                    IsWithin(row.workTimeMult, 0, mostPercentOff),
                fmt::format("the help for {} losses", row.id));
    }
}

void CheckValues(const PlayerClassifyData& table) {
    Require(AllAre(table.levelThresholds, IsAmount) && AllAre(table.moneyThresholds, IsAmount),
            "a threshold");
    for (const AdsSettings& settings : table.adsSettingsCollection) {
        for (const AdsSetting& setting : settings.adsSettings)
            Require(IsAmount(setting.adsQuota) && IsAmount(setting.adsCooldown), "a placement's rule");
    }
    for (const AdsFullCondition& rule : table.adsFullConditions) {
        Require(AllAre(std::vector{rule.chapter, rule.level, rule.pauseThreshold, rule.failThreshold,
                                   rule.winThreshold, rule.giveUpThreshold, rule.adsCooldown},
                       IsAmount),
                "an interstitial's rule");
    }
}

// No remote parameter replaces the pack catalogue.
void CheckValues(const Packs&) {}
// `ParseTable` calls `CheckValues` for whatever it parses, so this empty overload has to exist.
// The amounts of a single pack are left to `IsGrantable`, which its receiver calls.
void CheckValues(const Pack&) {}

// The id is 0 by default, so a hotel whose text gave it none is refused here.
bool IsComplete(const HotelData& hotel) {
    return hotel.id > 0;
}

bool IsComplete(const LevelData& level) {
    return level.chapter > 0 && level.id > 0;
}

bool IsComplete(const BoostWrap& table) {
    return !table.boosts.empty();
}

// `PassHelperController::GetHelperData` looks for these rows and serves longer streaks from row 4.
// The list and `longestHelpedStreak` in SmallTables.cpp must change together.
bool IsComplete(const PassHelper& table) {
    return std::ranges::all_of(std::array{0, 1, 2, 3, 4}, [&](int streak) {
        return FindRow(table.passHelpers, streak, &HelperData::id) != nullptr;
    });
}

// These sizes are what PlayerClassifyController reads without asking: level thresholds 0 and 1,
// money thresholds 0 to 3, and a set of rules for each class from 0 to 6. The thresholds have
// defaults that are long enough, but the two lists of rules start empty and must come from the
// text.
bool IsComplete(const PlayerClassifyData& table) {
    return table.levelThresholds.size() >= 2 && table.moneyThresholds.size() >= 4 &&
           table.adsSettingsCollection.size() >= PlayerClassifyData::classCount &&
           table.adsFullConditions.size() >= PlayerClassifyData::classCount;
}

// One bad pack refuses the whole catalogue, while an empty catalogue passes.
bool IsComplete(const Packs& table) {
    return std::ranges::all_of(table.packs, IsGrantable);
}

// Looser than `IsGrantable`: unknown ids and wild amounts pass, so that the receiver can refuse
// them with a reason. It is stricter in one point, as a pack without items is incomplete.
bool IsComplete(const Pack& pack) {
    return !pack.items.empty() && pack.amounts.size() >= pack.items.size();
}

}  // namespace

// A new kind of table needs an `IsComplete` and a `CheckValues` above, and a line in the list of
// instantiations below.
template <class Table>
Table ParseTable(const std::string& json) {
    Table table = ParseRecord<Table>(json);
    if (!IsComplete(table)) throw std::runtime_error("the table is incomplete");
    CheckValues(table);
    return table;
}

// The template's body is visible in this file only, so a type without a line here compiles
// elsewhere but fails to link.
template HotelData ParseTable(const std::string&);
template LevelData ParseTable(const std::string&);
template BoostWrap ParseTable(const std::string&);
template PassHelper ParseTable(const std::string&);
template PlayerClassifyData ParseTable(const std::string&);
template Packs ParseTable(const std::string&);
template Pack ParseTable(const std::string&);

// The number of parts is tested after both ends are read. Without that test "20" would pass as
// hotel 20, level 20, because front and back are then the same part, and "1_2_3" would pass as
// 1_3.
std::optional<LevelKey> LevelKey::Parse(const std::string& text) {
    const std::vector<std::string> parts = Split(text, '_');
    const auto chapter = ParseInt(parts.front()), id = ParseInt(parts.back());
    if (parts.size() != 2 || !chapter || !id) return {};
    return LevelKey{*chapter, *id};
}

std::string LevelKey::ToString() const {
    return fmt::format("{}_{}", chapter, id);
}

// The sizes are compared first, which keeps `amounts[i]` within bounds: two items with one amount
// are refused before the loop. Surplus amounts are ignored, and a pack without items passes.
bool IsGrantable(const Pack& pack) {
    if (pack.items.size() > Pack::maxItems || pack.amounts.size() < pack.items.size()) return false;
    for (size_t i = 0; i < pack.items.size(); ++i) {
        const int amount = pack.amounts[i];
        if (!IsKnown(BoostType{pack.items[i]}) || amount <= 0 || amount > mostAmount) return false;
    }
    return true;
}

void CheckDecorateConfig(const std::vector<HouseData>& houses) {
    for (const HouseData& house : houses) {
        for (const DecoRoomData& room : house.Rooms) {
            // The result is dropped on purpose: the call is made because it throws for an id that
            // names no room.
            room.ID();
            Require(IsAmount(room.NumberGift1), "a room's NumberGift1");
            for (const FurnitureItem& item : room.Furniture)
                Require(IsAmount(item.Price()), "a piece's price");
            // Gifts are turned into packs first, so that they obey the same limits on items and
            // amounts as any other pack.
            Require(IsGrantable(GiftPack(room.Gift1)) && IsGrantable(GiftPack(room.Gift2)), "a room's gifts");
        }
    }
}

const Pack* Packs::GetPackById(const std::string& packId) const {
    return FindRow(packs, packId, &Pack::id);
}

// This list is separate from the JSON one at the top: `appearDelay` and `preCheckIn` stand only
// there. A new field has to be added to each list that should know it.
void CustomerData::Describe(Description& d) {
    d.Field("roomId", &CustomerData::roomId);
    d.Field("preOrder", &CustomerData::preOrder);
    d.Field("totalOrder", &CustomerData::totalOrder);
    d.Field("postOrder", &CustomerData::postOrder);
    d.Field("preCheckOut", &CustomerData::preCheckOut);
}

void AdsSetting::Describe(Description& d) {
    d.Field("adsName", &AdsSetting::adsName);
    d.Field("adsQuota", &AdsSetting::adsQuota);
    d.Field("adsCooldown", &AdsSetting::adsCooldown);
}

// `price` and `lifeTime` are read from JSON but are not described here.
void Pack::Describe(Description& d) {
    d.Field("id", &Pack::id);
    d.Field("items", &Pack::items);
    d.Field("amounts", &Pack::amounts);
}

}  // namespace lumen
