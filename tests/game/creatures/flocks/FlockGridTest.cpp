// The flock grid: cell keys, which entries a query meets, stamps that never
// shadow another query, and agreement with a brute-force search.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "game/creatures/flocks/FlockCellKey.h"
#include "game/creatures/flocks/FlockGrid.h"

namespace {

using canopy::FlockCellKey;
using canopy::FlockGrid;
using engine::Vector3;

// A minimal grid entry. The grid writes id through SetUniqueID, and -1 marks a point that no grid
// has numbered yet. The position is a plain public field, so a test can move a point without the
// grid hearing of it, which is what the tests on re-binning rely on.
struct Point : canopy::IFlockGridEntry {
    explicit Point(Vector3 at) : at(at) {}
    int UniqueID() const override { return id; }
    void SetUniqueID(int value) override { id = value; }
    Vector3 Position() const override { return at; }
    Vector3 at;
    int id = -1;
};

constexpr float CELL = 5.0f;

// Builds the expected key by hand, x cell in the low 16 bits and z cell in the high 16. The
// arithmetic is unsigned, so a z cell of 32768 or more may reach the top bit without turning the
// key negative.
std::uint32_t Key(std::uint32_t cx, std::uint32_t cz) { return cx | (cz << 16); }

// Runs one grid query and returns what it met. Each entry sits in four cells and may share several
// of them with the query, so a failed insert here means that the grid handed out the same entry
// twice. The visitor returns nothing, which lets the query run to its end.
std::set<const Point*> Collect(FlockGrid<Point>& grid, const canopy::IFlockGridEntry& item) {
    std::set<const Point*> found;
    grid.GetItemsInGrid(item, [&](Point& p) { EXPECT_TRUE(found.insert(&p).second) << "returned twice"; });
    return found;
}

// What the grid should meet: entries whose cell is at most one off the
// query's cell on both axes, in the direction of the block (+x, +z)... and
// the block of each entry spreads toward +x, +z, so they meet when the
// entry's cell lies in [query - 1, query + 1] on both axes.
bool Meets(const Vector3& query, const Vector3& entry) {
    // Floor, not a cast to int, because a cast would round toward zero and merge the cells on both
    // sides of the origin: -0.1 / 5 must give cell -1, not 0.
    const auto cell = [](float v) { return std::floor(v / CELL); };
    return std::abs(cell(query.x) - cell(entry.x)) <= 1 && std::abs(cell(query.z) - cell(entry.z)) <= 1;
}

// The cell index is floor(v / 5) + 32767, which moves the origin to the middle of the 16-bit
// range. So 4.99 stays in 32767, 5 opens 32768, and -5.01 gives floor(-1.002) = -2 and thus 32765.
// An edge belongs to the cell on its positive side.
TEST(FlockCellKeyTest, KeysOfPositions) {
    struct Case {
        Vector3 position;
        std::uint32_t cx, cz;
    };
    const Case cases[] = {
        {{0, 0, 0}, 32767, 32767},         {{4.99f, 0, 0}, 32767, 32767},  {{5, 0, 0}, 32768, 32767},
        {{-0.1f, 0, 0}, 32766, 32767},     {{-5, 0, 0}, 32766, 32767},     {{-5.01f, 0, -0.01f}, 32765, 32766},
        {{0, 100, 12.5f}, 32767, 32769},   {{-163835, 0, 0}, 0, 32767},    {{163665, 0, 0}, 65500, 32767},
        {{0, 0, 163670}, 32767, 65501},
    };
    for (const Case& c : cases) {
        const auto key = FlockCellKey::Of(c.position, CELL);
        ASSERT_TRUE(key.has_value()) << c.position.x << ", " << c.position.z;
        EXPECT_EQ(*key, Key(c.cx, c.cz)) << c.position.x << ", " << c.position.z;
        // The first key of a block is the position's own cell; the three neighbours follow it.
        EXPECT_EQ(FlockCellKey::BlockOf(c.position, CELL)->front(), *key);
    }
    // keys with cz above 32767 stay whole in unsigned arithmetic
    EXPECT_EQ(*FlockCellKey::Of({0, 0, 163670}, CELL) >> 16, 65501u);
}

TEST(FlockCellKeyTest, PositionsOffTheGridHaveNoKey) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The limits follow from the same formula. 163840 / 5 = 32768 gives index 65535, which would
    // fit by itself, but the block also needs index + 1. NaN, the infinities and huge values must
    // be turned away before they are converted to an integer cell.
    const Vector3 rejected[] = {
        {nan, 0, 0}, {0, 0, nan}, {inf, 0, 0}, {-inf, 0, 0}, {0, 0, inf},
        {-163840.1f, 0, 0},  // below cell 0
        {163840, 0, 0},      // cell 65535: its block would leave 16 bits
        {0, 0, 1e30f},       {-1e30f, 0, 0},
    };
    for (const Vector3& p : rejected) EXPECT_FALSE(FlockCellKey::Of(p, CELL).has_value()) << p.x << ", " << p.z;
    // The position is a valid one, so only the cell size of zero can be the cause of the missing
    // key.
    EXPECT_FALSE(FlockCellKey::Of({1, 0, 1}, 0.0f).has_value());
    // y is ignored, whatever it holds
    EXPECT_TRUE(FlockCellKey::Of({1, nan, 1}, CELL).has_value());
}

