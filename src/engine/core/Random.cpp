/*
 * Draws numbers from a seeded 64-bit Mersenne Twister, hidden behind a pointer so that the header
 * does without `<random>`.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/Application.h"

namespace lumen {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(uint64_t seed) : generator(std::make_unique<Generator>(seed)) {}
Random::~Random() = default;

int Random::Range(int min, int max) {
    // The distribution includes both its ends, hence `max - 1`. An empty range draws nothing, so
    // the stream does not advance.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(*generator);
}

float Random::Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(*generator);
}

Random& Rng() {
    return Use<Random>();
}

}  // namespace lumen
