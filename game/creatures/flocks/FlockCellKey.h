#pragma once
// Keys of the flock grids' square cells over the x-z plane (y is ignored):
// cx = floor(x / s) + 32767 in the low 16 bits, cz the same in the high 16.
// A position whose block of 2 x 2 cells would leave that range, or that is
// not finite, has no key: converting such a float to an integer is
// undefined, so it is rejected before the conversion.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace canopy {

class FlockCellKey {
public:
    static constexpr std::uint32_t HALF_SHORT = 32767;
    static constexpr std::uint32_t MASK_SIXTEEN = 65535;

    using Block = std::array<std::uint32_t, 4>;

    static std::optional<std::uint32_t> Of(const engine::Vector3& position, float cellSize);
    // The cells (cx, cz), (cx + 1, cz), (cx, cz + 1), (cx + 1, cz + 1).
    static std::optional<Block> BlockOf(const engine::Vector3& position, float cellSize);
    static Block BlockOfKey(std::uint32_t key);
    // The corner of the cell with the smallest x and z.
    static engine::Vector3 Corner(std::uint32_t key, float cellSize);
};

}  // namespace canopy