// The order of a block is own cell, +x, +z, then both. Here x = -0.1 lies in cell 32766 and z = 7
// in 32768. Corner reverses the key into the lowest x and z of the cell: (32766 - 32767) * 5 = -5
// and (32768 - 32767) * 5 = 5, with y set to 0.
TEST(FlockCellKeyTest, BlocksAndCorners) {
    const auto block = *FlockCellKey::BlockOf({-0.1f, 0, 7}, CELL);
    EXPECT_EQ(block[0], Key(32766, 32768));
    EXPECT_EQ(block[1], Key(32767, 32768));
    EXPECT_EQ(block[2], Key(32766, 32769));
    EXPECT_EQ(block[3], Key(32767, 32769));
    EXPECT_EQ(FlockCellKey::Corner(block[0], CELL), Vector3(-5, 0, 5));
    EXPECT_EQ(FlockCellKey::Corner(Key(0, 65534), CELL), Vector3(-163835, 0, 163835));
}

TEST(FlockGridTest, QueriesMeetTheNeighbouringCells) {
    FlockGrid<Point> grid(CELL);
    std::vector<std::unique_ptr<Point>> points;
    // One point in each of 7 x 7 cells. The offset of 1 keeps them clear of the cell edges, so
    // rounding can't move a point into the next cell.
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z) points.push_back(std::make_unique<Point>(Vector3(x * CELL + 1, 0, z * CELL + 1)));
    for (auto& p : points) grid.Add(p.get());
    const Point query({2.5f, 0, -2.5f});  // cell (0, -1)
    const auto found = Collect(grid, query);
    // Cells -1 to 1 on x and -2 to 0 on z, so 3 x 3 of the 49 points.
    EXPECT_EQ(found.size(), 9u);
    for (const auto& p : points) EXPECT_EQ(found.contains(p.get()), Meets(query.at, p->at)) << p->at.x << ", " << p->at.z;
}

