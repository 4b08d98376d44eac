#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace lumen {

class Object;

/// The products in the assistant's hands; 0 for an empty one.
using Hands = std::array<int, 2>;

/// Somewhere that the assistant can be sent by a tap.
struct Stop {
    Object* tapTarget = nullptr;
    Vec2 position{0};
    float workTime = 0;
};

/// One way of getting a product.
struct Source {
    Stop stop;
    int product = 0;
    /// What it is made from, or 0.
    int input = 0;
    /// For a shelf that refills itself: what stands on it, in how many seconds it is full again, and how
    /// long that takes after each pick-up.
    std::optional<int> stock = {};
    float refillsIn = 0;
    float refillTime = 0;
};

/// Something that waits for the assistant.
struct Errand {
    static constexpr float unhurried = 60;

    Stop stop;
    /// What must be brought, or 0.
    int product = 0;
    /// Seconds until somebody stops being pleased, and until they give up.
    float pleasedFor = unhurried;
    float patientFor = unhurried;
};

/// The assistant's work as a player sees it.
struct Workload {
    Vec2 position{0};
    float speed = 1;
    /// What each visit costs in looking and tapping.
    float hesitation = 0;
    Hands hands{};
    std::vector<Source> sources = {};
    std::vector<Errand> errands = {};
};

struct Advice {
    /// Null when it is best to wait, or nothing can be done.
    Object* tapTarget = nullptr;
    /// No errand can be done with what the hands hold.
    bool isStuck = false;
};

/// Tries every order of the steps of the few most pressing errands, and gives the first step of the best.
Advice PlanNextVisit(Workload workload);

}  // namespace lumen
