/*
 * Checks the conversions between hex cells and world positions. A cell's x is its column and its y
 * is its row, which runs along world z; world height has no say in which cell is picked.
 * `CellToWorld` is pinned first by centres worked out by hand, and `WorldToCell` is then judged
 * against it by round trips and by brute force. When several tests fail together, look at the
 * centres first, since the others build on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/grid/HexGrid.h"

namespace {

using engine::HexGrid;
using engine::Vector2;
using engine::Vector3;
using engine::Vector3Int;

// Leaves out y, so a point high above a cell is as near to its centre as one on the ground.
float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The brute-force answer: the distance to the nearest centre among a
// generous block of cells around the given one.
float NearestCentreDistance(const HexGrid& grid, const Vector3& world, const Vector3Int& around) {
    float best = INFINITY;
    // Rows reach further than columns because flat cells crowd them together: with cells of 5 by
    // 0.5, half a cell sideways is 2.5, as far as five rows.
    for (int y = around.y - 8; y <= around.y + 8; ++y)
        for (int x = around.x - 4; x <= around.x + 4; ++x)
            best = std::min(best, FlatDistance(grid.CellToWorld({x, y, 0}), world));
    return best;
}

TEST(HexGridTest, CellCentresShiftOddRowsHalfACellRight) {
    const HexGrid grid(Vector2(2.0f, 1.5f), Vector3(10.0f, 3.0f, -4.0f));
    struct Case {
        Vector3Int cell;
        Vector3 centre;
    };
    // Worked example for cell (-2, -3): the row is odd, so x is 10 + (-2 + 0.5) * 2 = 7, and z is
    // -4 - 3 * 1.5 = -8.5. The height is the origin's 3 throughout. In C++ `-3 % 2` is -1, so a
    // parity test against 1 would miss such rows.
    const Case cases[] = {
        {{0, 0, 0}, {10.0f, 3.0f, -4.0f}},
        {{1, 0, 0}, {12.0f, 3.0f, -4.0f}},
        {{0, 1, 0}, {11.0f, 3.0f, -2.5f}},
        {{-1, 1, 0}, {9.0f, 3.0f, -2.5f}},
        {{0, 2, 0}, {10.0f, 3.0f, -1.0f}},
        // Negative odd rows are odd too.
        {{0, -1, 0}, {11.0f, 3.0f, -5.5f}},
        {{-2, -3, 0}, {7.0f, 3.0f, -8.5f}},
        {{3, -2, 0}, {16.0f, 3.0f, -7.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 centre = grid.CellToWorld(c.cell);
        EXPECT_FLOAT_EQ(centre.x, c.centre.x) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(centre.y, c.centre.y) << c.cell.x << "," << c.cell.y;
        EXPECT_FLOAT_EQ(centre.z, c.centre.z) << c.cell.x << "," << c.cell.y;
    }
}

TEST(HexGridTest, DefaultsToUnitHexesAtTheOrigin) {
    const HexGrid grid;
    EXPECT_FLOAT_EQ(grid.cellSize.x, 1.0f);
    EXPECT_FLOAT_EQ(grid.cellSize.y, 0.866f);
    EXPECT_EQ(grid.CellToWorld({0, 0, 0}), Vector3(0.0f));
    EXPECT_EQ(grid.CellToLocal({1, 1, 0}), Vector3(1.5f, 0.0f, 0.866f));
}

TEST(HexGridTest, WorldToCellInvertsEveryCellCentre) {
    const std::vector<HexGrid> grids = {
        HexGrid(),
        HexGrid(Vector2(2.0f, 1.5f), Vector3(10.0f, 3.0f, -4.0f)),
        HexGrid(Vector2(0.3f, 0.26f), Vector3(-123.4f, 0.0f, 56.7f)),
        // Wide, flat cells.
        HexGrid(Vector2(5.0f, 0.5f), Vector3(0.0f)),
    };
    for (const HexGrid& grid : grids)
        for (int y = -9; y <= 9; ++y)
            for (int x = -9; x <= 9; ++x) {
                const Vector3Int cell(x, y, 0);
                // The result is compared as whole cells, so a rounding slip that lands in a
                // neighbour fails even when the origin is far from zero.
                EXPECT_EQ(grid.WorldToCell(grid.CellToWorld(cell)), cell)
                    << x << "," << y << " size " << grid.cellSize.x << "x" << grid.cellSize.y;
            }
}

TEST(HexGridTest, WorldToCellPicksTheNearestCentre) {
    const std::vector<HexGrid> grids = {
        HexGrid(),
        HexGrid(Vector2(2.0f, 1.5f), Vector3(10.0f, 3.0f, -4.0f)),
        HexGrid(Vector2(5.0f, 0.5f), Vector3(0.0f)),
    };
    for (const HexGrid& grid : grids) {
        // A fine sweep across several rows and columns, negative ones
        // included. On a tie either centre will do.
        for (int i = -60; i <= 60; ++i)
            for (int j = -60; j <= 60; ++j) {
                // The odd factors keep the samples off a regular pattern of centres and edges. At
                // 60 steps they reach about 5.6 columns and 5.2 rows from the origin on each side.
                const Vector3 world = grid.origin + Vector3(i * grid.cellSize.x * 0.0931f, 7.0f,
                                                            j * grid.cellSize.y * 0.0873f);
                const Vector3Int cell = grid.WorldToCell(world);
                // Distances are compared instead of cells, so either side of a tie passes; the
                // tolerance absorbs float rounding.
                EXPECT_NEAR(FlatDistance(grid.CellToWorld(cell), world), NearestCentreDistance(grid, world, cell), 1e-4f)
                    << world.x << "," << world.z << " size " << grid.cellSize.x << "x" << grid.cellSize.y;
            }
    }
}

TEST(HexGridTest, WorldToCellNearCellEdges) {
    const HexGrid grid;  // 1 by 0.866, at the origin
    struct Case {
        const char* what;
        Vector3 world;
        Vector3Int cell;
    };
    // In the fourth case the point (0.45, 0.2) is about 0.49 from cell (0, 0), 0.59 from (1, 0)
    // and 0.67 from the odd centre at (0.5, 0.866), so the left cell wins.
    const Case cases[] = {
        {"just left of the half-way line in an even row", {0.49f, 0.0f, 0.0f}, {0, 0, 0}},
        {"just right of it", {0.51f, 0.0f, 0.0f}, {1, 0, 0}},
        {"below an odd row's centre, near its even neighbours", {0.5f, 0.0f, 0.6f}, {0, 1, 0}},
        {"between two even cells under an odd one, nearer the left", {0.45f, 0.0f, 0.2f}, {0, 0, 0}},
        {"left of an odd row's first cell", {-0.01f, 0.0f, 0.866f}, {-1, 1, 0}},
        {"a negative odd row", {0.5f, 0.0f, -0.866f}, {0, -1, 0}},
        {"the height does not matter", {2.0f, 500.0f, 1.732f}, {2, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.WorldToCell(c.world), c.cell) << c.what;
    }
}

TEST(HexGridTest, DegenerateSizesAndFarPositionsStayInRange) {
    // A width of zero cannot be divided by, so the column is expected to fall back to 0 while the
    // row is still found from z.
    HexGrid flat(Vector2(0.0f, 1.0f), Vector3(0.0f));
    EXPECT_EQ(flat.WorldToCell(Vector3(25.0f, 0.0f, 3.0f)).x, 0);
    EXPECT_EQ(flat.WorldToCell(Vector3(25.0f, 0.0f, 3.0f)).y, 3);

    const HexGrid grid;
    // 1e30 is far beyond an int, and converting such a float directly is undefined in C++. Which
    // column and row come back is left open here; the layer must stay 0.
    const Vector3Int far = grid.WorldToCell(Vector3(1e30f, 0.0f, -1e30f));
    EXPECT_EQ(far.z, 0);
    const Vector3Int broken = grid.WorldToCell(Vector3(NAN, 0.0f, NAN));
    EXPECT_EQ(broken.z, 0);
}

}  // namespace
