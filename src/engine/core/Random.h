#pragma once

#include <cstdint>
#include <memory>

namespace lumen {

/// A stream of chance that its seed replays exactly.
class Random {
public:
    explicit Random(uint64_t seed);
    ~Random();

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    struct Generator;
    std::unique_ptr<Generator> generator;
};

/// The chance that the game's logic draws from.
Random& Rng();

}  // namespace lumen
