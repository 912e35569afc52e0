#include "engine/core/Random.h"

#include <cmath>

namespace engine {

Random::Random() : generator(std::random_device{}()) {}

Random::Random(std::uint64_t seed) : generator(static_cast<std::mt19937::result_type>(seed)) {}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(generator);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // uniform_real_distribution excludes its top; widen it by one step so both ends are reachable.
    std::uniform_real_distribution<float> distribution(
        minInclusive, std::nextafter(maxInclusive, INFINITY));
    return std::fmin(distribution(generator), maxInclusive);
}

}  // namespace engine
