// Where the resource finder points for an item: the fullest water tree, a
// tree growing the fruit, a young tree, a hole to plant the right tree in,
// or the fail line; trees in the fog or ready to retire never count.

#include <gtest/gtest.h>

#include <set>

#include "game/economy/ItemType.h"
#include "game/states/ItemProducerSearch.h"
#include "game/world/Forest.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Job.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

// Sets up a six by six world with a banana tree type, linked by guid to its growing job and fruit
// job, and a water tree type that holds up to 40. Tests place trees, give them jobs and ask the
// search where it would point.
class ItemProducerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.content_.Write("Texts/Languages.json", nlohmann::json::array({{{"name", "English"}, {"code", "en"}}}));
        t.content_.Write("Texts/English.json", {{"Trees/Banana", "banana tree"},
                                                {"ResourceFinder/PlantTreeFirst", "Plant a {tree} first"}});
        t.MakeWorld(6, 6);
        banana = t.Asset<ItemType>("Items/Banana", {{"$type", "ItemType"}, {"guid", Guid(1)}, {"TimeToProduce", 30}});
        grow = t.Asset<GrowJobType>("Jobs/GrowBanana", {{"$type", "GrowJobType"}, {"guid", Guid(2)}, {"duration", 60}});
        fruit = t.Asset<GrowFruitJobType>("Jobs/Bananas",
                                          {{"$type", "GrowFruitJobType"}, {"guid", Guid(3)}, {"ItemToGrow", Guid(1)}});
        bananaTree = t.Asset<TreeType>("Entities/Trees/Banana", {{"$type", "TreeType"}, {"guid", Guid(4)}, {"Title", "Trees/Banana"},
                                                                 {"GrowJobType", Guid(2)}, {"GrowFruitJobType", Guid(3)}});
        waterTree = t.Asset<TreeType>("Entities/Trees/Water", {{"$type", "TreeType"}, {"guid", Guid(5)}, {"WaterMax", 40}});
    }

    // Only for a single digit: eleven zeros and one digit make the twelve characters of the last
    // group, and 10 would make thirteen.
    static std::string Guid(int n) { return "abababab-0000-4000-8000-" + std::string(11, '0') + std::to_string(n); }

    // Fills the grid row by row, so the eighth tree, with cell at 7, lands on {1, 1}. The counter
    // is not turned back when trees are removed, which leaves room for 36 trees per test.
    std::shared_ptr<TreeEntity> Tree(const TreeType* type, bool grown = true) {
        auto tree = std::dynamic_pointer_cast<TreeEntity>(type->CreateEntity({cell % 6, cell / 6}, ""));
        ++cell;
        t.Place(tree);
        if (grown) tree->Grow();
        return tree;
    }
    // The job has to be assigned before its time is set, because the remaining time is written
    // through the tree's CurrentJob.
    void Run(TreeEntity& tree, const JobType* job, float left) {
        tree.AssignJob(job->CreateJob(&tree, nullptr));
        tree.CurrentJob->DurationLeft = left;
    }
    // The predicate answers whether an entity is out of the fog, so anything not listed in fogged
    // counts as visible.
    ItemProducerSearch::Finding Search(const ItemType* item) {
        return ItemProducerSearch::Find(*t.world, item, [this](const Entity& e) { return !fogged.count(&e); });
    }
    const ItemType* Water() { return t.Find<ItemType>(WorldFixture::WATER); }

    WorldFixture t;
    const ItemType* banana = nullptr;
    const GrowJobType* grow = nullptr;
    const GrowFruitJobType* fruit = nullptr;
    const TreeType* bananaTree = nullptr;
    const TreeType* waterTree = nullptr;
    // Compared by address, so a tree listed here must stay alive for as long as searches run.
    std::set<const Entity*> fogged;
    int cell = 0;
};

TEST_F(ItemProducerSearchTest, WaterPointsAtTheFullestTreeOutOfTheFogThatIsNotRetiring) {
    const auto* harvestedTree = t.Asset<TreeType>(
        "Entities/Trees/Old", {{"$type", "TreeType"}, {"guid", Guid(6)}, {"WaterMax", 40}, {"MaxHarvests", 3}});
    // Declared in this order on purpose for the tie below: low is placed before full.
    auto low = Tree(waterTree), full = Tree(waterTree), foggy = Tree(waterTree), old = Tree(harvestedTree);
    low->Water = 5;
    full->Water = 12;
    // The fogged tree with 30 and the retiring one with 40 both hold more than the expected 12, so
    // either would win if its exclusion failed.
    foggy->Water = 30;
    old->Water = 40;
    fogged.insert(foggy.get());
    old->HarvestsLeft = 0;
    ASSERT_TRUE(old->IsReadyForRetirement());
    // A tree busy growing fruit stands by to show that a search for water passes over it.
    auto bananas = Tree(bananaTree);
    Run(*bananas, fruit, 3.0f);

    const auto found = Search(Water());
    EXPECT_EQ(found.entity, full.get());
    EXPECT_EQ(found.term, "ResourceFinder/DefaultMessage") << "the tree type's own finder text, by default the default line";
    // Now low and full both hold 5, and full was placed later.
    full->Water = 5;
    EXPECT_EQ(Search(Water()).entity, full.get()) << "on equal water the later tree wins";
}

