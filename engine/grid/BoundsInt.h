#pragma once
// An integer box of cells: its minimum corner and its size on each axis.

#include "engine/core/Math.h"

namespace engine {

struct BoundsInt {
    Vector3Int position{0};
    Vector3Int size{0};

    int xMin() const { return position.x; }
    int yMin() const { return position.y; }
    int zMin() const { return position.z; }
    // Exclusive ends.
    int xMax() const { return position.x + size.x; }
    int yMax() const { return position.y + size.y; }
    int zMax() const { return position.z + size.z; }

    bool Contains(const Vector3Int& cell) const {
        return cell.x >= xMin() && cell.x < xMax() && cell.y >= yMin() && cell.y < yMax() && cell.z >= zMin() &&
               cell.z < zMax();
    }

    friend bool operator==(const BoundsInt& a, const BoundsInt& b) {
        return a.position == b.position && a.size == b.size;
    }
};

}  // namespace engine
