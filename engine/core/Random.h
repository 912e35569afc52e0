#pragma once
// Seeded pseudo-random numbers. Integer ranges exclude their upper end
// (Range(1, 4) gives 1, 2 or 3); real ranges include both ends.
//
// A generator can hand out others that draw apart from it: Split() seeds one
// from its next draws, Stream(name) derives one from its seed and a name, the
// same whatever was drawn before, so one feature's extra draws never move
// another's choices.

#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

class Random {
public:
    Random();  // seeded from the device's entropy
    explicit Random(std::uint64_t seed);

    // A seed from the device's entropy.
    static std::uint64_t DeviceSeed();

    void Seed(std::uint64_t seed);
    // The seed it was made or last seeded with, to replay its draws.
    std::uint64_t GetSeed() const { return seed; }

    // A new generator seeded from this one's next draws.
    Random Split();
    // The generator of this name under this seed.
    Random Stream(std::string_view name) const;

    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive]
    float Range(float minInclusive, float maxInclusive);
    // [0, 1]
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937& Generator() { return generator; }

private:
    std::uint64_t seed = 0;
    std::mt19937 generator;
};

}  // namespace engine
