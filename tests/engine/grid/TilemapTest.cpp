/*
 * Checks a sparse map from cells to tile names, together with the bounds and centres derived from
 * it. Tiles are keyed by all three coordinates, and the bounds must match the tiles present after
 * every change, including removals. Centres come from the layout grid alone, so they can be asked
 * for on a map without tiles.
 */
#include <gtest/gtest.h>

#include "engine/grid/Tilemap.h"

namespace {

using engine::BoundsInt;
using engine::HexGrid;
using engine::Tilemap;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;

TEST(TilemapTest, SetHasAndClearTiles) {
    Tilemap map;
    EXPECT_FALSE(map.HasTile({0, 0, 0}));
    // A missing tile reads as an empty name, so `HasTile` is what tells it from a tile whose name
    // is empty.
    EXPECT_EQ(map.GetTile({0, 0, 0}), "");

    map.SetTile({2, -1, 0}, "Hex");
    map.SetTile({0, 3, 0}, "Other");
    EXPECT_TRUE(map.HasTile({2, -1, 0}));
    EXPECT_TRUE(map.HasTile({0, 3, 0}));
    // The same column and row on another layer is a different cell.
    EXPECT_FALSE(map.HasTile({2, -1, 1}));
    EXPECT_EQ(map.GetTile({2, -1, 0}), "Hex");
    EXPECT_EQ(map.TileCount(), 2u);

    map.SetTile({2, -1, 0}, "Replaced");
    EXPECT_EQ(map.GetTile({2, -1, 0}), "Replaced");
    // Setting an occupied cell replaces its tile, so the count stays at two.
    EXPECT_EQ(map.TileCount(), 2u);

    // A tile with an empty name is still a tile.
    map.SetTile({5, 5, 0}, "");
    EXPECT_TRUE(map.HasTile({5, 5, 0}));

    map.ClearTile({0, 3, 0});
    EXPECT_FALSE(map.HasTile({0, 3, 0}));

    map.ClearAllTiles();
    EXPECT_FALSE(map.HasTile({2, -1, 0}));
    EXPECT_EQ(map.TileCount(), 0u);
}

TEST(TilemapTest, CellBoundsHoldEverySetCell) {
    struct Case {
        const char* what;
        std::vector<Vector3Int> cells;
        BoundsInt bounds;
    };
    // `position` is the lowest corner and `size` counts cells with both ends included. In the
    // sparse case x runs from -3 to 4, giving 4 + 3 + 1 = 8, and y from -5 to 2 also gives 8. An
    // empty map has size zero at the origin.
    const Case cases[] = {
        {"empty", {}, {{0, 0, 0}, {0, 0, 0}}},
        {"one cell", {{3, 4, 0}}, {{3, 4, 0}, {1, 1, 1}}},
        {"the 2 by 2 block", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 0, 0}, {2, 2, 1}}},
        {"negative and sparse", {{-3, 2, 0}, {4, -5, 0}, {0, 0, 0}}, {{-3, -5, 0}, {8, 8, 1}}},
        {"several layers", {{0, 0, -1}, {0, 0, 2}}, {{0, 0, -1}, {1, 1, 4}}},
    };
    for (const Case& c : cases) {
        Tilemap map;
        for (const Vector3Int& cell : c.cells) map.SetTile(cell, "Hex");
        const BoundsInt bounds = map.CellBounds();
        EXPECT_EQ(bounds.position, c.bounds.position) << c.what;
        EXPECT_EQ(bounds.size, c.bounds.size) << c.what;
        for (const Vector3Int& cell : c.cells) EXPECT_TRUE(bounds.Contains(cell)) << c.what;
    }
}

TEST(TilemapTest, CellBoundsFollowChanges) {
    Tilemap map;
    map.SetTile({0, 0, 0}, "Hex");
    map.SetTile({5, 2, 0}, "Hex");
    EXPECT_EQ(map.CellBounds().size, Vector3Int(6, 3, 1));

    // This tile alone held the far edge, so the bounds have to shrink from 6 by 3 to a single
    // cell; growing them on each set would not be enough.
    map.ClearTile({5, 2, 0});
    EXPECT_EQ(map.CellBounds().position, Vector3Int(0, 0, 0));
    EXPECT_EQ(map.CellBounds().size, Vector3Int(1, 1, 1));

    map.SetTile({-2, -2, 0}, "Hex");
    EXPECT_EQ(map.CellBounds().position, Vector3Int(-2, -2, 0));
    EXPECT_EQ(map.CellBounds().size, Vector3Int(3, 3, 1));

    map.ClearAllTiles();
    EXPECT_EQ(map.CellBounds().size, Vector3Int(0, 0, 0));
}

TEST(TilemapTest, CellCentresFollowTheLayoutGrid) {
    Tilemap map(HexGrid(Vector2(2.0f, 1.5f), Vector3(100.0f, 0.0f, 100.0f)));
    // Local: relative to the grid's origin.
    EXPECT_EQ(map.GetCellCenterLocal({0, 0, 0}), Vector3(0.0f));
    // The odd row adds half a cell: (1 + 0.5) * 2 = 3. The origin's 100 does not appear in local
    // positions.
    EXPECT_EQ(map.GetCellCenterLocal({1, 1, 0}), Vector3(3.0f, 0.0f, 1.5f));
    EXPECT_EQ(map.GetCellCenterLocal({0, -1, 0}), Vector3(1.0f, 0.0f, -1.5f));

    // The new grid takes effect on the next lookup.
    map.SetLayoutGrid(HexGrid());
    EXPECT_EQ(map.GetCellCenterLocal({1, 1, 0}), Vector3(1.5f, 0.0f, 0.866f));
}

}  // namespace
