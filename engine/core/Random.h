#pragma once
// Seeded pseudo-random numbers. Integer ranges exclude their upper end
// (Range(1, 4) gives 1, 2 or 3); real ranges include both ends.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    Random();  // seeded from the device
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed) { generator.seed(seed); }

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937& Generator() { return generator; }

private:
    std::mt19937 generator;
};

}  // namespace engine
