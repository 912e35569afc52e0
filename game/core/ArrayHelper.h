#pragma once
// Whether a cell (x, y) lies inside a grid, told by a nested array, a
// rectangle's size or a size vector.

#include <cstddef>
#include <ranges>

#include "engine/core/Math.h"
#include "engine/grid/BoundsInt.h"

namespace canopy {

class ArrayHelper {
public:
    // 0 <= x < rows and 0 <= y < the length of row x (a ragged array counts
    // each row's own length).
    template <std::ranges::random_access_range Rows>
        requires std::ranges::sized_range<Rows> && std::ranges::sized_range<std::ranges::range_reference_t<Rows>>
    static bool IsInBounds(const Rows& array, int x, int y) {
        if (x < 0 || static_cast<std::size_t>(x) >= std::ranges::size(array)) return false;
        return y >= 0 && static_cast<std::size_t>(y) < std::ranges::size(std::ranges::begin(array)[x]);
    }

    // 0 <= x < width and 0 <= y < height; the rectangle's position is not used.
    static bool IsInRect(const engine::BoundsInt& rect, int x, int y) {
        return IsInRange(engine::Vector2Int(rect.size.x, rect.size.y), x, y);
    }

    // 0 <= x < size.x and 0 <= y < size.y.
    static bool IsInRange(const engine::Vector2Int& size, int x, int y) {
        return x >= 0 && x < size.x && y >= 0 && y < size.y;
    }
};

}  // namespace canopy
