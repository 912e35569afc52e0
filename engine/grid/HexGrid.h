#pragma once
// A hexagonal grid on the horizontal x-z plane (y is up). Cells are
// addressed by column x and row y (z is always 0); rows run along +z and
// odd rows (y % 2 != 0, negative rows included) are shifted half a cell
// towards +x, so each cell touches six others.

#include "engine/core/Math.h"

namespace engine {

class HexGrid {
public:
    HexGrid() = default;
    HexGrid(const Vector2& cellSize, const Vector3& origin) : cellSize(cellSize), origin(origin) {}

    // x: spacing of the columns, y: spacing of the rows. Both must be
    // positive; an axis without a positive size maps everything to 0.
    Vector2 cellSize{1.0f, 0.866f};
    // The world position of the centre of cell (0, 0).
    Vector3 origin{0.0f};

    static bool IsOddRow(int row) { return row % 2 != 0; }

    // The cell whose centre is nearest to the position (height ignored).
    Vector3Int WorldToCell(const Vector3& world) const;
    // The centre of the cell, at the origin's height.
    Vector3 CellToWorld(const Vector3Int& cell) const;

    // The same relative to the origin.
    Vector3Int LocalToCell(const Vector3& local) const;
    Vector3 CellToLocal(const Vector3Int& cell) const;
};

}  // namespace engine
