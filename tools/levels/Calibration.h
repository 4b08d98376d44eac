#pragma once

#include "levels/LevelPlan.h"

namespace lumen {

struct Calibrated {
    LevelData level;
    Results results;
    /// How many drafts were too much for the autoplayer.
    int rejected = 0;
};

/// Plays drafts of the level with the recommended upgrades, on several seeds and at several paces, until it
/// finds one in which no game loses anybody, and sets its goals from the worst of those games. Throws when
/// even the gentlest draft fails, which means that the scene has a fault.
Calibrated Calibrate(const LevelPlan& plan);

}  // namespace lumen
