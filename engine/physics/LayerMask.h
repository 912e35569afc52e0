#pragma once
// Layer masks of the physics queries: bit n stands for layer n. A layer
// outside 0..31 tests bit (layer mod 32), as the game's own mask helpers do.

#include <cstdint>

namespace engine {

using LayerMask = std::uint32_t;

inline constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) { return 1u << (static_cast<std::uint32_t>(layer) & 31u); }
constexpr bool InLayerMask(LayerMask mask, int layer) { return (mask & LayerBit(layer)) != 0u; }

}  // namespace engine
