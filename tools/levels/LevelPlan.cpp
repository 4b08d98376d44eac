/*
 * Turns one level's place on its hotel's curve into guests, orders and goals, and writes the
 * finished level as JSON. Draft seeds one random source from the attempt, hotel and level, then
 * passes it through the conditions, guests and orders in a fixed order, so the same attempt always
 * gives the same draft. Intensity steers nearly every figure along the way, from party size to
 * order interval. A draft carries placeholder goals; SetGoals must replace them with figures from
 * played games before LevelJson writes the level out.
 */
#include "levels/LevelPlan.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "foundation/util/Search.h"

namespace lumen {
namespace {

// Also the length of the wave table in Intensity, which needs one figure for each step.
constexpr int waveLength = 5;
constexpr int objectiveKinds = 4;
constexpr int conditionKinds = 3;
// Stands only until SetGoals puts the measured limit in its place.
constexpr int draftTimeLimit = 400;
// Compounds with each attempt: by attempt 10 the figures it scales are about 1.28 times the first
// draft's.
constexpr float easePerAttempt = 1.025f;
/// For this many levels a new station is in special demand.
constexpr int noveltyLevels = 2;

// Rough seconds of the assistant's time, walking included.
constexpr float cleaningWork = 4.5f;
constexpr float deliveryWork = 1.2f;
constexpr float kitchenWork = 2.2f;
constexpr float queueWork = 3;
constexpr float gateWork = 1;

constexpr float firstArrival = 1;
/// Seconds between the guests of one party.
constexpr float partySpacing = 2;

bool Happens(float likelihood, Random& chance) {
    return chance.Range(0.0f, 1.0f) < likelihood;
}

// Removes what it draws, so repeated calls give no element twice. The vector must not be empty.
template <class T>
T TakeAny(std::vector<T>& from, Random& chance) {
    const auto place = from.begin() + chance.Range(0, static_cast<int>(from.size()));
    const T taken = *place;
    from.erase(place);
    return taken;
}

// Keeps the files short, since fmt prints a float such as 12.3 with no further digits.
float ToTenths(float seconds) {
    return std::round(seconds * 10) / 10;
}

}  // namespace

// Keeps references to the curve and the hotel, so both must outlive the plan. The tweak is copied,
// and is blank for a level that has none.
LevelPlan::LevelPlan(const Curve& curve, const HotelData& hotel, int id)
    : curve(curve),
      hotel(hotel),
      id(id),
      tweak(curve.tweaks.contains(id) ? curve.tweaks.at(id) : LevelTweak()) {}

int LevelPlan::Difficulty() const {
    // Without a tweak, levels 10, 20 and 30 get 2, levels 5, 15 and 25 get 1, and the others 0.
    return tweak.difficulty.value_or(id % (2 * waveLength) == 0 ? 2 : id % waveLength == 0 ? 1 : 0);
}

float LevelPlan::Intensity() const {
    constexpr std::array<float, waveLength> wave = {0.04f, -0.1f, -0.05f, 0, 0.03f};
    constexpr float climb = 0.82f, perDifficulty = 0.07f, noveltyRelief = 0.1f;
    const float progress = static_cast<float>(id - 1) / static_cast<float>(curve.levelCount - 1);
    // In a hotel of 40 levels with no new station, level 20 gets 0.50 + 0.04 + 0.14 = 0.68, and
    // level 21 falls back to 0.51 - 0.1 = 0.41. The clamp matters at the start, where level 1
    // would be below 0. The curve needs at least two levels, because progress divides by
    // levelCount - 1.
    return std::clamp(climb * std::pow(progress, 0.7f) + wave.at(id % waveLength) +
                          perDifficulty * static_cast<float>(Difficulty()) -
                          (HasNewStation() ? noveltyRelief : 0),
                      0.0f, 1.0f);
}

/// Hard levels ask for coins, which every upgrade helps with. The four between them take each kind in turn.
int LevelPlan::ObjectiveId() const {
    // Four levels in a row have four different remainders: in hotel 2, levels 6 to 9 get 0, 1, 2
    // and 3.
    return tweak.objectiveId.value_or(id % waveLength == 0 ? 0 : (id + hotel.id) % objectiveKinds);
}

std::vector<int> LevelPlan::Conditions(Random& chance) const {
    if (id < curve.firstLevelWithConditions || HasNewStation()) return {};
    // Difficulty is a floor: a level of difficulty 2 has two conditions whatever the draw, while
    // an easy one has one at most.
    const int count = std::max(Difficulty(), Happens(Span{0.3f, 0.7f}.At(Intensity()), chance) ? 1 : 0);
    std::vector<int> conditions;
    conditions.reserve(count);
    // Consecutive remainders differ as long as count does not exceed conditionKinds. Level 20 with
    // two conditions gets 2 and then 0, which is why they are sorted afterwards.
    for (int index = 0; index < count; ++index) conditions.push_back((id + index) % conditionKinds);
    std::ranges::sort(conditions);
    return conditions;
}

// Gives 0 on the very level that unlocks the station. Callers rely on the sign alone to tell
// whether it can be used.
int LevelPlan::LevelsSinceUnlock(int stationId) const {
    const MachineData* station = FindRow(hotel.machines, stationId, &MachineData::id);
    return station ? id - station->unlock : -1;
}

bool LevelPlan::HasNewStation() const {
    return FindRow(hotel.machines, id, &MachineData::unlock) != nullptr;
}

std::vector<const Dish*> LevelPlan::Menu() const {
    std::vector<const Dish*> menu;
    for (const Dish& dish : curve.menu) {
        int age = id;
        // A dish is as new as its newest station, and one locked station makes its age negative.
        for (const int stationId : dish.stationIds) age = std::min(age, LevelsSinceUnlock(stationId));
        if (age < 0) continue;
        const bool isQuick = dish.stationIds.size() == 1;
        // The entries are weights for the draw. A dish of two stations, the newer unlocked at
        // level 7, counts twice on levels 7 and 8 and once from level 9. The pointers lead into
        // the curve's own menu.
        menu.insert(menu.end(), age < noveltyLevels || isQuick ? 2 : 1, &dish);
    }
    return menu;
}

CustomerData LevelPlan::NextGuest(const std::vector<CustomerData>& earlier, Random& chance) const {
    // The last guests' rooms are probably still taken, so nobody asks for those.
    constexpr size_t guestsStillIn = 2;
    std::vector<int> rooms;
    rooms.reserve(hotel.rooms.size());
    for (const RoomData& room : hotel.rooms) rooms.push_back(room.id);
    // The hotel needs at least three rooms, or nothing would be left to draw from by the third
    // guest.
    for (size_t back = 1; back <= std::min(guestsStillIn, earlier.size()); ++back)
        std::erase(rooms, earlier[earlier.size() - back].roomId);

    const auto visits = [&](int stationId) {
        const int age = LevelsSinceUnlock(stationId);
        if (age < 0) return 0;
        const bool isNew = age < noveltyLevels;
        // The first guest is certain to use a new station, so the level shows it at once. Later
        // guests use it by chance.
        return (isNew && earlier.empty()) || Happens(isNew ? 0.6f : 0.4f, chance) ? 1 : 0;
    };
    // Braced initialisers run in the order written, which fixes the order of the random draws.
    // Adding a fraction before cutting to a whole number keeps the average: 1.5 orders become 1 or
    // 2 about equally often.
    return {.roomId = TakeAny(rooms, chance),
            .preOrder = visits(curve.preOrder),
            .totalOrder = static_cast<int>(curve.ordersPerGuest.At(Intensity()) + chance.Range(0.0f, 1.0f)),
            .postOrder = visits(curve.postOrder),
            .preCheckIn = LevelsSinceUnlock(curve.preCheckIn) >= 0,
            .preCheckOut = visits(curve.preCheckOut)};
}

float LevelPlan::WorkFor(const CustomerData& guest) const {
    const std::vector<const Dish*> menu = Menu();
    float steps = 0;
    for (const Dish* dish : menu) steps += static_cast<float>(dish->stationIds.size());
    // Uses the average dish of the weighted menu, as the guest's actual dishes are drawn later.
    // With only single-station dishes an order costs 1.2 + 2.2 = 3.4 seconds, so a guest with two
    // orders and no switches costs 11.3. The menu must not be empty.
    const float orderWork = deliveryWork + kitchenWork * steps / static_cast<float>(menu.size());
    return cleaningWork + orderWork * static_cast<float>(guest.totalOrder) +
           queueWork * static_cast<float>(guest.preOrder + guest.postOrder + guest.preCheckOut) +
           gateWork * static_cast<float>(guest.preCheckIn);
}

/// Guests come in parties, each followed by a lull as long as the work that it brought.
std::vector<CustomerData> LevelPlan::Guests(float ease, Random& chance) const {
    const float intensity = Intensity();
    const int largestParty = intensity < 0.5f ? 2 : 3;
    std::vector<CustomerData> guests;
    // Easing may lengthen the arrivals, but not beyond the hardest level's span.
    const float arrivalTime = std::min(curve.arrivalTime.At(intensity) * ease, curve.arrivalTime.hard);
    float booked = 0, arrived = 0;
    int party = 0;
    // A guest count set by hand replaces the time span as the condition for stopping.
    while (tweak.guests ? std::ssize(guests) < *tweak.guests : booked < arrivalTime) {
        CustomerData guest = NextGuest(guests, chance);
        // The draw comes before the size check, so a full party uses up a random number too.
        const bool joinsParty = Happens(Span{0.15f, 0.55f}.At(intensity), chance) && party < largestParty;
        // The lull is the booked work less the time already passed. If the first guest comes at 1
        // and books 12 seconds, a guest outside the party follows after 11.
        guest.appearDelay = guests.empty() ? firstArrival
                            : joinsParty   ? partySpacing
                                           : ToTenths(std::max(partySpacing, booked - arrived));
        party = joinsParty ? party + 1 : 1;
        arrived += guest.appearDelay;
        // A load above 1 books less time than the work takes, so that guests overlap: 12 seconds
        // of work at load 1.5 book 8.
        booked += WorkFor(guest) * ease / curve.load.At(intensity);
        guests.push_back(guest);
    }
    return guests;
}

/// Dishes are drawn from a bag, so that each turns up. The newest comes first.
std::vector<OrderData> LevelPlan::Orders(int count, Random& chance) const {
    std::vector<OrderData> groups;
    std::vector<const Dish*> bag;
    for (int index = 0; index < count; ++index) {
        if (bag.empty()) bag = Menu();
        const Dish* dish = TakeAny(bag, chance);
        const bool joinsGroup = Happens(Span{0.2f, 0.6f}.At(Intensity()), chance);
        // A group holds one or two dishes.
        if (groups.empty() || !joinsGroup || groups.back().orderIds.size() == 2) groups.emplace_back();
        groups.back().orderIds.push_back(dish->productId);
    }
    for (const Dish* dish : Menu()) {
        // Overwrites a drawn dish instead of adding one, so the number of orders still matches the
        // guests' total. If several dishes end in the new station, the last on the menu wins.
        if (LevelsSinceUnlock(dish->stationIds.back()) == 0)
            groups.front().orderIds.front() = dish->productId;
    }
    return groups;
}

LevelData LevelPlan::Draft(int attempt) const {
    // Hotel 3, level 15, attempt 2 gives 203015. Seeds stay distinct while hotel ids are below 100
    // and level ids below 1000.
    Random chance((static_cast<uint64_t>(attempt) * 100 + hotel.id) * 1000 + id);
    const float ease = std::pow(easePerAttempt, static_cast<float>(attempt));
    // Conditions draws from the same source before Guests does, so swapping the two would change
    // the levels.
    LevelData level{.chapter = hotel.id,
                    .id = id,
                    .difficulty = Difficulty(),
                    .limitTime = draftTimeLimit,
                    .objectiveId = ObjectiveId(),
                    .objective = 1,
                    .maxQueueCount = Intensity() < 0.3f   ? 2
                                     : Intensity() < 0.7f ? 3
                                                          : 4,
                    .star = 1 + Difficulty(),
                    .suffix = tweak.suffix,
                    .conditions = Conditions(chance),
                    .customers = Guests(ease, chance),
                    .orderInterval = ToTenths(Span{3.5f, 2}.At(Intensity()) * ease),
                    .orders = {}};
    // Orders needs the guests' total, so it can only run once they are drawn.
    int orderCount = 0;
    for (const CustomerData& guest : level.customers) orderCount += guest.totalOrder;
    level.orders = Orders(orderCount, chance);
    return level;
}

void LevelPlan::SetGoals(LevelData& level, const Results& results) const {
    constexpr int roundFigure = 5, shortestLevel = 60;
    constexpr float hardLevelShare = 0.7f, timeShare = 0.6f, leastSlack = 0.06f;
    const float slack = curve.slack.At(Intensity()) * (level.difficulty > 0 ? hardLevelShare : 1);
    const auto shortBy = [&](float share) {
        return static_cast<int>(static_cast<float>(results.gain) * (1 - share));
    };

    // A hard level asks for more than can be had without the upgrades, where that leaves any slack.
    const int needsUpgrades = std::min(results.gainWithoutUpgrades + roundFigure, shortBy(leastSlack));
    level.objective = std::max({1, shortBy(slack), level.difficulty > 0 ? needsUpgrades : 0});
    if (level.objectiveId == 0) level.objective -= level.objective % roundFigure;

    // Rounds up to a multiple of five: 100 seconds with a slack of 0.14 become 108.4, and then
    // 110.
    const int steps = static_cast<int>(std::ceil(results.seconds * (1 + slack * timeShare) / roundFigure));
    level.limitTime = std::max(shortestLevel, steps * roundFigure);
}

std::string LevelJson(const LevelData& level) {
    std::vector<std::string> guests, groups;
    for (const CustomerData& guest : level.customers) {
        std::string line = fmt::format(R"({{"appearDelay": {}, "roomId": {}, "totalOrder": {})",
                                       guest.appearDelay, guest.roomId, guest.totalOrder);
        for (const auto& [name, value] : {std::pair{"preCheckIn", guest.preCheckIn},
                                          {"preOrder", guest.preOrder},
                                          {"preCheckOut", guest.preCheckOut},
                                          {"postOrder", guest.postOrder}}) {
            if (value > 0) line += fmt::format(R"(, "{}": {})", name, value);
        }
        // The brace is closed only here, after the optional switches have been added.
        guests.push_back(line + "}");
    }
    for (const OrderData& group : level.orders)
        groups.push_back(fmt::format(R"({{"orderIds": [{}]}})", fmt::join(group.orderIds, ", ")));

    return fmt::format(R"({{
  "chapter": {}, "id": {}, "difficulty": {}, "star": {}, "suffix": "{}",
  "limitTime": {}, "objectiveId": {}, "objective": {}, "conditions": [{}],
  "maxQueueCount": {}, "orderInterval": {},
  "customers": [
    {}
  ],
  "orders": [
    {}
  ]
}}
)",
                       level.chapter, level.id, level.difficulty, level.star, level.suffix, level.limitTime,
                       level.objectiveId, level.objective, fmt::join(level.conditions, ", "),
                       level.maxQueueCount, level.orderInterval, fmt::join(guests, ",\n    "),
                       fmt::join(groups, ",\n    "));
}

}  // namespace lumen
