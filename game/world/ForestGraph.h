#pragma once
// The hex tiles of one area, built at every start from the cells of the
// entity views placed under the area's view: one tile per cell, linked to its
// six neighbours (odd rows shifted half a cell to the right, as the grid lays
// them out).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/grid/BoundsInt.h"
#include "engine/grid/HexGrid.h"

namespace engine {
class Tilemap;
}

namespace canopy {

class PathGraph;
class Tile;

class ForestGraph {
public:
    // Fills the area's tilemap with the cells and builds the tiles from it;
    // the area's guid names it in messages.
    ForestGraph(engine::Tilemap& tilemap, const std::vector<engine::Vector2Int>& cells, const std::string& areaGuid);
    ~ForestGraph();
    ForestGraph(const ForestGraph&) = delete;
    ForestGraph& operator=(const ForestGraph&) = delete;

    // The tile at the cell, or none: also for a cell outside the box whose
    // index would land on another tile.
    Tile* GetTile(engine::Vector2Int cell) const;
    Tile* FindNeighbor(const Tile& tile, engine::Vector2Int direction) const;
    // The tile's cell in the tilemap's local space, shifted by the box's
    // corner and half a cell.
    engine::Vector3 TileToLocal(const Tile& tile) const;
    void MergeNodes(engine::Tilemap& tilemap);

    // Every tile, row by row from the bottom, each row from the left.
    const std::vector<Tile*>& Tiles() const { return tiles; }
    // Cells of the box, those without a tile included.
    int TileCount() const { return static_cast<int>(nodes.size()); }
    const engine::BoundsInt& Bounds() const { return bounds; }
    // The mean column and row of the tiles, each truncated.
    engine::Vector2Int CenterPosition() const;

private:
    void LinkNeighbours();

    // One entry per cell of the box; null where no tile stands.
    std::vector<std::unique_ptr<Tile>> nodes;
    std::vector<Tile*> tiles;
    engine::BoundsInt bounds;
    // The tilemap's layout, kept: the graph outlives the scenes that held
    // the tilemap.
    engine::HexGrid layout;
    // The tiles laid out flat for the path search.
    std::unique_ptr<PathGraph> paths;
};

}  // namespace canopy