// The seed is fixed, so a failure repeats with the same positions. Heights vary as well, which the
// cell search must ignore and the range search must not.
TEST(FlockGridTest, AgreesWithBruteForceOnRandomPositions) {
    engine::Random random(7);
    FlockGrid<Point> grid(CELL);
    std::vector<std::unique_ptr<Point>> points;
    for (int i = 0; i < 400; ++i)
        points.push_back(std::make_unique<Point>(Vector3(random.Range(-40.0f, 40.0f), random.Range(0.0f, 5.0f),
                                                         random.Range(-40.0f, 40.0f))));
    for (auto& p : points) grid.Add(p.get());
    // move half of them and re-bin, twice, so stale slots are in play
    for (int round = 0; round < 2; ++round) {
        // Steps of up to 6 units exceed the cell size of 5, so many points change cell while
        // others stay. The odd points never move and must survive each re-binning untouched.
        for (std::size_t i = 0; i < points.size(); i += 2) points[i]->at += Vector3(random.Range(-6.0f, 6.0f), 0, random.Range(-6.0f, 6.0f));
        grid.Update();
    }
    // and take some out after their moves
    std::set<const Point*> removed;
    // Every third point goes, which mixes points that were moved (even indices) with points that
    // were not.
    for (std::size_t i = 0; i < points.size(); i += 3) {
        grid.Remove(points[i].get());
        removed.insert(points[i].get());
    }
    // Removed points still ask as queries; they are just never expected in an answer.
    for (const auto& item : points) {
        std::set<const Point*> expected;
        for (const auto& other : points)
            if (other != item && !removed.contains(other.get()) && Meets(item->at, other->at)) expected.insert(other.get());
        EXPECT_EQ(Collect(grid, *item), expected);
        // the range query is a subset that the brute force agrees with too
        std::set<const Point*> near;
        // This search starts from a bare position and has no item to leave out, so a point that is
        // still in the grid finds itself at distance 0. That is why the check below has no test
        // for other != item.
        grid.GetItemsInRange(item->at, CELL, [&](Point& p) { near.insert(&p); });
        for (const auto& other : points) {
            // The distance is three-dimensional. A radius of one cell size can't reach beyond the
            // neighbouring cells, so the block search is wide enough for it.
            const bool within = !removed.contains(other.get()) && glm::distance(other->at, item->at) <= CELL;
            EXPECT_EQ(near.contains(other.get()), within);
        }
    }
    // Each remaining entry holds exactly four slots. A higher count would mean that a move or a
    // removal left old slots behind.
    EXPECT_EQ(grid.SlotCount(), (points.size() - removed.size()) * 4);
}

// Ids are unique only within one grid. The first entries of two grids both get id 0, so a third
// grid that recognised a query by the asking item's id alone would take b's query for a repeat of
// a's and skip the neighbour.
TEST(FlockGridTest, StampsOfTwoGridsEntriesWithOneIdNeverShadowEachOther) {
    FlockGrid<Point> first(CELL);
    FlockGrid<Point> second(CELL);
    FlockGrid<Point> third(CELL);
    Point a({1, 0, 1});
    Point b({1.5f, 0, 1});
    first.Add(&a);
    second.Add(&b);
    ASSERT_EQ(a.UniqueID(), b.UniqueID());
    Point neighbour({2, 0, 2});
    third.Add(&neighbour);
    EXPECT_EQ(Collect(third, a).size(), 1u);
    EXPECT_EQ(Collect(third, b).size(), 1u);
    // the same item asking again (same frame) meets it again too
    EXPECT_EQ(Collect(third, a).size(), 1u);
}

TEST(FlockGridTest, NeverReturnsTheItemAndStopsWhenTheVisitorSaysSo) {
    FlockGrid<Point> grid(CELL);
    std::vector<std::unique_ptr<Point>> points;
    // Ten points from x = 1.0 to 1.9, all in one cell, so each of them meets the others.
    for (int i = 0; i < 10; ++i) points.push_back(std::make_unique<Point>(Vector3(1 + i * 0.1f, 0, 1)));
    for (auto& p : points) grid.Add(p.get());
    EXPECT_FALSE(Collect(grid, *points[0]).contains(points[0].get()));
    int visited = 0;
    // A visitor that returns bool ends the query with false: the third call gives 3 < 3, and no
    // fourth may follow.
    grid.GetItemsInGrid(*points[0], [&](Point&) { return ++visited < 3; });
    EXPECT_EQ(visited, 3);
    int accepted = 0;
    // The last argument is a filter that runs before the visitor. It lets through x = 1.5 to 1.9,
    // five points, and 1.45 lies between two steps so that rounding doesn't matter.
    grid.GetItemsInGrid(*points[0], [&](Point&) { ++accepted; }, [&](const Point& p) { return p.at.x > 1.45f; });
    EXPECT_EQ(accepted, 5);
}

