/*
 * Packs an x-z position into one 32-bit cell key and turns a key back into a cell corner. Each
 * axis goes through AxisIndex, which does all the range checks; BlockOf builds on Of, and
 * BlockOfKey then relies on those checks.
 */
#include "game/creatures/flocks/FlockCellKey.h"

#include <cmath>

namespace canopy {

namespace {

// The cell index of one axis, kept one below the top so that the block's
// +1 neighbour still fits in 16 bits.
std::optional<std::uint32_t> AxisIndex(float coordinate, float cellSize) {
    // The negated test also rejects a NaN cell size.
    if (!std::isfinite(coordinate) || !(cellSize > 0.0f)) return std::nullopt;
    const double shifted = std::floor(static_cast<double>(coordinate) / cellSize) + FlockCellKey::HALF_SHORT;
    // With cells of 5, x = -7 gives floor(-1.4) + 32767 = 32765, and Corner turns that back into
    // -10.
    if (!(shifted >= 0.0) || shifted >= static_cast<double>(FlockCellKey::MASK_SIXTEEN)) return std::nullopt;
    return static_cast<std::uint32_t>(shifted);
}

}  // namespace

std::optional<std::uint32_t> FlockCellKey::Of(const engine::Vector3& position, float cellSize) {
    const auto cx = AxisIndex(position.x, cellSize);
    const auto cz = AxisIndex(position.z, cellSize);
    if (!cx || !cz) return std::nullopt;
    return *cx | (*cz << 16);
}

std::optional<FlockCellKey::Block> FlockCellKey::BlockOf(const engine::Vector3& position, float cellSize) {
    const auto key = Of(position, cellSize);
    if (!key) return std::nullopt;
    return BlockOfKey(*key);
}

FlockCellKey::Block FlockCellKey::BlockOfKey(std::uint32_t key) {
    // Adding to the packed key carries nothing between the halves only because Of keeps both
    // indices at 65534 or less.
    constexpr std::uint32_t NEXT_ROW = 1u << 16;
    return {key, key + 1, key + NEXT_ROW, key + NEXT_ROW + 1};
}

engine::Vector3 FlockCellKey::Corner(std::uint32_t key, float cellSize) {
    const float cx = static_cast<float>(static_cast<int>(key & MASK_SIXTEEN) - static_cast<int>(HALF_SHORT));
    const float cz = static_cast<float>(static_cast<int>((key >> 16) & MASK_SIXTEEN) - static_cast<int>(HALF_SHORT));
    return {cellSize * cx, 0.0f, cellSize * cz};
}

}  // namespace canopy
