#pragma once
// Tests of a layer against a 32-bit layer mask.

#include <cstdint>

namespace canopy {

class LayerMaskExtensions {
public:
    // Whether bit (layer mod 32) of the mask is set, so layer 33 tests bit 1
    // and layer -1 tests bit 31. Unsigned arithmetic keeps the shift into the
    // top bit and negative layers well defined.
    static constexpr bool Contains(std::uint32_t mask, int layer) {
        const std::uint32_t bit = static_cast<std::uint32_t>(layer) & 31u;
        return (mask & (1u << bit)) != 0u;
    }

    static constexpr bool Contains(int mask, int layer) { return Contains(static_cast<std::uint32_t>(mask), layer); }
};

}  // namespace canopy