TEST_F(ItemProducerSearchTest, FruitPrefersATreeGrowingItThenAnIdleTreeThenAYoungOne) {
    struct Case {
        const char* name;
        bool growing, idle, young;
        int expected;  // 0 growing, 1 idle, 2 young
        const char* term;
    };
    // The expected number is an index into the trees array of the loop. Each case drops the
    // previous winner, so the next preference comes to the front.
    const Case cases[] = {
        {"growing_beats_idle", true, true, true, 0, "ResourceFinder/AlreadyGrowing"},
        {"idle_beats_young", false, true, true, 1, "ResourceFinder/StartTreeJobForResource"},
        {"young_only", false, false, true, 2, "ResourceFinder/GrowingTree"},
    };
    for (const Case& c : cases) {
        // Walks a copy of the list, because removing an entity changes the forest's own list
        // during the loop.
        for (const auto& entity : std::vector<std::shared_ptr<GridEntity>>(t.forest->Entities())) t.forest->RemoveEntity(entity.get());
        std::shared_ptr<TreeEntity> trees[3];
        if (c.growing) Run(*(trees[0] = Tree(bananaTree)), fruit, 5.0f);
        if (c.idle) trees[1] = Tree(bananaTree);
        // A young tree is one that was never grown and is still running its growing job.
        if (c.young) Run(*(trees[2] = Tree(bananaTree, false)), grow, 20.0f);
        const auto found = Search(banana);
        EXPECT_EQ(found.entity, trees[c.expected].get()) << c.name;
        EXPECT_EQ(found.term, c.term) << c.name;
    }
}

TEST_F(ItemProducerSearchTest, ATreeInTheFogIsNeverChosen) {
    auto hidden = Tree(bananaTree);
    Run(*hidden, fruit, 5.0f);
    fogged.insert(hidden.get());
    const auto found = Search(banana);
    // The fogged tree is growing the very fruit asked for, so it would be the first choice if it
    // were visible.
    EXPECT_NE(found.entity, hidden.get());
    EXPECT_EQ(found.term, "ResourceFinder/PlantTreeFirst") << "only the plantable spot is left";
}

TEST_F(ItemProducerSearchTest, WithoutTreesThePlantableSpotNamesTheTreeTypeAndItsHole) {
    EXPECT_EQ(Search(banana).entity, nullptr) << "without a hole the line still names the tree";
    // Cell {5, 5} is the last of the grid, and no trees are placed in this test.
    auto hole = t.Find<HoleEntityType>(WorldFixture::HOLE_TYPE)->CreateEntity({5, 5}, "");
    t.Place(std::dynamic_pointer_cast<GridEntity>(hole));
    const auto found = Search(banana);
    EXPECT_EQ(found.entity, hole.get());
    EXPECT_EQ(found.term, "ResourceFinder/PlantTreeFirst");
    // The {tree} placeholder is filled with the tree type's translated title, "Trees/Banana"
    // becoming "banana tree".
    EXPECT_EQ(found.Text(), "Plant a banana tree first");
}

TEST_F(ItemProducerSearchTest, NothingGivingTheItemOrNoItemEndsInTheFailLine) {
    // No tree type grows the pebble, so there is not even a tree to suggest planting; the water
    // tree in the world must not be offered instead.
    const auto* pebble = t.Asset<ItemType>("Items/Pebble", {{"$type", "ItemType"}, {"guid", Guid(9)}});
    Tree(waterTree);
    // The cast gives both entries the same type, which the braced list needs to be deduced.
    for (const ItemType* item : {pebble, static_cast<const ItemType*>(nullptr)}) {
        const auto found = Search(item);
        EXPECT_EQ(found.entity, nullptr);
        EXPECT_EQ(found.term, ItemProducerSearch::FAIL_TERM);
    }
}

}  // namespace
