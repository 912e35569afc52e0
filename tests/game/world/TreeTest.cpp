/*
 * Checks how trees collect and pay out water, use up their harvests, announce growth and
 * retirement, and mark the tile they stand on. The tests build trees from JSON types and place
 * them in a three-by-three world, grown unless a test asks otherwise. They then call the tree's
 * methods directly and read back its counters, its signals and the world's inventory.
 */
#include <gtest/gtest.h>

#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/Job.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

class TreeTest : public ::testing::Test {
protected:
    void SetUp() override { t.MakeWorld(3, 3); }

    // The counter is raised while the guid is built, so the name and the cell see the new value:
    // the first tree is T1 at (1, 0), the third T3 at (0, 1). Nine trees get nine different cells
    // of the world; a tenth in one test would land on the first one's cell.
    std::shared_ptr<TreeEntity> Tree(nlohmann::json fields, bool grown = true) {
        fields["$type"] = "TreeType";
        fields["guid"] = "ffffffff-0000-4000-8000-0000000000" + std::to_string(10 + counter++);
        auto* type = t.Asset<TreeType>("Entities/Trees/T" + std::to_string(counter), fields);
        auto tree = std::dynamic_pointer_cast<TreeEntity>(type->CreateEntity({counter % 3, counter / 3 % 3}, ""));
        t.Place(tree);
        if (grown) tree->Grow();
        return tree;
    }

    WorldFixture t;
    int counter = 0;
};

TEST_F(TreeTest, RainFillsWaterUpToItsLimits) {
    struct Case {
        int waterMax, maxHarvests, harvestsLeft, rains, expected;
    };
    // Two rains bring 10 water and five stop at the WaterMax of 20. In the third row the same two
    // rains stop at 8, because only 8 harvests are left. A MaxHarvests of 0 sets no such limit.
    const Case cases[] = {{20, 0, 0, 2, 10}, {20, 0, 0, 5, 20}, {20, 12, 8, 2, 8}, {20, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        auto tree = Tree({{"WaterMax", c.waterMax}, {"MaxHarvests", c.maxHarvests}});
        if (c.maxHarvests > 0) tree->HarvestsLeft = c.harvestsLeft;
        tree->ProcessRain(c.rains);
        EXPECT_EQ(tree->Water, c.expected) << c.waterMax << "/" << c.maxHarvests << " after " << c.rains;
    }
    auto growing = Tree({{"WaterMax", 20}}, false);
    growing->ProcessRain(3);
    EXPECT_EQ(growing->Water, 0) << "a growing tree collects nothing";
    auto* busyJob = t.Asset<JobType>("Jobs/Busy", {{"$type", "JobType"}, {"guid", "ffffffff-0000-4000-8000-000000000001"}, {"duration", 5}});
    auto busy = Tree({{"WaterMax", 20}});
    busy->AssignJob(busyJob->CreateJob(busy.get(), nullptr));
    busy->ProcessRain(3);
    EXPECT_EQ(busy->Water, 0) << "a tree with a job collects nothing";
}

TEST_F(TreeTest, HarvestingPaysWhatFitsAndUsesAllStoredWater) {
    auto tree = Tree({{"WaterMax", 40}, {"MaxHarvests", 30}});
    tree->Water = 15;
    tree->HarvestWater();  // the water pool holds 10
    EXPECT_EQ(t.world->Inventory.GetAmount(t.Find<ItemType>(WorldFixture::WATER)), 10);
    EXPECT_EQ(tree->Water, 0);
    // The whole 15 is charged against the 30 harvests, although only 10 reached the pool.
    EXPECT_EQ(tree->HarvestsLeft, 15);
}

TEST_F(TreeTest, FruitHarvestsCanGoBelowZeroAndSignalRetirement) {
    auto tree = Tree({{"MaxHarvests", 6}});
    auto* fruit = t.Asset<GrowFruitJobType>("Jobs/Fruit", {{"$type", "GrowFruitJobType"}, {"guid", "ffffffff-0000-4000-8000-000000000002"}, {"Quantity", 3}});
    tree->HarvestsLeft = 2;
    int ready = 0;
    tree->ReadyForRetirementSignal.AddListener([&] { ++ready; });
    tree->OnJobCompleted(fruit);
    // One job takes its full quantity, 2 - 3 = -1, and is not held at zero, so the retirement
    // check has to accept negative counts too.
    EXPECT_EQ(tree->HarvestsLeft, -1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(tree->IsReadyForRetirement());
    EXPECT_EQ(tree->AvailableJob(), nullptr);
}

TEST_F(TreeTest, UnlimitedTreesSignalOnGrowthYetNeverRetire) {
    // The tree starts ungrown so that the listeners are in place before the first Grow, which is
    // what signals.
    auto tree = Tree({{"MaxHarvests", 0}}, false);
    EXPECT_EQ(tree->HarvestsLeft, 0);
    int ready = 0, grown = 0;
    tree->ReadyForRetirementSignal.AddListener([&] { ++ready; });
    tree->FullyGrownSignal.AddListener([&] { ++grown; });
    tree->Grow();
    tree->Grow();
    EXPECT_EQ(grown, 1) << "a second Grow does nothing";
    // Growth announces retirement even without a harvest limit, while IsReadyForRetirement still
    // says no. Listeners therefore cannot take the signal alone as proof.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(t.analytics->events.back(), "treeReadyForRetirement");
    EXPECT_FALSE(tree->IsReadyForRetirement());
    EXPECT_FALSE(tree->CanBeWatered()) << "no fruit job";
}

TEST_F(TreeTest, TreesMarkTheirTileWhileTheyStand) {
    auto tree = Tree({});
    // The tile is fetched while the tree still stands, because the disposed tree no longer has a
    // forest to look it up through.
    Tile* tile = t.forest->Graph->GetTile(tree->CellPosition);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->HasPlantedTree);
    tree->Dispose();
    EXPECT_FALSE(tile->HasPlantedTree);
    EXPECT_EQ(tree->Forest(), nullptr);
}

}  // namespace
