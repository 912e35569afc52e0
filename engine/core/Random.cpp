#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// splitmix64's finalizer: nearby inputs give unrelated outputs.
std::uint64_t Mix(std::uint64_t value) {
    value += 0x9e3779b97f4a7c15ull;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ull;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebull;
    return value ^ (value >> 31);
}

// FNV-1a, fixed on every platform (std::hash is not).
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

}  // namespace

Random::Random() : Random(DeviceSeed()) {}

Random::Random(std::uint64_t seed) { Seed(seed); }

std::uint64_t Random::DeviceSeed() { return std::random_device{}(); }

void Random::Seed(std::uint64_t value) {
    seed = value;
    // Seeds of 32 bits seed the generator directly; wider ones keep all their bits.
    if (value <= UINT32_MAX) {
        generator.seed(static_cast<std::mt19937::result_type>(value));
        return;
    }
    std::seed_seq sequence{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    generator.seed(sequence);
}

Random Random::Split() {
    const std::uint64_t high = generator();
    return Random(Mix(high << 32 | generator()));
}

Random Random::Stream(std::string_view name) const { return Random(Mix(seed ^ Mix(HashName(name)))); }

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
