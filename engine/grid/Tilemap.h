#pragma once
// The cells of a grid that hold a tile, each tile known by its name. The
// tilemap reports the smallest box holding every set cell, and the centre
// of a cell in the grid's local space.

#include <cstddef>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/grid/BoundsInt.h"
#include "engine/grid/HexGrid.h"

namespace engine {

class Tilemap {
public:
    Tilemap() = default;
    explicit Tilemap(const HexGrid& layout) : layoutGrid(layout) {}

    // The grid whose cell layout the local positions follow.
    const HexGrid& LayoutGrid() const { return layoutGrid; }
    void SetLayoutGrid(const HexGrid& layout) { layoutGrid = layout; }

    void SetTile(const Vector3Int& cell, std::string tile);
    void ClearTile(const Vector3Int& cell);
    void ClearAllTiles();
    bool HasTile(const Vector3Int& cell) const;
    // The tile's name, or an empty text for a cell without a tile.
    const std::string& GetTile(const Vector3Int& cell) const;
    std::size_t TileCount() const { return tiles.size(); }

    // The smallest box holding every set cell; all zero when none is set.
    BoundsInt CellBounds() const;
    // The centre of the cell relative to the grid's origin.
    Vector3 GetCellCenterLocal(const Vector3Int& cell) const { return layoutGrid.CellToLocal(cell); }

private:
    struct CellHash {
        std::size_t operator()(const Vector3Int& cell) const noexcept;
    };

    HexGrid layoutGrid;
    std::unordered_map<Vector3Int, std::string, CellHash> tiles;
    // Recomputed on the first read after a change.
    mutable BoundsInt bounds;
    mutable bool boundsDirty = false;
};

}  // namespace engine
