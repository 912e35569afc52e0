/*
 * Checks the hex graph that an area view builds from the entity views below it, and the tiles the
 * graph consists of. Most tests put views on chosen cells, call CreateGraph and read back tiles,
 * neighbours, bounds or the tilemap; views must be placed first, since the graph is built from
 * those it finds then. Cells are offset coordinates: y grows upwards and odd rows sit half a cell
 * to the right, so the diagonal neighbours depend on whether the row is odd. The tile tests at the
 * end work on single tiles without an area.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/grid/Tilemap.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "tests/game/world/AreaFixture.h"

namespace {

using area_testing::AreaFixture;
using area_testing::Block;
using canopy::ForestGraph;
using canopy::Tile;
using engine::Vector2Int;

// A tile's position holds its cell coordinates as floats, not a world position. They are whole
// numbers, so the cast loses nothing, also for negative cells.
Vector2Int CellOf(const Tile* tile) {
    return Vector2Int(static_cast<int>(tile->Position().x), static_cast<int>(tile->Position().y));
}

// Neighbours are handed out as pathfinder nodes; their Position is enough to get the cell, so no
// cast back to Tile is needed.
std::vector<Vector2Int> CellsOf(const std::vector<canopy::Pathfinder::INode*>& nodes) {
    std::vector<Vector2Int> cells;
    for (const auto* node : nodes)
        cells.emplace_back(static_cast<int>(node->Position().x), static_cast<int>(node->Position().y));
    return cells;
}

std::vector<Vector2Int> CellsOf(const std::vector<Tile*>& tiles) {
    std::vector<Vector2Int> cells;
    for (const Tile* tile : tiles) cells.push_back(CellOf(tile));
    return cells;
}

class ForestGraphTest : public AreaFixture {};

// From an even row the upper neighbours lie at x - 1 and x, so (1, 0) has (0, 1) and (1, 1) above
// it. Links are checked from both ends: (0, 0) names (0, 1) as top right, and (0, 1) names (0, 0)
// as bottom left.
TEST_F(ForestGraphTest, TwoByTwoBlockLinksTheHexNeighbours) {
    canopy::ForestView* area = MakeArea();
    AddViews(*area, Block(2, 2));
    const auto graph = area->CreateGraph();

    // Stands for a missing link, so that present and absent neighbours compare as plain cells. It
    // must lie outside the block, or a wrong link could pass as none.
    const Vector2Int none(-99, -99);
    struct Case {
        Vector2Int cell;
        Vector2Int right, bottomRight, bottomLeft, left, topLeft, topRight;
    };
    const Case cases[] = {
        // Even row: the row above starts half a cell to the right.
        {{0, 0}, {1, 0}, none, none, none, none, {0, 1}},
        {{1, 0}, none, none, none, {0, 0}, {0, 1}, {1, 1}},
        // Odd row: shifted right, so the row below lies at x and x + 1.
        {{0, 1}, {1, 1}, {1, 0}, {0, 0}, none, none, none},
        {{1, 1}, none, none, {1, 0}, {0, 1}, none, none},
    };
    const auto cellOrNone = [&](const Tile* tile) { return tile ? CellOf(tile) : none; };
    for (const Case& c : cases) {
        const Tile* tile = graph->GetTile(c.cell);
        ASSERT_NE(tile, nullptr) << c.cell.x << "," << c.cell.y;
        SCOPED_TRACE(testing::Message() << "tile " << c.cell.x << "," << c.cell.y);
        EXPECT_EQ(cellOrNone(tile->Right()), c.right);
        EXPECT_EQ(cellOrNone(tile->BottomRight()), c.bottomRight);
        EXPECT_EQ(cellOrNone(tile->BottomLeft()), c.bottomLeft);
        EXPECT_EQ(cellOrNone(tile->Left()), c.left);
        EXPECT_EQ(cellOrNone(tile->TopLeft()), c.topLeft);
        EXPECT_EQ(cellOrNone(tile->TopRight()), c.topRight);
    }
}

// The list does not go round the hex in a circle, so its order has to be checked in itself. For
// (0, 2) the top left, left and bottom left cells would have x = -1 and do not exist, which leaves
// right (1, 2), bottom right (0, 1) and top right (0, 3).
TEST_F(ForestGraphTest, NeighborsListTopLeftLeftRightBottomRightBottomLeftTopRight) {
    canopy::ForestView* area = MakeArea();
    AddViews(*area, Block(4, 4));
    const auto graph = area->CreateGraph();
    struct Case {
        Vector2Int cell;
        std::vector<Vector2Int> neighbors;
    };
    const Case cases[] = {
        // Odd row, all six present.
        {{1, 1}, {{1, 2}, {0, 1}, {2, 1}, {2, 0}, {1, 0}, {2, 2}}},
        // Even row, all six present.
        {{2, 2}, {{1, 3}, {1, 2}, {3, 2}, {2, 1}, {1, 1}, {2, 3}}},
        // Missing ones are left out, the order kept.
        {{0, 2}, {{1, 2}, {0, 1}, {0, 3}}},
        {{3, 3}, {{2, 3}, {3, 2}}},
        {{0, 0}, {{1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        const Tile* tile = graph->GetTile(c.cell);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(CellsOf(tile->Neighbors()), c.neighbors) << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(ForestGraphTest, NeighboursAreExactlyTheAdjacentHexesOfTheGrid) {
    // With regular hexes every neighbour's centre is one cell away and every
    // other tile further: the graph and the grid agree on the layout, also in
    // negative rows and columns.
    canopy::ForestView* area = MakeArea("area-1", engine::Vector3(3.0f, 1.0f, -2.0f));
    std::vector<Vector2Int> cells;
    // Six rows of five cells, 30 in all. Rows -3 and -1 matter most: in C++ -1 % 2 is -1, so a
    // parity test written as y % 2 == 1 would treat them as even and link the wrong diagonals.
    for (int y = -3; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x) cells.emplace_back(x, y);
    AddViews(*area, cells);
    const auto graph = area->CreateGraph();
    ASSERT_EQ(graph->Tiles().size(), cells.size());
    for (const Tile* tile : graph->Tiles()) {
        const engine::Vector3 centre = area->CellToWorldPosition(CellOf(tile));
        std::vector<Vector2Int> expected;
        for (const Tile* other : graph->Tiles()) {
            if (other == tile) continue;
            const float distance = glm::distance(centre, area->CellToWorldPosition(CellOf(other)));
            // The margin of 0.01 absorbs rounding. In a regular hex grid the next nearest centres
            // are about 1.73 cells away, so no further tile slips in.
            if (distance < 1.01f) expected.push_back(CellOf(other));
        }
        std::vector<Vector2Int> actual = CellsOf(tile->Neighbors());
        // The expected cells come in the graph's tile order and the actual ones in neighbour
        // order, so both are sorted by row and then column before they are compared.
        const auto byCell = [](Vector2Int a, Vector2Int b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
        std::sort(expected.begin(), expected.end(), byCell);
        std::sort(actual.begin(), actual.end(), byCell);
        EXPECT_EQ(actual, expected) << "tile " << CellOf(tile).x << "," << CellOf(tile).y;
    }
}

// Tiles can be numbered row by row as x + y * 3 in this box, which gives some outside cells the
// number of a real tile: (3, 0) gives 3 like (0, 1), (-1, 1) gives 2 like (2, 0), and (5, 0) gives
// 5 like (2, 1). GetTile therefore has to test x and y against the box, not just the number. For
// the far cell, y times the width would not even fit a 32-bit int, so that test must come before
// the multiplication.
TEST_F(ForestGraphTest, GetTileOutsideTheBoxIsNoneEvenWhenItsIndexIsValid) {
    canopy::ForestView* area = MakeArea();
    // A 3 by 2 box with a hole at (1, 1).
    AddViews(*area, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}});
    const auto graph = area->CreateGraph();
    struct Case {
        const char* what;
        Vector2Int cell;
        bool found;
    };
    const Case cases[] = {
        {"inside", {2, 1}, true},
        {"the hole", {1, 1}, false},
        {"right of the box: index of (0, 1)", {3, 0}, false},
        {"left of the box: index of (2, 0)", {-1, 1}, false},
        {"far right: index of (2, 1)", {5, 0}, false},
        {"above the box", {0, 2}, false},
        {"below the box", {0, -1}, false},
        {"far away", {1 << 30, -(1 << 30)}, false},
    };
    for (const Case& c : cases) {
        const Tile* tile = graph->GetTile(c.cell);
        EXPECT_EQ(tile != nullptr, c.found) << c.what;
        if (tile) {
            EXPECT_EQ(CellOf(tile), c.cell) << c.what;
        }
    }
}

TEST_F(ForestGraphTest, BoxAndTilesFollowTheViewsRowByRowFromTheBottom) {
    engine::MemoryLogSink sink;
    canopy::ForestView* area = MakeArea();
    AddViews(*area, {{-2, 2}, {3, 0}, {-3, 1}, {-1, 1}});
    const auto graph = area->CreateGraph();
    // The box is the smallest that holds the views: x from -3 to 3 is 7 wide, y from 0 to 2 is 3
    // high. TileCount is the number of cells in the box, 7 * 3 = 21, while Tiles holds only the 4
    // that exist.
    EXPECT_EQ(graph->Bounds().position, engine::Vector3Int(-3, 0, 0));
    EXPECT_EQ(graph->Bounds().size, engine::Vector3Int(7, 3, 1));
    EXPECT_EQ(graph->TileCount(), 21);
    // The order is by row and then by column, whatever order the views were added in.
    EXPECT_EQ(CellsOf(graph->Tiles()), (std::vector<Vector2Int>{{3, 0}, {-3, 1}, {-1, 1}, {-2, 2}}));
    // Means -0.75 and 1: truncated towards zero.
    EXPECT_EQ(graph->CenterPosition(), Vector2Int(0, 1));
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u);
}

TEST_F(ForestGraphTest, OnlyActiveEntityViewsMakeTiles) {
    canopy::ForestView* area = MakeArea();
    AddView(*area, {0, 0});
    AddView(*area, {1, 0})->GetSceneObject().SetActive(false);
    // Two views on one cell make one tile.
    AddView(*area, {2, 0});
    AddView(*area, {2, 0});
    // A child without an entity view makes none.
    engine::SceneObject::Create("Decoration", &area->GetSceneObject())
        ->SetWorldPosition(area->CellToWorldPosition({4, 0}));
    // Views under an inactive parent make none either.
    engine::SceneObject* hidden = engine::SceneObject::Create("Hidden", &area->GetSceneObject());
    // The child is not switched off itself, only its parent is, so the activity of the whole chain
    // above a view has to count.
    hidden->SetActive(false);
    engine::SceneObject::Create("Child", hidden)
        ->AddComponent<canopy::GridEntityView>()
        ->GetSceneObject()
        .SetWorldPosition(area->CellToWorldPosition({0, 1}));

    const auto graph = area->CreateGraph();
    EXPECT_EQ(CellsOf(graph->Tiles()), (std::vector<Vector2Int>{{0, 0}, {2, 0}}));
    // The box spans x from 0 to 2, including the empty cell of the inactive view. The decoration
    // at x = 4 does not widen it, or the count would be 5.
    EXPECT_EQ(graph->TileCount(), 3);
}

// A tile left from earlier has to go before the new ones are set. If (7, 7) stayed, the tilemap's
// bounds would also reach beyond those of the graph.
TEST_F(ForestGraphTest, BuildingRefillsTheViewsTilemap) {
    canopy::ForestView* area = MakeArea();
    area->Tilemap().SetTile({7, 7, 0}, "Stale");
    AddViews(*area, {{0, 0}, {1, 1}});
    const auto graph = area->CreateGraph();
    const engine::Tilemap& tilemap = area->Tilemap();
    EXPECT_FALSE(tilemap.HasTile({7, 7, 0}));
    EXPECT_EQ(tilemap.TileCount(), 2u);
    EXPECT_EQ(tilemap.GetTile({1, 1, 0}), "HexagonTileDefault");
    EXPECT_EQ(tilemap.CellBounds(), graph->Bounds());
}

TEST_F(ForestGraphTest, CellsAreTakenRelativeToTheAreaAndItsCellSize) {
    t.AddScene("Area2", {{{"name", "Area"},
                          {"position", {10.0, 0.0, 20.0}},
                          {"components", {{{"$type", "ForestView"}, {"guid", "g"}, {"cellSize", {2.0, 1.5}}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Area2");
    // The load is asynchronous, so a frame has to run before the view can be found. No MakeArea
    // call is made here, which leaves the loaded view as the only one to find.
    t.Frames(1);
    auto* area = t.runtime->FindObjectOfType<canopy::ForestView>();
    ASSERT_NE(area, nullptr);
    // Placed in world coordinates: the odd row 1 is shifted by half of 2.
    for (const engine::Vector3 world : {engine::Vector3(10.0f, 0.0f, 20.0f), engine::Vector3(13.0f, 5.0f, 21.5f),
                                        engine::Vector3(9.1f, 0.0f, 18.4f)}) {
        // Relative to the area at (10, 0, 20), the second point is 3 along x and 1.5 along z: row
        // 1, and (3 - 1) / 2 = 1 gives cell (1, 1); its height of 5 plays no part. The third is at
        // -0.9 and -1.6: row -1 is odd and shifted too, and (-0.9 - 1) / 2 = -0.95 rounds to -1,
        // so a point off the centre still gets its cell.
        engine::SceneObject::Create("View", &area->GetSceneObject())
            ->AddComponent<canopy::GridEntityView>()
            ->GetSceneObject()
            .SetWorldPosition(world);
    }
    const auto graph = area->CreateGraph();
    EXPECT_EQ(CellsOf(graph->Tiles()), (std::vector<Vector2Int>{{-1, -1}, {0, 0}, {1, 1}}));
}

// The direction is simply added to the cell and is not one of the six hex sides. From (1, 1), the
// direction (-1, 1) gives (0, 2), which is no hex neighbour of an odd row's tile; zero gives the
// tile itself, and (2, 0) leads to (3, 1) outside the block.
TEST_F(ForestGraphTest, FindNeighborLooksUpTheCellInTheDirection) {
    canopy::ForestView* area = MakeArea();
    AddViews(*area, Block(3, 3));
    const auto graph = area->CreateGraph();
    const Tile& centre = *graph->GetTile({1, 1});
    EXPECT_EQ(graph->FindNeighbor(centre, {1, 0}), graph->GetTile({2, 1}));
    EXPECT_EQ(graph->FindNeighbor(centre, {-1, 1}), graph->GetTile({0, 2}));
    EXPECT_EQ(graph->FindNeighbor(centre, {0, 0}), &centre);
    EXPECT_EQ(graph->FindNeighbor(centre, {2, 0}), nullptr);
}

TEST_F(ForestGraphTest, AnAreaWithoutViewsHasNoTiles) {
    canopy::ForestView* area = MakeArea();
    const auto graph = area->CreateGraph();
    EXPECT_TRUE(graph->Tiles().empty());
    EXPECT_EQ(graph->TileCount(), 0);
    EXPECT_EQ(graph->GetTile({0, 0}), nullptr);
    // With no tiles there is no mean to take, so the centre falls back to (0, 0) instead of
    // dividing by zero.
    EXPECT_EQ(graph->CenterPosition(), Vector2Int(0, 0));
}

// Tree and obstacle flags start out false, which is what makes a new tile accessible; it has no
// neighbours until SetNeighbors is called.
TEST(TileTest, StartsDryWithFoliageAndAccessible) {
    const Tile tile(engine::Vector2(3.0f, -2.0f));
    EXPECT_EQ(tile.Position(), engine::Vector2(3.0f, -2.0f));
    EXPECT_FALSE(tile.IsFertile);
    EXPECT_TRUE(tile.ShowFoilage);
    EXPECT_FALSE(tile.HasPlantedTree);
    EXPECT_FALSE(tile.IsOccupied);
    EXPECT_EQ(tile.Quality, 0);
    EXPECT_EQ(tile.MovementMask, canopy::MovementMask::All);
    EXPECT_EQ(tile.MoveCost(), 1);
    EXPECT_TRUE(tile.Neighbors().empty());
}

// The table holds all four combinations of the two flags; either one alone is enough to block the
// tile.
TEST(TileTest, AccessibleUnlessATreeOrAnObstacleStandsOnIt) {
    struct Case {
        bool tree, obstacle, accessible;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false},
                         Case{true, true, false}}) {
        Tile tile(engine::Vector2(0.0f));
        tile.HasPlantedTree = c.tree;
        tile.IsOccupied = c.obstacle;
        EXPECT_EQ(tile.IsAccessable(), c.accessible) << c.tree << c.obstacle;
    }
}

TEST(TileTest, SetNeighborsReplacesTheEarlierOnes) {
    Tile centre(engine::Vector2(1.0f, 1.0f));
    Tile a(engine::Vector2(2.0f, 1.0f)), b(engine::Vector2(1.0f, 2.0f));
    // The first argument is the right neighbour and the fifth the top left one. The list follows
    // the neighbour order, not the argument order, so b comes before a.
    centre.SetNeighbors(&a, nullptr, nullptr, nullptr, &b, nullptr);
    EXPECT_EQ(centre.Neighbors(), (std::vector<canopy::Pathfinder::INode*>{&b, &a}));
    centre.SetNeighbors(nullptr, nullptr, nullptr, nullptr, nullptr, &a);
    // Each call sets all six sides, so b is gone and a appears once, at its new side.
    EXPECT_EQ(centre.Neighbors(), (std::vector<canopy::Pathfinder::INode*>{&a}));
    EXPECT_EQ(centre.TopLeft(), nullptr);
    EXPECT_EQ(centre.TopRight(), &a);
}

}  // namespace
