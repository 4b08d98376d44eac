#pragma once

#include "levels/LevelPlan.h"

namespace lumen {

struct Calibrated {
    LevelData level;
    /// How far the guests had to be spread out.
    float ease = 1;
    /// The autoplayer's worst result and its longest game.
    int gain = 0;
    float seconds = 0;
};

/// Plays the plan's level with the recommended upgrades, on several seeds and at two paces, and spreads the
/// guests out until none of those games loses anybody. The goals are then set from the worst of them.
/// Throws when no spreading helps, which means that the scene has a fault.
Calibrated Calibrate(const LevelPlan& plan);

}  // namespace lumen
