#pragma once
// Remapping a number from one range to another.

#include <concepts>

namespace canopy {

class GenericExtensions {
public:
    // value's place in [from1, to1] carried over to [from2, to2]; not clamped,
    // so values outside the first range extrapolate, and an empty first range
    // gives no finite result.
    template <std::floating_point T> static T Remap(T value, T from1, T to1, T from2, T to2) {
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace canopy
