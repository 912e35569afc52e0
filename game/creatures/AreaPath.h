#pragma once
// The way a character walks between two places of one area: the centres of
// the tiles the path search finds from the tile under the start to the tile
// under the goal, ending at the goal itself. Occupied tiles are walked
// around; the goal's own tile may be occupied (an obstacle being cleared).

#include <vector>

#include "engine/core/Math.h"

namespace canopy {

class AreaPath {
public:
    // Longer ways are teleported: a long walk keeps the job waiting on screen.
    static constexpr int MAX_TILES = 16;

    // The points to walk through, the goal last; empty when both places do
    // not lie on the tiles of one area, when the goal cannot be reached, or
    // when the way is longer than MAX_TILES.
    static std::vector<engine::Vector3> Between(const engine::Vector3& from, const engine::Vector3& to);
};

}  // namespace canopy
