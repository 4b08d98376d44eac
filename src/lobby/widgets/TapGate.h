#pragma once

#include <limits>

#include "engine/Application.h"

namespace lumen {

/// Lets through no more than one tap in half a second of game time.
class TapGate {
public:
    bool Admits() {
        if (GameTime() < timeStamp + ignoredFor) return false;
        timeStamp = GameTime();
        return true;
    }

private:
    static constexpr double ignoredFor = 0.5;

    double timeStamp = std::numeric_limits<double>::lowest();
};

}  // namespace lumen
