#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumen {

/// A figure at the gentlest of a hotel's levels, and at the hardest.
struct Span {
    float At(float intensity) const { return easy + (hard - easy) * intensity; }

    float easy = 0;
    float hard = 0;
};

/// A product that guests order in their rooms, once all the stations that make it are unlocked.
struct Dish {
    int productId = 0;
    std::vector<int> stationIds;
};

/// What is set by hand for one level.
struct LevelTweak {
    std::optional<int> guests = {};
    std::optional<int> objectiveId = {};
    std::optional<int> difficulty = {};
    std::string suffix = {};
};

/// How a hotel's levels grow.
struct Curve {
    int hotelId = 0;
    int levelCount = 0;
    std::vector<Dish> menu;
    /// The queue station behind each of a guest's switches, or 0.
    int preCheckIn = 0;
    int preOrder = 0;
    int preCheckOut = 0;
    int postOrder = 0;

    int firstLevelWithConditions = 3;
    /// For how many seconds guests keep arriving.
    Span arrivalTime = {50, 120};
    Span ordersPerGuest = {1.1f, 1.9f};
    /// The share of the assistant's time that the guests ask for, before calibration eases it.
    Span load = {0.9f, 1.5f};
    /// The share of the autoplayer's worst result that a player may fall short by.
    Span slack = {0.32f, 0.1f};

    std::map<int, LevelTweak> tweaks = {};
};

const std::vector<Curve>& Curves();

}  // namespace lumen
