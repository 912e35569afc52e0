/*
 * Checks a forest: how fertility and hidden foliage spread to its tiles, what it answers about
 * trees, jobs and cells, how it keeps its entity list and how it ticks it. The fertility tests
 * work on a 3 by 3 area with a graph, while the model and tick tests use a forest without one.
 * Tile fertility changes only when UpdateFertility runs, either called by the test or set off by a
 * spreading tree that grows. Ticking entities may remove or add others, so the last tests fix
 * which of them are still reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "tests/game/world/AreaFixture.h"

namespace {

using area_testing::AreaFixture;
using area_testing::Block;
using canopy::DestructableEntity;
using canopy::Forest;
using canopy::TreeEntity;
using engine::Vector2Int;

// Trees and obstacles take plain pointers to their types, so the types are members here; a type
// local to a helper would leave them dangling.
class ForestTest : public AreaFixture {
protected:
    ForestTest() {
        spreading.SpreadsFertility = true;
        hiding.HidesFoilages = true;
    }

    // A 3 by 3 area with its forest in the world.
    std::shared_ptr<Forest> MakeBlockForest() {
        canopy::ForestView* area = MakeArea();
        AddViews(*area, Block(3, 3));
        // MakeForest builds the graph from the area's views, so they have to be in place by now.
        // It also installs a new world, which replaces the one from an earlier call.
        return MakeForest(*area);
    }

    // Sets the flag directly after placing the tree and does not go through Grow, so a test
    // decides itself when fertility is updated.
    std::shared_ptr<TreeEntity> Tree(Forest& forest, const canopy::TreeType& type, Vector2Int cell, bool grown) {
        auto tree = Place(forest, std::make_shared<TreeEntity>(&type, cell));
        tree->IsFullyGrown = grown;
        return tree;
    }

    // Placing initializes the entity, and that marks the tile as occupied.
    std::shared_ptr<DestructableEntity> Obstacle(Forest& forest, Vector2Int cell) {
        return Place(forest, std::make_shared<DestructableEntity>(&rock, cell));
    }

    // Cells come in the order of the graph's tiles: row by row from the bottom, left to right.
    static std::vector<Vector2Int> FertileCells(const Forest& forest) {
        std::vector<Vector2Int> cells;
        for (const canopy::Tile* tile : forest.Graph->Tiles())
            if (tile->IsFertile)
                cells.emplace_back(static_cast<int>(tile->Position().x), static_cast<int>(tile->Position().y));
        return cells;
    }

    canopy::TreeType spreading;
    canopy::TreeType hiding;
    canopy::TreeType plain;
    canopy::DestructableType rock;
};

// The tree stands in a corner, yet distance plays no part: all 9 tiles but the one under the
// obstacle turn fertile, which gives 8.
TEST_F(ForestTest, OneGrownSpreadingTreeMakesEveryTileWithoutAnObstacleFertile) {
    auto forest = MakeBlockForest();
    Tree(*forest, spreading, {0, 0}, true);
    auto obstacle = Obstacle(*forest, {2, 2});
    int updates = 0;
    // Attached after everything is placed, so it counts only what follows. The total of 2 at the
    // end shows that disposing the obstacle sets off no update of its own.
    forest->FertilityUpdateSignal.AddListener([&] { ++updates; });

    forest->UpdateFertility();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(forest->CountFertileTiles(false), 8);
    EXPECT_TRUE(TileAt(*forest, {0, 0}).IsFertile) << "the tree's own tile";
    EXPECT_FALSE(TileAt(*forest, {2, 2}).IsFertile) << "under the obstacle";

    // Clearing the obstacle frees its tile, which turns fertile only with the
    // next update.
    obstacle->Dispose();
    EXPECT_FALSE(TileAt(*forest, {2, 2}).IsOccupied);
    EXPECT_FALSE(TileAt(*forest, {2, 2}).IsFertile);
    forest->UpdateFertility();
    EXPECT_TRUE(TileAt(*forest, {2, 2}).IsFertile);
    EXPECT_EQ(forest->CountFertileTiles(false), 9);
    EXPECT_EQ(updates, 2);
}

// An update only ever adds fertility here, and it needs a tree that is both grown and of a
// spreading type. The signal is sent even when no tile changed, so listeners cannot take it as
// proof of a change.
TEST_F(ForestTest, WithoutAGrownSpreadingTreeFertilityStaysAsItIs) {
    struct Case {
        const char* what;
        bool spreads;
        bool grown;
    };
    const Case cases[] = {
        {"a growing spreading tree", true, false},
        {"a grown tree that does not spread", false, true},
    };
    for (const Case& c : cases) {
        auto forest = MakeBlockForest();
        Tree(*forest, c.spreads ? spreading : plain, {1, 1}, c.grown);
        // Set by an earlier update: not taken back.
        TileAt(*forest, {0, 0}).IsFertile = true;
        int updates = 0;
        forest->FertilityUpdateSignal.AddListener([&] { ++updates; });
        forest->UpdateFertility();
        EXPECT_EQ(FertileCells(*forest), (std::vector<Vector2Int>{{0, 0}})) << c.what;
        EXPECT_EQ(updates, 1) << c.what;
    }
}

// Each tree lacks a different condition: the second is of a hiding type but still growing, the
// third is grown but of a plain type. Unlike fertility, the effect stays on the tree's own tile.
TEST_F(ForestTest, GrownFoliageHidingTreesHideTheFoliageOfTheirTile) {
    auto forest = MakeBlockForest();
    Tree(*forest, hiding, {0, 1}, true);
    Tree(*forest, hiding, {1, 1}, false);
    Tree(*forest, plain, {2, 1}, true);
    forest->UpdateFertility();
    EXPECT_FALSE(TileAt(*forest, {0, 1}).ShowFoilage);
    EXPECT_TRUE(TileAt(*forest, {1, 1}).ShowFoilage);
    EXPECT_TRUE(TileAt(*forest, {2, 1}).ShowFoilage);
    // Hiding foliage alone makes nothing fertile.
    EXPECT_EQ(forest->CountFertileTiles(false), 0);
}

// Grow has to mark the tree as grown before it starts the update. The other way round the update
// would find no grown spreading tree and the count would stay 0.
TEST_F(ForestTest, GrowingASpreadingTreeUpdatesTheAreaAtOnce) {
    auto forest = MakeBlockForest();
    auto tree = Tree(*forest, spreading, {1, 1}, false);
    int updates = 0;
    forest->FertilityUpdateSignal.AddListener([&] { ++updates; });
    tree->Grow();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(forest->CountFertileTiles(false), 9);
}

TEST_F(ForestTest, CountFertileTilesCanLeaveOutTilesWithATreeOrAnObstacle) {
    auto forest = MakeBlockForest();
    Tree(*forest, spreading, {0, 0}, true);
    // A tree that is still growing takes up its tile just like a grown one.
    Tree(*forest, plain, {1, 0}, false);
    // A hole occupies nothing: its tile is an empty spot.
    auto holeType = std::make_shared<canopy::HoleEntityType>();
    Place(*forest, std::make_shared<canopy::HoleEntity>(holeType.get(), Vector2Int(2, 0)));
    forest->UpdateFertility();
    // An obstacle placed on fertile ground keeps the tile fertile until the
    // next update, yet it is no empty spot.
    Obstacle(*forest, {1, 1});
    ASSERT_TRUE(TileAt(*forest, {1, 1}).IsFertile);

    EXPECT_EQ(forest->CountFertileTiles(false), 9);
    // Of the 9 fertile tiles, (0, 0) and (1, 0) hold trees and (1, 1) an obstacle, which leaves 6.
    // The tile with the hole is among them.
    EXPECT_EQ(forest->CountFertileTiles(true), 6);
}

// A forest can exist before it is given a graph. Its queries then answer zero or false, and
// UpdateFertility still sends its signal once although there are no tiles to change.
TEST_F(ForestTest, CountFertileTilesWithoutAGraphIsZero) {
    Forest forest("g");
    EXPECT_EQ(forest.CountFertileTiles(false), 0);
    EXPECT_EQ(forest.CountFertileTiles(true), 0);
    EXPECT_FALSE(forest.ContainsCellPosition({0, 0}));
    int updates = 0;
    forest.FertilityUpdateSignal.AddListener([&] { ++updates; });
    forest.UpdateFertility();
    EXPECT_EQ(updates, 1);
}

TEST_F(ForestTest, HasTreeAndTheTreeWithAJob) {
    auto forest = MakeBlockForest();
    canopy::JobType grow, fruit;
    auto first = Tree(*forest, plain, {0, 0}, false);
    auto second = Tree(*forest, spreading, {1, 0}, false);
    auto third = Tree(*forest, spreading, {2, 0}, false);
    // An entity that is no tree sits in the same list, so the search for trees has to pass over
    // it.
    Obstacle(*forest, {0, 1});
    second->CurrentJob = std::make_shared<canopy::Job>(&grow);
    third->CurrentJob = std::make_shared<canopy::Job>(&grow);
    first->CurrentJob = std::make_shared<canopy::Job>(&fruit);

    EXPECT_TRUE(forest->HasTree(&plain));
    EXPECT_TRUE(forest->HasTree(&spreading));
    EXPECT_FALSE(forest->HasTree(&hiding));
    // Both second and third run this job; the one added to the forest first is returned. The other
    // job belongs to a tree added earlier, so the job type must really be compared.
    EXPECT_EQ(forest->GetTreeEntityWithJob(&grow), second);
    EXPECT_EQ(forest->GetTreeEntityWithJob(&fruit), first);
    canopy::JobType other;
    EXPECT_EQ(forest->GetTreeEntityWithJob(&other), nullptr);
}

TEST_F(ForestTest, ContainsCellPositionAsksTheGraph) {
    auto forest = MakeBlockForest();
    EXPECT_TRUE(forest->ContainsCellPosition({2, 2}));
    // In a box 3 wide, x = 3 must not run on into the next row, where it would meet the tile at
    // (0, 1).
    EXPECT_FALSE(forest->ContainsCellPosition({3, 0}));
    EXPECT_FALSE(forest->ContainsCellPosition({-1, 0}));
}

TEST(ForestModelTest, AddAndRemoveEntitiesKeepInsertionOrder) {
    Forest forest("guid-1");
    EXPECT_EQ(forest.Guid, "guid-1");
    EXPECT_TRUE(forest.Entities().empty());
    auto a = std::make_shared<canopy::GridEntity>(nullptr, Vector2Int(0, 0));
    auto b = std::make_shared<canopy::GridEntity>(nullptr, Vector2Int(1, 0));
    forest.AddEntity(a);
    forest.AddEntity(b);
    // Adding does not check for duplicates, so the list is now a, b, a. Removing a takes out only
    // the first entry, which leaves b, a.
    forest.AddEntity(a);
    forest.RemoveEntity(a.get());
    ASSERT_EQ(forest.Entities().size(), 2u);
    EXPECT_EQ(forest.Entities()[0], b);
    EXPECT_EQ(forest.Entities()[1], a);
    // Removing null, or an entity that was never added, leaves the list as it is.
    forest.RemoveEntity(nullptr);
    canopy::GridEntity stranger;
    forest.RemoveEntity(&stranger);
    EXPECT_EQ(forest.Entities().size(), 2u);
}

TEST(ForestModelTest, SetGreenStateAnnouncesEveryCall) {
    Forest forest("g");
    std::vector<bool> heard;
    // The listener reads the state back from the forest, so the new value must be set before the
    // signal goes out. The first call sets false on a forest that is already not green and is
    // heard all the same.
    forest.GreenStateChangedSignal.AddListener([&] { heard.push_back(forest.IsGreen()); });
    EXPECT_FALSE(forest.IsGreen());
    forest.SetGreenState(false);
    forest.SetGreenState(true);
    forest.SetGreenState(true);
    forest.SetGreenState(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true, true, false}));
}

// Records its calls; may dispose itself or another entity while ticking.
struct Ticker : canopy::GridEntity {
    // Tickers of one test share the log by reference, so their entries appear in the order of the
    // calls.
    Ticker(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Tick(float elapsed) override {
        // Logged before anything is disposed, so a ticker that removes itself still shows its
        // tick. The elapsed time is cut to a whole number.
        log.push_back(name + ".Tick(" + std::to_string(static_cast<int>(elapsed)) + ")");
        if (disposeOnTick) disposeOnTick->Dispose();
        if (addOnTick) {
            forestToGrow->AddEntity(addOnTick);
            // Cleared after use, so the entity is added once and not again on the next pass.
            addOnTick = nullptr;
        }
    }
    void ProcessRain(int rain) override { log.push_back(name + ".Rain(" + std::to_string(rain) + ")"); }

    std::vector<std::string>& log;
    std::string name;
    // Not owned: the target has to be kept alive by the test or the forest. It may be the ticker
    // itself.
    canopy::GridEntity* disposeOnTick = nullptr;
    std::shared_ptr<canopy::GridEntity> addOnTick;
    // Has to be set together with addOnTick, since Tick uses it without a check.
    canopy::Forest* forestToGrow = nullptr;
};

class ForestTickTest : public ::testing::Test {
protected:
    ForestTickTest() : forest(std::make_shared<Forest>("g")) {
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "", std::vector<std::shared_ptr<Forest>>{forest}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
    }

    // Only adds the ticker and does not initialize it, as there is no graph and so no tile to
    // mark.
    std::shared_ptr<Ticker> Add(const std::string& name) {
        auto ticker = std::make_shared<Ticker>(log, name);
        forest->AddEntity(ticker);
        return ticker;
    }

    testing_support::GameTestRuntime t;
    std::vector<std::string> log;
    std::shared_ptr<Forest> forest;
};

// Tick and rain come in pairs: an entity gets both before the next one is reached.
TEST_F(ForestTickTest, TicksFromTheLastEntityToTheFirstEachWithItsRain) {
    Add("a");
    Add("b");
    Add("c");
    forest->Tick(4.0f, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Tick(4)", "c.Rain(2)", "b.Tick(4)", "b.Rain(2)", "a.Tick(4)",
                                             "a.Rain(2)"}));
}

// c leaves during its own tick and so gets no rain. b then removes a, gets its own rain, and a is
// never ticked. With a gone b moves to index 0, so a plain countdown over the indices would reach
// b a second time; the log shows it just once.
TEST_F(ForestTickTest, AnEntityDisposedDuringThePassIsNotTickedFurther) {
    auto a = Add("a");
    auto b = Add("b");
    auto c = Add("c");
    // c's tick disposes itself, b's tick disposes a, which has not ticked yet.
    c->disposeOnTick = c.get();
    b->disposeOnTick = a.get();
    forest->Tick(1.0f, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Tick(1)", "b.Tick(1)", "b.Rain(0)"}));
    ASSERT_EQ(forest->Entities().size(), 1u);
    EXPECT_EQ(forest->Entities()[0], b);
}

// The new entity is appended behind a, and the pass runs towards the front, so it is not met until
// the next pass. There it comes first, being last in the list.
TEST_F(ForestTickTest, AnEntityAddedDuringThePassTicksFromTheNextPass) {
    auto a = Add("a");
    a->addOnTick = std::make_shared<Ticker>(log, "new");
    a->forestToGrow = forest.get();
    forest->Tick(1.0f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Tick(1)", "a.Rain(1)"}));
    log.clear();
    forest->Tick(1.0f, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"new.Tick(1)", "new.Rain(1)", "a.Tick(1)", "a.Rain(1)"}));
}

}  // namespace
