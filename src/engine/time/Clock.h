#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"

namespace lumen {

/// Game time, which the time scale can stop; real time, which it cannot; and the wall clock.
/// Game and real time count seconds from the start of the run and hold still within a frame.
class Clock {
public:
    static constexpr double fixedStep = 0.02;
    static constexpr double frameLength = 1.0 / 60;
    /// A stall counts as no more game time than this.
    static constexpr double longestFrame = 1.0 / 3;

    /// With a `localStart` the wall clock is virtual: it starts there and moves with real time.
    /// A `timeZone` such as "Asia/Tokyo" replaces the machine's.
    Clock(std::optional<DateTime> localStart, const std::string& timeZone);
    ~Clock();

    void BeginFrame(double realSeconds);
    /// Real time that passes with no frame, as during a pause.
    void PassRealTime(double seconds) { realTime += seconds; }
    /// True once for each fixed step that is due.
    bool TakeFixedStep();

    DateTime UtcNow() const;
    DateTime LocalNow() const;
    /// Sets the wall clock forward or back, as a player can.
    void MoveWallClock(double seconds) { wallShift += seconds; }

    uint64_t frame = 0;
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
    float timeScale = 1;
    /// While above 0 game time stands still whatever its scale: something like a video covers the game.
    int holds = 0;

private:
    double steppedTime = 0;
    std::optional<DateTime> virtualStart;
    double wallShift = 0;
    bool hasOwnZone = false;
    std::optional<std::string> machineZone;
};

}  // namespace lumen