TEST(FlockGridTest, AddAndRemoveKeepTheCellsInStep) {
    FlockGrid<Point> grid(CELL);
    Point a({1, 0, 1});
    Point b({2, 0, 1});
    Point c({3, 0, 1});
    grid.Add(&a);
    grid.Add(&b);
    grid.Add(&a);  // already there: keeps its id
    EXPECT_EQ(a.UniqueID(), 0);
    EXPECT_EQ(grid.Count(), 2u);
    grid.Remove(&c);  // absent: nothing
    grid.Remove(&b);
    // c was never added, yet it can still serve as a query; an item needs only a position to ask.
    EXPECT_EQ(Collect(grid, c), std::set<const Point*>{&a});
    grid.Add(&b);
    EXPECT_EQ(b.UniqueID(), 2);  // ids are never reused
    EXPECT_EQ(grid.IDCount(), 3);
    ASSERT_EQ(grid.Count(), 2u);
    // Entries keep the order in which they were added, and the re-added b goes to the end.
    EXPECT_EQ((std::vector<Point*>{grid.EntryAt(0), grid.EntryAt(1)}), (std::vector<Point*>{&a, &b}));
}

// An entry is binned by Add and Update only, whereas the query's cell comes from its position at
// the time of asking. Code that moves entries must call Update before it relies on a search.
TEST(FlockGridTest, AnEntryIsFoundWhereItWasBinnedUntilTheGridUpdates) {
    FlockGrid<Point> grid(CELL);
    Point entry({1, 0, 1});
    grid.Add(&entry);
    entry.at = {40, 0, 40};
    const Point nearOld({2, 0, 2});
    const Point nearNew({41, 0, 41});
    EXPECT_EQ(Collect(grid, nearOld).size(), 1u);
    EXPECT_EQ(Collect(grid, nearNew).size(), 0u);
    grid.Update();
    EXPECT_EQ(Collect(grid, nearOld).size(), 0u);
    EXPECT_EQ(Collect(grid, nearNew).size(), 1u);
}

TEST(FlockGridTest, AnEntryOffTheGridIsFoundByNoQuery) {
    FlockGrid<Point> grid(CELL);
    Point entry({1, 0, 1});
    grid.Add(&entry);
    // With no key the entry can't be put in a cell, but it stays a member of the grid. A later
    // Update with a valid position brings it back without another Add.
    entry.at.x = std::numeric_limits<float>::quiet_NaN();
    grid.Update();
    EXPECT_EQ(Collect(grid, Point({1, 0, 1})).size(), 0u);
    EXPECT_EQ(Collect(grid, entry).size(), 0u);
    entry.at = {1, 0, 1};
    grid.Update();
    EXPECT_EQ(Collect(grid, Point({1, 0, 1})).size(), 1u);
}

TEST(FlockGridTest, ClosestAndRandomItems) {
    FlockGrid<Point> grid(CELL);
    // Seen from x = 1 the distances are 3 for far and 1 for both near and tie. The order of adding
    // matters, since it decides ties and which candidate comes first.
    Point far({4, 0, 1});
    Point near({2, 0, 1});
    Point tie({0, 0, 1});
    grid.Add(&far);
    grid.Add(&near);
    grid.Add(&tie);
    const Point item({1, 0, 1});
    EXPECT_EQ(grid.GetClosestItem(item), &near);  // first of the tie wins
    // The penalty of 5 pushes near behind the others, and tie at distance 1 beats far at 3.
    EXPECT_EQ(grid.GetClosestItem(item.at, nullptr, [&](const Point& p) { return &p == &near ? 5.0f : 0.0f; }), &tie);
    engine::Random random(3);
    EXPECT_EQ(grid.GetRandomItem(item, 10.0f, random), &far);  // no penalty: the first candidate
    // A range of 1.5 drops far, so near becomes the first candidate.
    EXPECT_EQ(grid.GetRandomItem(item, 1.5f, random), &near);
    EXPECT_EQ(grid.GetRandomItem(item, 10.0f, random, nullptr, [&](const Point& p) { return &p == &tie ? 0.0f : 1.0f; }), &tie);
    // No entry is closer than 1, so the result is null, which callers must expect.
    EXPECT_EQ(grid.GetRandomItem(item, 0.5f, random), nullptr);
    EXPECT_EQ(grid.GetClosestItem(Point({100, 0, 100})), nullptr);
}

}  // namespace
