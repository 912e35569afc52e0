#pragma once
// A generator seeded from the clock, for the helpers that each keep their own.

#include <chrono>
#include <random>

namespace canopy {

inline std::mt19937 MakeClockSeededGenerator() {
    return std::mt19937(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
}

}  // namespace canopy
