#pragma once

#include "foundation/data/Tables.h"
#include "levels/Curves.h"

namespace lumen {

class Random;

/// What the autoplayer made of a draft.
struct Results {
    /// Its worst score and its longest game.
    int gain = 0;
    float seconds = 0;
    /// Its score in a hotel with no upgrades; only measured for hard levels.
    int gainWithoutUpgrades = 0;
};

/// One level's place on its hotel's curve. The same plan always gives the same level.
class LevelPlan {
public:
    LevelPlan(const Curve& curve, const HotelData& hotel, int id);

    /// The level with a token objective and time to spare. Each further attempt draws other guests, and
    /// spreads them out a little more.
    LevelData Draft(int attempt) const;

    /// Sets the objective and the time limit from what the autoplayer did.
    void SetGoals(LevelData& level, const Results& results) const;

    /// From 0 to 1: it climbs along the hotel in waves that break at each hard level, and dips when a
    /// station is new.
    float Intensity() const;

private:
    int Difficulty() const;
    int ObjectiveId() const;
    std::vector<int> Conditions(Random& chance) const;
    /// Negative for a station that is still locked, or that the hotel does not have.
    int LevelsSinceUnlock(int stationId) const;
    bool HasNewStation() const;
    /// Every dish that can be made, the newest several times.
    std::vector<const Dish*> Menu() const;
    CustomerData NextGuest(const std::vector<CustomerData>& earlier, Random& chance) const;
    float WorkFor(const CustomerData& guest) const;
    std::vector<CustomerData> Guests(float ease, Random& chance) const;
    std::vector<OrderData> Orders(int count, Random& chance) const;

    const Curve& curve;
    const HotelData& hotel;
    int id;
    LevelTweak tweak;
};

/// The level's file: one guest a line, without the switches that are off.
std::string LevelJson(const LevelData& level);

}  // namespace lumen
