#pragma once

#include <limits>

#include "engine/Application.h"

namespace lumen {

/// Lets through a tap that may start a download only when the last one is half a second of game time ago.
class RoomTap {
public:
    bool Accept() {
        if (GameTime() < timeStamp + ignoredFor) return false;
        timeStamp = GameTime();
        return true;
    }

private:
    static constexpr double ignoredFor = 0.5;

    double timeStamp = std::numeric_limits<double>::lowest();
};

}  // namespace lumen
