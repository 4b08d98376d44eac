#pragma once

#include <limits>
#include <optional>
#include <string>

#include "drive/autoplay/Planner.h"

namespace lumen {

class Driver;

/// Plays the open level by taps, as a careful person would: it goes by what the screen shows, takes a moment
/// before every tap, and gives the assistant one visit at a time. It uses no boost and no second chance.
class Autoplayer {
public:
    static constexpr float quickestReaction = 0.3f;

    /// It takes from `reaction` seconds to a little more for each tap.
    explicit Autoplayer(Driver& driver, float reaction = quickestReaction)
        : driver(driver), reaction(reaction) {}

    /// Until the win or lose screen is up; true for a win. Throws when it cannot reach what it must tap.
    bool Play() { return *Play(std::numeric_limits<float>::infinity()); }
    /// The same, but it stops once the level's clock has run `seconds`, and then tells nothing.
    std::optional<bool> Play(float seconds);

    /// How long the level's clock ran.
    float SecondsPlayed() const { return secondsPlayed; }

private:
    // Each of these takes one turn if it has something to do, and tells whether it did.
    bool DismissInterruption();
    bool DirectAssistant();
    bool CheckIn();
    bool CheckOut();

    /// False when something has come in the way meanwhile.
    bool Tap(Object& object);
    Object& ControlFor(const std::string& handler) const;

    Driver& driver;
    float reaction;
    float secondsPlayed = 0;
    /// How many taps in a row have found their target covered.
    int misses = 0;
};

}  // namespace lumen
