/*
 * Turns a list of hex cells into linked tiles. The constructor writes the cells into the tilemap,
 * reads back their bounding box and fills a dense row-by-row array from it, with null where no
 * tile stands. Neighbours are linked next, and the tiles then go to the path graph. Lookups by
 * cell go through GetTile, which computes an index from the stored box, so the box and the array
 * must always change together.
 */
#include "game/world/ForestGraph.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/grid/Tilemap.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/world/PathGraph.h"
#include "game/world/Tile.h"

namespace canopy {
namespace {

// Far more than any area holds: beyond this a stray view has stretched the box.
constexpr std::size_t MAX_CELLS = std::size_t{1} << 20;

// Falls back to the built-in name when no runtime is current, when there are no asset references,
// or when the configured name is empty.
std::string HexTileName() {
    static const std::string fallback = "HexagonTileDefault";
    const AssetReferences* references = engine::Runtime::CurrentOrNull() ? AssetReferences::Instance() : nullptr;
    return references && !references->HexagonTileDefault.empty() ? references->HexagonTileDefault : fallback;
}

}  // namespace

ForestGraph::ForestGraph(engine::Tilemap& tilemap, const std::vector<engine::Vector2Int>& cells,
                         const std::string& areaGuid) {
    // Old tiles must go first: the loop below makes a Tile for whatever cell of the box the
    // tilemap holds, so leftovers would join the graph.
    tilemap.ClearAllTiles();
    const std::string tileName = cells.empty() ? std::string() : HexTileName();
    for (const engine::Vector2Int& cell : cells) tilemap.SetTile(engine::Vector3Int(cell.x, cell.y, 0), tileName);
    bounds = tilemap.CellBounds();
    layout = tilemap.LayoutGrid();

    const auto width = static_cast<std::size_t>(bounds.size.x);
    const auto height = static_cast<std::size_t>(bounds.size.y);
    if (width * height > MAX_CELLS) {
        engine::Log::Error("The entity views of area " + areaGuid + " span " + std::to_string(width) + " by " +
                           std::to_string(height) + " cells; a view is probably misplaced. The area gets no tiles.");
        // The array is still empty here, so GetTile finds nothing for any cell; the path graph
        // stays null.
        bounds = engine::BoundsInt{};
        return;
    }
    nodes.resize(width * height);
    // The index runs in step with both loops and equals (x - xMin) + (y - yMin) * width. In a box
    // 3 wide starting at (-1, 2), cell (1, 3) gets 2 + 1 * 3 = 5.
    std::size_t index = 0;
    for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
        for (int x = bounds.xMin(); x < bounds.xMax(); ++x, ++index) {
            if (!tilemap.HasTile(engine::Vector3Int(x, y, 0))) continue;
            nodes[index] = std::make_unique<Tile>(engine::Vector2(static_cast<float>(x), static_cast<float>(y)));
            tiles.push_back(nodes[index].get());
        }
    }
    LinkNeighbours();
    paths = std::make_unique<PathGraph>(std::vector<Pathfinder::INode*>(tiles.begin(), tiles.end()));
}

ForestGraph::~ForestGraph() = default;

void ForestGraph::LinkNeighbours() {
    for (Tile* tile : tiles) {
        const int x = static_cast<int>(tile->Position().x);
        const int y = static_cast<int>(tile->Position().y);
        const auto at = [this](int cx, int cy) { return GetTile(engine::Vector2Int(cx, cy)); };
        // Odd rows sit half a cell to the right, so their diagonal neighbours lie in columns x and
        // x + 1, those of even rows in x - 1 and x. Tile (2, 2) touches (1, 1) and (2, 1) in the
        // row below, tile (2, 3) touches (2, 2) and (3, 2). Both calls pass the neighbours in the
        // same rotation, starting at the right; a missing one is null.
        if (!engine::HexGrid::IsOddRow(y))
            tile->SetNeighbors(at(x + 1, y), at(x, y - 1), at(x - 1, y - 1), at(x - 1, y), at(x - 1, y + 1), at(x, y + 1));
        else
            tile->SetNeighbors(at(x + 1, y), at(x + 1, y - 1), at(x, y - 1), at(x - 1, y), at(x, y + 1), at(x + 1, y + 1));
    }
}

Tile* ForestGraph::GetTile(engine::Vector2Int cell) const {
    // Wide arithmetic: cells far outside the box must not overflow.
    const std::int64_t index = (static_cast<std::int64_t>(cell.x) - bounds.xMin()) +
                               (static_cast<std::int64_t>(cell.y) - bounds.yMin()) * bounds.size.x;
    if (index < 0 || index >= static_cast<std::int64_t>(nodes.size())) return nullptr;
    // In a box 3 wide starting at (0, 0), cell (3, 0) gets index 3, the slot of (0, 1); the
    // position check below turns that into no tile.
    Tile* tile = nodes[static_cast<std::size_t>(index)].get();
    // A cell left or right of the box wraps onto a tile of another row.
    if (!tile || tile->Position() != engine::Vector2(cell)) return nullptr;
    return tile;
}

// The direction is a plain cell offset, so its meaning depends on the row: (1, 1) leads to an
// adjacent hex from an odd row but not from an even one.
Tile* ForestGraph::FindNeighbor(const Tile& tile, engine::Vector2Int direction) const {
    const engine::Vector2Int cell(static_cast<int>(tile.Position().x), static_cast<int>(tile.Position().y));
    return GetTile(cell + direction);
}

engine::Vector3 ForestGraph::TileToLocal(const Tile& tile) const {
    const engine::Vector3Int cell(static_cast<int>(tile.Position().x), static_cast<int>(tile.Position().y), 0);
    const engine::Vector3 halfCell(layout.cellSize.x * 0.5f, layout.cellSize.y * 0.5f, 0.0f);
    return layout.CellToLocal(cell) +
           engine::Vector3(static_cast<float>(bounds.xMin()), static_cast<float>(bounds.yMin()), 0.0f) + halfCell;
}

void ForestGraph::MergeNodes(engine::Tilemap& /*tilemap*/) {}

engine::Vector2Int ForestGraph::CenterPosition() const {
    if (tiles.empty()) return engine::Vector2Int(0);
    double x = 0.0;
    double y = 0.0;
    for (const Tile* tile : tiles) {
        x += tile->Position().x;
        y += tile->Position().y;
    }
    const double count = static_cast<double>(tiles.size());
    return engine::Vector2Int(static_cast<int>(std::trunc(x / count)), static_cast<int>(std::trunc(y / count)));
}

}  // namespace canopy
