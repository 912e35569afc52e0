// What each kind of achievement counts, and how the kinds that can catch up
// raise a record to what the world already holds when they start listening.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/StoreEntity.h"
#include "game/views/TreeEntityView.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "tests/game/goals/GoalsFixture.h"

namespace {

using namespace canopy;
using goals_test::GoalsFixture;

// One record of a kind, listening.
struct KindWorld : GoalsFixture {
    // Makes an achievement of the given kind, gives the world a record of it at the given
    // progression and only then starts listening. The record has to exist first, because catching
    // up happens in StartListening() and raises that record. For the same reason a test sets up
    // the world's past before calling this.
    Achievement& Listening(const std::string& kind, nlohmann::json fields = nlohmann::json::object(), int progression = 0) {
        // The kind serves as asset name and type name alike. The one tier repeats without end, so
        // the ladder cannot run out while a test counts.
        const AchievementType* type = AchievementAsset(kind, kind, {Tier(100, -1)}, std::move(fields));
        Achievement& record = Record(type, progression);
        type->StartListening();
        return record;
    }
    // A bare building type with its own guid, which is what the achievements' lists of buildings
    // refer to.
    const StaticEntityType* Building(const std::string& name) {
        return Asset<StaticEntityType>("Entities/" + name, {{"$type", "StaticEntityType"}, {"guid", NextGuid()}});
    }
    const JobType* JobAsset(const std::string& name, nlohmann::json fields = nlohmann::json::object()) {
        // Keeps a more special type named by the caller, such as GrowFruitJobType, and falls back
        // to JobType otherwise. The guid below is replaced in either case.
        fields["$type"] = fields.value("$type", "JobType");
        fields["guid"] = NextGuid();
        return Asset<JobType>("Jobs/" + name, fields);
    }
    static std::shared_ptr<Order> OrderFrom(ItemSource source) {
        // The order belongs to no entity, and its source is given only to its single line, so a
        // listener that sorts orders by source has to get it from there.
        auto order = std::make_shared<Order>(std::weak_ptr<Entity>());
        order->Items.push_back(std::make_shared<OrderItem>(nullptr, 1, source));
        return order;
    }
    // A view on a scene object, linked to the tree, as a tap would find it.
    TreeEntityView* ViewOf(const std::shared_ptr<TreeEntity>& tree) {
        AddScene("Trees", {{{"name", "Tree"}, {"components", {{{"$type", "TreeEntityView"}}}}}});
        // The load is asynchronous, so a frame has to run before the view can be found in the
        // scene.
        runtime->Scenes().LoadSceneAsync("Trees");
        Frames(1);
        auto* view = runtime->FindObjectOfType<TreeEntityView>();
        // Ties the view to the test's own tree, so later changes to its job or water are what a
        // tap on the view sees.
        view->LinkModel(tree);
        return view;
    }
};

TEST(AchievementKindsTest, ALevelRecordCatchesUpWithTheWorldWithoutAReward) {
    KindWorld t;
    // Set before listening starts: the record is saved at 8 and is raised to the world's 12.
    t.world->ExperienceLevel = 12;
    Achievement& record = t.Listening("LevelUpAchievementType", {}, 8);
    EXPECT_EQ(record.Progression, 12);
    EXPECT_EQ(record.TimesCompleted, 0);
    EXPECT_EQ(t.WoodHeld(), 0);
    // The signal adds one by itself. The world's level stays at 12 here while the record goes to
    // 13, so the listener does not read the level again.
    EventBus::LeveledUpSignal.Dispatch();
    EXPECT_EQ(record.Progression, 13);

    // A record already past the world is left alone.
    KindWorld u;
    // The world's 3 is below the record's 5, and catching up only raises, so 5 stays.
    u.world->ExperienceLevel = 3;
    EXPECT_EQ(u.Listening("LevelUpAchievementType", {}, 5).Progression, 5);
}

TEST(AchievementKindsTest, ObstaclesOfListedKindsCountAndCatchUpFromTheStatistics) {
    KindWorld t;
    const auto* rock = t.Asset<DestructableType>("Entities/Destructables/Rock", {{"$type", "DestructableType"}, {"guid", t.NextGuid()}});
    const auto* log = t.Asset<DestructableType>("Entities/Destructables/Log", {{"$type", "DestructableType"}, {"guid", t.NextGuid()}});
    // Two rocks and one log are already in the statistics when listening starts. Only rocks are
    // listed, so the record begins at 2 and not at 3.
    t.world->Stats.AddDestructableAmount(rock);
    t.world->Stats.AddDestructableAmount(rock);
    t.world->Stats.AddDestructableAmount(log);
    Achievement& record = t.Listening("RemoveDestructableEntityAchievementType", {{"destructableTypes", {rock->Guid()}}});
    EXPECT_EQ(record.Progression, 2);

    DestructableEntity rockEntity(rock, {0, 0});
    DestructableEntity logEntity(log, {1, 0});
    // The rock takes the record from 2 to 3, and the log, being unlisted, leaves it there.
    EventBus::DestructableRemovedSignal.Dispatch(&rockEntity);
    EventBus::DestructableRemovedSignal.Dispatch(&logEntity);
    EXPECT_EQ(record.Progression, 3);
}

TEST(AchievementKindsTest, AnimalAchievementsCatchUpFromTheFactsFound) {
    KindWorld t;
    const AnimalType* turtle = t.Animal("Turtle", 2);
    const AnimalType* loris = t.Animal("Loris", 3);
    // The turtle has 2 of its 2 facts and the loris 1 of its 3. That makes 2 + 1 = 3 finished
    // animal orders, but just one complete animal.
    t.world->AnimalFactTracker.SetAmount(turtle, 2, false, false);
    t.world->AnimalFactTracker.SetAmount(loris, 1, false, false);
    Achievement& orders = t.Listening("AnimalOrdersCompletedAchievementType");
    Achievement& animals = t.Listening("EncyclopediaAnimalUnlockedAchievementType");
    EXPECT_EQ(orders.Progression, 3) << "one animal order per fact found";
    EXPECT_EQ(animals.Progression, 1) << "the turtle is complete";

    // A collected animal counts only once all its facts are found. The loris stands at 1 of 3
    // here, and the same signal counts after the tracker is set to 3.
    EventBus::AnimalCollectedSignal.Dispatch(loris);
    EXPECT_EQ(animals.Progression, 1) << "the loris still has facts to find";
    t.world->AnimalFactTracker.SetAmount(loris, 3, false, false);
    EventBus::AnimalCollectedSignal.Dispatch(loris);
    EXPECT_EQ(animals.Progression, 2);

    // The temporary order lives until the end of the whole statement, so the raw pointer stays
    // valid throughout the dispatch. The tracker now holds 2 + 3 = 5 facts, yet the record goes
    // from 3 to 4: facts are added up when listening starts, and after that orders are counted one
    // by one.
    EventBus::OrderCompletedSignal.Dispatch(KindWorld::OrderFrom(ItemSource::AnimalLure).get());
    EventBus::OrderCompletedSignal.Dispatch(KindWorld::OrderFrom(ItemSource::Restaurant).get());
    EXPECT_EQ(orders.Progression, 4) << "only animal orders count";
}

TEST(AchievementKindsTest, OrdersCountByTheirSource) {
    KindWorld t;
    Achievement& record = t.Listening("OrderFromSourceCompletedAchievementType", {{"sources", {"Restaurant", "FruitStand"}}});
    // Two of the three sources are listed, so the animal order in the middle adds nothing.
    for (ItemSource source : {ItemSource::Restaurant, ItemSource::AnimalLure, ItemSource::FruitStand})
        EventBus::OrderCompletedSignal.Dispatch(KindWorld::OrderFrom(source).get());
    // A signal without an order must be passed over, leaving the count at 2.
    EventBus::OrderCompletedSignal.Dispatch(nullptr);
    EXPECT_EQ(record.Progression, 2);
}

TEST(AchievementKindsTest, ObtainedItemsCountEveryAdditionAndNeverSubtract) {
    KindWorld t;
    const ItemType* stone = t.Find<ItemType>(testing_support::WorldFixture::STONE);
    Achievement& record = t.Listening("ItemTypeObtainedAchievementType", {{"itemTypes", {testing_support::WorldFixture::WOOD}}});
    record.Type->StartListening();  // started twice, still heard once

    // The two additions give 5 + 2 = 7, whatever their source. Removing 4 takes nothing back, and
    // stone is not listed.
    t.world->Inventory.Add(t.Wood(), 5, ItemSource::Clear);
    t.world->Inventory.Add(t.Wood(), 2, ItemSource::Story);
    t.world->Inventory.Remove(t.Wood(), 4, ItemSource::Clear);
    t.world->Inventory.Add(stone, 3, ItemSource::Clear);
    EXPECT_EQ(record.Progression, 7);

    // One stop is enough although listening was started twice, so starts are not counted up.
    record.Type->StopListening();
    t.world->Inventory.Add(t.Wood(), 1, ItemSource::Clear);
    EXPECT_EQ(record.Progression, 7);
}

// One purchase and whether it should count. The flag picks the listed market or the unlisted boat,
// and an empty item list stands for any item.
struct PurchaseCase {
    const char* name;
    bool listedStore;
    nlohmann::json itemTypes;
    bool counts;
};

TEST(AchievementKindsTest, PurchasesCountAtListedStoresForListedOrAnyItems) {
    const std::vector<PurchaseCase> cases = {
        {"any item at a listed store", true, nlohmann::json::array(), true},
        {"a listed item", true, {testing_support::WorldFixture::WOOD}, true},
        {"an item not in a non-empty list", true, {testing_support::WorldFixture::STONE}, false},
        {"another store", false, nlohmann::json::array(), false},
    };
    for (const PurchaseCase& c : cases) {
        // A new world for each row, so that the progression starts at 0 and a result of 1 or 0
        // belongs to this row alone.
        KindWorld t;
        const StaticEntityType* market = t.Building("Market");
        const StaticEntityType* boat = t.Building("Boat");
        Achievement& record =
            t.Listening("ItemBoughtFromStoreAchievementType", {{"entityTypes", {market->Guid()}}, {"itemTypes", c.itemTypes}});
        StoreEntity store;
        // The listener tells stores apart by their entity type, so a store with nothing else set
        // will do.
        store.EntityType = c.listedStore ? market : boat;
        const StoreItem offer(t.Wood(), 3, nullptr, 5, ItemSource::FruitStand);
        // The purchase adds 1 to the record, not the 3 or the 5 the offer was built with.
        EventBus::StoreItemBoughtSignal.Dispatch(&store, &offer);
        EXPECT_EQ(record.Progression, c.counts ? 1 : 0) << c.name;
    }
}

TEST(AchievementKindsTest, ItemsQueuedAtListedConvertersCount) {
    KindWorld t;
    const StaticEntityType* kitchen = t.Building("Kitchen");
    const StaticEntityType* workshop = t.Building("Workshop");
    Achievement& record = t.Listening("ItemQueuedAtResourceConverterAchievementType",
                                      {{"resourceConverterEntities", {kitchen->Guid()}}});
    // One converter plays both buildings in turn. Only its entity type changes between the two
    // signals, so the type alone decides that the first counts and the second does not.
    ResourceConverterEntity converter;
    converter.EntityType = kitchen;
    EventBus::ItemQueuedInResourceConverterSignal.Dispatch(&converter, t.Wood());
    converter.EntityType = workshop;
    EventBus::ItemQueuedInResourceConverterSignal.Dispatch(&converter, t.Wood());
    EXPECT_EQ(record.Progression, 1);
}

TEST(AchievementKindsTest, JobsOfListedTypesCountWhenStartedOrCompleted) {
    KindWorld t;
    const JobType* clear = t.JobAsset("Clear");
    const JobType* build = t.JobAsset("Build");
    // Both records must be listening before the first Job is made, because its constructor already
    // sends the start signal.
    Achievement& started = t.Listening("JobStartedAchievementType", {{"jobs", {clear->Guid()}}});
    Achievement& completed = t.Listening("JobCompletedAchievementType", {{"jobs", {clear->Guid()}}});
    auto job = std::make_shared<Job>(clear);  // a new job announces its start
    auto other = std::make_shared<Job>(build);
    // The clearing job raises each record once, by its start and by its completion. The building
    // job sends both signals too, but its type is in neither list.
    EventBus::JobCompletedSignal.Dispatch(job.get());
    EventBus::JobCompletedSignal.Dispatch(other.get());
    EXPECT_EQ(started.Progression, 1);
    EXPECT_EQ(completed.Progression, 1);
}

TEST(AchievementKindsTest, APlantedTreeAndAPlacedDecorationCountOne) {
    KindWorld t;
    Achievement& planted = t.Listening("PlantAnyTreeAchievementType");
    Achievement& placed = t.Listening("PlaceDecorationAchievement");
    // These two kinds count the signal itself and must not look at what it carries, so a null tree
    // or decoration still adds one.
    EventBus::TreePlantedSignal.Dispatch(nullptr);
    EventBus::DecorationPlacedSignal.Dispatch(nullptr);
    EventBus::DecorationPlacedSignal.Dispatch(nullptr);
    EXPECT_EQ(planted.Progression, 1);
    EXPECT_EQ(placed.Progression, 2);
    // After the stop another planted tree leaves the record at 1.
    planted.Type->StopListening();
    EventBus::TreePlantedSignal.Dispatch(nullptr);
    EXPECT_EQ(planted.Progression, 1);
}

TEST(AchievementKindsTest, ATapOnAFinishedFruitJobCountsTheFruitItPays) {
    KindWorld t;
    // The quantity of 3 is what one tap on the finished job adds to the record.
    const JobType* bananas = t.JobAsset("GrowBananas", {{"$type", "GrowFruitJobType"}, {"ItemToGrow", testing_support::WorldFixture::SEED},
                                                        {"Quantity", 3}});
    const JobType* figs = t.JobAsset("GrowFigs", {{"$type", "GrowFruitJobType"}, {"ItemToGrow", testing_support::WorldFixture::SEED}});
    Achievement& record = t.Listening("HarvestFromTreeAchievementType", {{"growFruitJobTypes", {bananas->Guid()}}});
    auto tree = std::make_shared<TreeEntity>(nullptr, engine::Vector2Int{0, 0});
    TreeEntityView* view = t.ViewOf(tree);

    // A new job is not done, so the first tap adds nothing. Setting IsDone by hand replaces
    // waiting for the fruit to grow.
    tree->CurrentJob = std::make_shared<Job>(bananas);
    EventBus::TreeClickedSignal.Dispatch(view);
    EXPECT_EQ(record.Progression, 0) << "the fruit is still growing";
    tree->CurrentJob->IsDone = true;
    EventBus::TreeClickedSignal.Dispatch(view);
    EXPECT_EQ(record.Progression, 3);
    // Finished as well, so only its absence from the list keeps this job from counting. The null
    // view after it has to be ignored.
    tree->CurrentJob = std::make_shared<Job>(figs);
    tree->CurrentJob->IsDone = true;
    EventBus::TreeClickedSignal.Dispatch(view);
    EventBus::TreeClickedSignal.Dispatch(nullptr);
    EXPECT_EQ(record.Progression, 3) << "figs are not listed";
}

TEST(AchievementKindsTest, WaterCountsOnlyWhenTheInventoryTakesItAll) {
    KindWorld t;
    Achievement& record = t.Listening("HarvestWaterFromTreeAchievementType");
    auto tree = std::make_shared<TreeEntity>(nullptr, engine::Vector2Int{0, 0});
    TreeEntityView* view = t.ViewOf(tree);
    // The tree holds no water yet, so there is nothing to count.
    EventBus::TreeClickedSignal.Dispatch(view);
    EXPECT_EQ(record.Progression, 0) << "no water held";
    tree->Water = 6;
    EventBus::TreeClickedSignal.Dispatch(view);
    EXPECT_EQ(record.Progression, 6);
    t.world->Inventory.Add(t.Find<ItemType>(testing_support::WorldFixture::WATER), 5, ItemSource::Rain);  // 5 of 10 left
    // The tap only announces itself and stores nothing, so the inventory holds just the 5 added
    // above and has room for 5 more. The tree's 6 do not fit, and none of them count: the record
    // stays at 6 and does not go to 11.
    EventBus::TreeClickedSignal.Dispatch(view);
    EXPECT_EQ(record.Progression, 6);
}

}  // namespace
