#include "levels/Curves.h"

namespace lumen {
namespace {

/// Every hotel has the same four kinds of kitchen station, numbered alike.
std::vector<Dish> StandardMenu(int hotelId) {
    const int base = hotelId * 1000;
    const int refilling = base + 70, cooking = base + 80, topping = base + 90, mixing = base + 110;
    const int drink = base + 100, snack = base + 200, top = base + 310, additive = base + 420;
    return {{drink, {refilling}},
            {snack, {cooking}},
            {snack + top, {cooking, topping}},
            {drink + additive, {refilling, mixing}},
            {snack + additive, {cooking, mixing}}};
}

/// Before the first upgrades have come due they cannot make a level hard to win without them.
std::map<int, LevelTweak> FirstWaveTweaks() {
    return {{5, {.difficulty = 0}}, {10, {.difficulty = 1}}};
}

}  // namespace

const std::vector<Curve>& Curves() {
    static const std::vector<Curve> curves = {
        {.hotelId = 1,
         .levelCount = 30,
         .menu = StandardMenu(1),
         .firstLevelWithConditions = 6,
         .arrivalTime = {40, 115},
         .ordersPerGuest = {1, 1.9f},
         .load = {0.75f, 1.3f},
         .slack = {0.45f, 0.12f},
         .tweaks = {{1, {.guests = 3, .objectiveId = 0}},
                    {2, {.guests = 5, .objectiveId = 0}},
                    {3, {.guests = 5, .objectiveId = 0}},
                    {5, {.difficulty = 0}},
                    {10, {.difficulty = 1}}}},
        {.hotelId = 2,
         .levelCount = 40,
         .menu = StandardMenu(2),
         .postOrder = 2130,
         .tweaks = FirstWaveTweaks()},
        {.hotelId = 3,
         .levelCount = 65,
         .menu = StandardMenu(3),
         .preOrder = 3130,
         .tweaks = FirstWaveTweaks()},
        // Before the first upgrades of a hotel there is nothing for a hard level to ask for.
        {.hotelId = 4,
         .levelCount = 80,
         .menu = StandardMenu(4),
         .preCheckIn = 4140,
         .postOrder = 4130,
         .tweaks = {{5, {.difficulty = 0}}}},
        {.hotelId = 5,
         .levelCount = 100,
         .menu = StandardMenu(5),
         .preCheckIn = 5140,
         .preCheckOut = 5150,
         .postOrder = 5130,
         .tweaks = {{5, {.difficulty = 0}}}},
    };
    return curves;
}

}  // namespace lumen
