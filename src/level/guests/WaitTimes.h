#pragma once

namespace lumen {

/// The three phases of a guest's patience, in seconds. Whoever is served in the first likes the service.
struct WaitTimes {
    static constexpr WaitTimes WithGreen(float seconds) { return {seconds, 7, 4}; }

    constexpr float Total() const { return green + yellow + red; }

    float green = 0;
    float yellow = 0;
    float red = 0;
};

}  // namespace lumen
