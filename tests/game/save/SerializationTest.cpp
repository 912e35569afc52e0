/*
 * Checks what a world looks like as save text, what comes back from it, and when a save is
 * refused. The first fixture builds a rich world, wraps it in a Snapshot, serializes it and reads
 * it back, so a test can compare objects, inspect the text, or damage the text and read it again.
 * The second fixture boots a whole game, because Save works on the installed World and refuses
 * until loading has finished. Debug settings are kept from their first use and blocked ids outlive
 * a call, so tests set the former before serializing and TearDown lifts the latter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "game/core/EventBus.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/AnimalHintReward.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/save/SaveFormatError.h"
#include "game/save/Serialization.h"
#include "game/services/ItemSource.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Gives null both for an index past the end and for an entity of another class, so one ASSERT_TRUE
// covers both. The pointer is borrowed from the forest and ends with it.
template <class T> T* Nth(const Forest& forest, std::size_t index) {
    return index < forest.Entities().size() ? dynamic_cast<T*>(forest.Entities()[index].get()) : nullptr;
}

class SerializationTest : public ::testing::Test {
protected:
    // Writes a snapshot of the world and reads it back.
    std::shared_ptr<Snapshot> RoundTrip(const std::shared_ptr<World>& world, std::string* text = nullptr) {
        // The snapshot shares the world rather than copying it, so tests can compare the result
        // with the world they passed in.
        const Snapshot snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION);
        const std::string written = Serialization::Serialize(snapshot);
        if (text) *text = written;
        return Serialization::DeserializeSnapshot(written);
    }

    SaveFixture t;
};

// The literals here mirror what RichWorld sets up; a change to that world has to be repeated here.
TEST_F(SerializationTest, AWorldComesBackWithEverythingItSaves) {
    const std::shared_ptr<World> world = t.RichWorld();
    std::string text;
    const auto snapshot = RoundTrip(world, &text);
    const World& back = *snapshot->World;

    // Written as a number on purpose of the check: raising CURRENT_MIGRATION_VERSION makes this
    // line fail until it is looked at.
    EXPECT_EQ(snapshot->MigrationVersion, 9);
    EXPECT_EQ(snapshot->BuildVersion, "1.4.7");
    EXPECT_EQ(snapshot->BuildNumber, 3);
    EXPECT_EQ(snapshot->Timestamp, t.clock->LocalNow());
    EXPECT_EQ(snapshot->Timestamp.OffsetMinutes(), 60) << "a local time keeps its offset";

    // areas, obstacles, trees with running jobs, holes
    ASSERT_EQ(back.Forests().size(), 2u);
    // This reference and the raw pointers taken from it belong to the snapshot, which has to stay
    // alive to the end of the test.
    const Forest& area = *back.Forests()[0];
    EXPECT_EQ(area.Guid, guids::AREA);
    ASSERT_EQ(area.Entities().size(), 5u);
    auto* rock = Nth<DestructableEntity>(area, 0);
    ASSERT_TRUE(rock);
    // Compares addresses, not guids: the saved guid must lead back to the very asset object that
    // the lookup returns.
    EXPECT_EQ(rock->Type, t.Find<DestructableType>(guids::ROCK));
    EXPECT_EQ(rock->EntityType, rock->Type);
    EXPECT_EQ(rock->CellPosition, engine::Vector2Int(0, 0));
    ASSERT_TRUE(rock->CurrentJob);
    EXPECT_EQ(rock->CurrentJob->Type, t.Find<JobType>(guids::CLEAR_ROCK));
    // Exact comparison works because fractions such as 12.5 and 300.25 have an exact binary form
    // and survive the trip through text unchanged.
    EXPECT_EQ(rock->CurrentJob->DurationLeft, 12.5f);
    EXPECT_FALSE(rock->CurrentJob->IsDone);
    EXPECT_EQ(rock->currentNotificationID, "note-7");
    EXPECT_FALSE(Nth<DestructableEntity>(area, 1)->CurrentJob);
    auto* growing = Nth<TreeEntity>(area, 2);
    ASSERT_TRUE(growing && growing->CurrentJob);
    EXPECT_EQ(growing->Type, t.Find<TreeType>(guids::BANANA));
    EXPECT_FALSE(growing->IsFullyGrown);
    EXPECT_EQ(growing->HarvestsLeft, 6) << "the constructor's value, saved as it was";
    EXPECT_EQ(growing->CurrentJob->DurationLeft, 300.25f);
    auto* grown = Nth<TreeEntity>(area, 3);
    ASSERT_TRUE(grown);
    EXPECT_TRUE(grown->IsFullyGrown);
    EXPECT_EQ(grown->Water, 10);
    EXPECT_EQ(grown->HarvestsLeft, 4);
    auto* hole = Nth<HoleEntity>(area, 4);
    ASSERT_TRUE(hole);
    EXPECT_EQ(hole->EntityType, t.Find<HoleEntityType>(guids::HOLE));
    EXPECT_EQ(hole->CellPosition, engine::Vector2Int(0, 1));
    EXPECT_EQ(back.Forests()[1]->Entities().size(), 1u);

    // static entities and characters
    ASSERT_EQ(back.StaticEntities().size(), 1u);
    const StaticEntity& hut = *back.StaticEntities()[0];
    EXPECT_EQ(hut.EntityType, t.Find<StaticEntityType>(guids::HUT));
    EXPECT_EQ(hut.ViewGuid, guids::HUT_VIEW);
    EXPECT_EQ(hut.StageIndex, 1);
    EXPECT_TRUE(hut.IsUsed);
    EXPECT_EQ(hut.ExhaustedTimer, 50.0f);
    EXPECT_EQ(hut.ExhaustedTotalTime, 60.0f);
    ASSERT_TRUE(hut.CurrentJob);
    EXPECT_EQ(hut.CurrentJob->DurationLeft, 120.0f);
    ASSERT_EQ(back.Characters().size(), 2u);
    const Character& coco = *back.Characters()[0];
    EXPECT_EQ(coco.Type, t.Find<CharacterType>(guids::COCO));
    EXPECT_EQ(coco.Level, 2);
    EXPECT_EQ(coco.WorldPosition, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(coco.Rotation, world->Characters()[0]->Rotation);
    EXPECT_EQ(coco.Job, nullptr) << "not saved: the linking binds it again";

    // inventory, pickups, orders
    const ItemType* wood = t.Find<ItemType>(guids::WOOD);
    EXPECT_EQ(back.Inventory.DistinctItems(), world->Inventory.DistinctItems()) << "entries in their first order";
    EXPECT_EQ(back.Inventory.GetAmount(wood), 5);
    EXPECT_EQ(back.Inventory.GetAmount(t.Find<ItemType>(SaveFixture::HARD_CURRENCY_GUID)), 25);
    EXPECT_TRUE(back.Inventory.Contains(t.Find<ItemType>(guids::STONE), 0));
    EXPECT_EQ(back.Inventory.GetSlotUpgradeIndex(Inventory::InventoryType::Backpack), 2);
    ASSERT_EQ(back.Collectables.size(), 3u);
    const auto* woodReward = dynamic_cast<const ItemReward*>(back.Collectables[0]->Reward().get());
    ASSERT_TRUE(woodReward);
    EXPECT_EQ(woodReward->GetItemType(), wood);
    EXPECT_EQ(woodReward->Amount(), 3);
    EXPECT_EQ(woodReward->Source, ItemSource::Rain);
    EXPECT_EQ(back.Collectables[0]->WorldPosition(), engine::Vector3(4.0f, 0.5f, -2.0f));
    // Equal addresses show that the shared group was restored as a shared object; two groups with
    // equal contents would fail here.
    EXPECT_EQ(back.Collectables[0]->Group(), back.Collectables[1]->Group()) << "one group object";
    EXPECT_TRUE(back.Collectables[0]->Group()->Collectables().empty()) << "a saved group keeps no members";
    EXPECT_EQ(back.Collectables[2]->Group(), nullptr);
    EXPECT_EQ(back.Collectables[2]->Reward()->Amount(), 40);
    ASSERT_EQ(back.OrderManager.ActiveOrders.size(), 1u);
    const Order& order = *back.OrderManager.ActiveOrders[0];
    // The same tree hangs in two places, the area and the order. If each place read its own copy,
    // later changes to one would not reach the other.
    EXPECT_EQ(order.GetEntity(), grown) << "the order's entity is the area's tree";
    ASSERT_EQ(order.Items.size(), 1u);
    EXPECT_EQ(order.Items[0]->Amount, 2);
    EXPECT_EQ(order.Items[0]->Source, ItemSource::FruitStand);
    EXPECT_EQ(order.Text, "Bananas, please");
    EXPECT_EQ(back.OrderManager.timeTillNextOrder, 33.0f);
    EXPECT_EQ(back.OrderManager.totalOrdersCreated, 4);

    // keys, statistics, experience and the rest of the world's fields
    ASSERT_EQ(back.Progression.Keys().size(), 2u);
    EXPECT_TRUE(back.Progression.HasKey(ProgressionKey(SaveFixture::RAIN_KEY_GUID)));
    EXPECT_TRUE(back.Progression.HasKey(ProgressionKey("Job done: " + std::string(guids::CLEAR_ROCK))));
    EXPECT_EQ(back.Stats.SecondsPlayedTotal, 1234.5f);
    EXPECT_EQ(back.Stats.SecondsPlayedInGame, 1000.25f);
    EXPECT_EQ(back.Stats.GetDestroyedAmount(t.Find<DestructableType>(guids::ROCK)), 1);
    EXPECT_EQ(back.Experience, 120);
    EXPECT_EQ(back.ExperienceLevel, 3);
    EXPECT_EQ(back.PendingExperienceLevelIncrease, 1);
    EXPECT_TRUE(back.IsCameraPositionSet);
    EXPECT_EQ(back.CameraPosition, engine::Vector3(7.5f, 12.0f, -3.25f));
    EXPECT_EQ(back.DialogQueueGuids, (std::vector<std::string>{"dialog-1", "dialog-2"}));
    EXPECT_EQ(back.CurrentObjectiveGuid, "objective");
    EXPECT_TRUE(back.IsObjectiveViewed);
    EXPECT_EQ(back.LatestBugReportNumber, "17");
    EXPECT_EQ(back.TemplateName, "template");
    EXPECT_EQ(back.LastSaveTimeStamp, world->LastSaveTimeStamp);
    // The kind is checked besides the time, since a UTC and a local date must each come back as
    // what they were.
    EXPECT_EQ(back.LastSaveTimeStamp.Kind(), engine::DateTimeKind::Utc);
    EXPECT_EQ(back.NextRainDateTime(), world->NextRainDateTime());
    EXPECT_EQ(back.NextRainDateTime().Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(back.LastNewsfeedCheckTimeStap, engine::DateTime::Utc(2000, 1, 1));

    // Written again, the world read back gives the same text.
    EXPECT_EQ(Serialization::Serialize(*snapshot), text);
}

TEST_F(SerializationTest, ReadingRestoresWithoutAnnouncingKeysAndStartsEverySavedJob) {
    const std::shared_ptr<World> world = t.RichWorld();
    const Snapshot snapshot(world, 9);
    const std::string text = Serialization::Serialize(snapshot);
    int keysAnnounced = 0, jobsStarted = 0;
    // The listeners are added after the world was built and written, so the jobs that RichWorld
    // itself started are not counted.
    EventBus::ProgressionKeyChangedSignal.AddListener([&](const ProgressionKey&, bool) { ++keysAnnounced; });
    EventBus::JobStartedSignal.AddListener([&](Job*) { ++jobsStarted; });
    Serialization::DeserializeSnapshot(text);
    EXPECT_EQ(keysAnnounced, 0);
    // The three are the rock's (12.5 s left), the growing tree's (300.25 s) and the hut's (120 s).
    EXPECT_EQ(jobsStarted, 3) << "each saved job is made by its constructor";
}

TEST_F(SerializationTest, TheTextHasTheSnapshotsForm) {
    const std::shared_ptr<World> world = t.RichWorld();
    // Has to come before the first serialization, because the settings keep the value they first
    // see. The patterns below hold no line breaks or spaces between members and match the one-line
    // form alone.
    WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", "false");
    std::string text;
    RoundTrip(world, &text);
    // rfind with position 0 can match nowhere but at the start, which makes it a prefix test.
    EXPECT_EQ(text.rfind(R"({"$id":"1","$type":"Canopy.Snapshot, Canopy","World":{"$id":"2","$type":"Canopy.World, Canopy",)", 0), 0u)
        << text.substr(0, 200);
    const std::size_t tail = text.find(R"(,"MigrationVersion":9,"BuildVersion":"1.4.7","BuildNumber":3,"Platform":"LinuxPlayer","Timestamp":"2026-03-14T13:00:00+01:00"})");
    EXPECT_NE(tail, std::string::npos);
    // The tail's start plus its length equals the text's length, so nothing follows it: these
    // members close the root object, in this order.
    EXPECT_EQ(tail + std::string(R"(,"MigrationVersion":9,"BuildVersion":"1.4.7","BuildNumber":3,"Platform":"LinuxPlayer","Timestamp":"2026-03-14T13:00:00+01:00"})").size(),
              text.size());
    // values: vectors plain, enumerations by name, assets by guid, dates in ISO 8601
    EXPECT_NE(text.find(R"("CameraPosition":{"x":7.5,"y":12,"z":-3.25})"), std::string::npos);
    // The z that a three-part vector has is absent here: a cell is written with x and y.
    EXPECT_NE(text.find(R"("CellPosition":{"x":3,"y":0})"), std::string::npos);
    EXPECT_NE(text.find(R"("Source":"Rain","itemType":")" + std::string(guids::WOOD) + R"(","amount":3,"forceGroup":false)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("Key":"Backpack","Value":2)"), std::string::npos);
    EXPECT_NE(text.find(R"("LastSaveTimeStamp":"2026-03-14T11:58:29.5Z")"), std::string::npos);
    EXPECT_NE(text.find(R"("$type":"System.Collections.Generic.List`1[[Canopy.Forest, Canopy]], System.Private.CoreLib","$values":[)"),
              std::string::npos);
    EXPECT_NE(text.find(R"("$type":"System.Collections.Generic.HashSet`1[[Canopy.ProgressionKey, Canopy]], System.Private.CoreLib")"),
              std::string::npos);
    // The tree under the order is written once, inside the order, and
    // referred to from its area.
    EXPECT_EQ(Count(text, R"("$type":"Canopy.TreeEntity, Canopy")"), 2u);
    EXPECT_NE(text.find(R"("Entity":{"$id":")"), std::string::npos);
    EXPECT_EQ(Count(text, R"({"$ref":")"), 2u) << "the tree, and the second pickup's group";
}

TEST_F(SerializationTest, DebugSavesAreIndentedAndReleaseSavesAreOneLine) {
    const std::shared_ptr<World> world = t.RichWorld();
    for (const char* debug : {"true", "false"}) {
        SCOPED_TRACE(debug);
        // Drops the settings kept from the pass before; without this the second pass would still
        // write indented text.
        Serialization::ResetForRestart();
        WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", debug);
        std::string text;
        const auto back = RoundTrip(world, &text);
        if (std::string(debug) == "true") {
            EXPECT_EQ(text.rfind("{\n  \"$id\": \"1\",\n  \"$type\": \"Canopy.Snapshot, Canopy\",\n  \"World\": {\n    \"$id\": \"2\",", 0), 0u)
                << text.substr(0, 120);
        } else {
            EXPECT_EQ(text.find('\n'), std::string::npos);
            // Looks for a quote, a colon and a space, the gap that the indented form puts after a
            // member's name.
            EXPECT_EQ(text.find("\": "), std::string::npos);
        }
        EXPECT_EQ(back->World->Forests()[0]->Entities().size(), 5u);
    }
    // The settings keep what they saw first.
    WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", "true");
    // The last pass fixed the settings to false. Changing the parameter without a reset has no
    // effect on them.
    EXPECT_FALSE(Serialization::settings().indented);
}

TEST_F(SerializationTest, AssetReferencesResolveByTheirRowsFolder) {
    // The text stops right where the type's value belongs. Callers pass that value as raw JSON,
    // quotes included, which is how null and 42 can be tried as well as guids.
    const std::string prefix = R"({"World":{"forests":[{"entities":[{"$type":"Canopy.TreeEntity, Canopy","Type":)";
    const auto treeOf = [&](const std::string& typeValue) -> const TreeType* {
        const auto snapshot = Serialization::DeserializeSnapshot(prefix + typeValue + "}]}]}}");
        const auto& entities = snapshot->World->Forests().at(0)->Entities();
        // Null can mean that the tree was left out or that it was kept without a type; callers do
        // not tell these apart. The type returned is an asset, so it may be used after the
        // snapshot is gone.
        return entities.empty() ? nullptr : dynamic_cast<TreeEntity&>(*entities[0]).Type;
    };
    {
        // The scope ends this sink before the misses below, whose errors would otherwise be mixed
        // into its count.
        engine::MemoryLogSink sink;
        EXPECT_EQ(treeOf("\"" + std::string(guids::BANANA) + "\""), t.Find<TreeType>(guids::BANANA))
            << "a tree type is found under Entities, its folder Entities/Trees lies below";
        EXPECT_EQ(treeOf("\"\""), nullptr);
        EXPECT_EQ(treeOf("null"), nullptr);
        EXPECT_EQ(sink.Count(engine::LogLevel::Error), 0u) << "an empty guid reads as none without a word";
    }
    // Each guid is well formed, but the lookup finds no tree type for it. Such a miss costs the
    // reference and logs an error, while the rest of the save still loads.
    const struct {
        const char* guid;
        const char* why;
    } misses[] = {{"ffffffff-0000-4000-8000-000000000000", "no asset bears it"},
                  {guids::WOOD, "an item, outside the row's folder and class"},
                  {guids::ROCK, "an entity type, but not a tree type"}};
    for (const auto& miss : misses) {
        SCOPED_TRACE(miss.why);
        engine::MemoryLogSink sink;
        EXPECT_EQ(treeOf("\"" + std::string(miss.guid) + "\""), nullptr);
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "AssetConverter: Could not find type of EntityType with guid " +
                                                               std::string(miss.guid)));
    }
    // A value of the wrong JSON kind is treated more strictly than an unknown guid: reading stops
    // with an exception.
    EXPECT_THROW(treeOf("42"), SaveFormatError) << "a guid is a string";
}

TEST_F(SerializationTest, AJobWhoseTypeIsGoneIsDroppedAndItsEntityGoesOnIdle) {
    engine::MemoryLogSink sink;
    // A minimal save: one building whose job names a guid that no asset bears. The building must
    // survive the loss of its job.
    const auto snapshot = Serialization::DeserializeSnapshot(
        R"({"World":{"staticEntities":[{"$type":"Canopy.StaticEntity, Canopy","ViewGuid":"v",)"
        R"("CurrentJob":{"$id":"5","$type":"Canopy.Job, Canopy","Type":"ffffffff-0000-4000-8000-000000000001","DurationLeft":3}}]}})");
    ASSERT_EQ(snapshot->World->StaticEntities().size(), 1u);
    EXPECT_EQ(snapshot->World->StaticEntities()[0]->CurrentJob, nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "dropped a saved job"));
}

TEST_F(SerializationTest, DatesKeepTheirKindAndOnlyWritableOnesAreRead) {
    // Wraps the text in a save with no other member, so a throw can be traced to the date.
    const auto dateOf = [](const std::string& text) {
        return Serialization::DeserializeSnapshot(R"({"World":{"LastSaveTimeStamp":")" + text + R"("}})")->World->LastSaveTimeStamp;
    };
    // An offset of +05:30 is 5 * 60 + 30 = 330 minutes. All seven digits after the point must
    // survive, as must the offset, for the text to come back identical.
    const engine::DateTime local = dateOf("2026-05-01T10:20:30.1234567+05:30");
    EXPECT_EQ(local.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(local.OffsetMinutes(), 330);
    EXPECT_EQ(local.ToIso8601(), "2026-05-01T10:20:30.1234567+05:30");
    EXPECT_EQ(dateOf("2026-05-01T10:20:30Z"), engine::DateTime::Utc(2026, 5, 1, 10, 20, 30));
    // In turn: no date at all, month 13, a negative year, and an offset whose hours and minutes
    // are both out of range.
    for (const char* text : {"yesterday", "2026-13-01T00:00:00Z", "-001-01-01T00:00:00Z", "2026-05-01T10:20:30+99:99"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(dateOf(text), SaveFormatError);
    }
    // A number is no date either, even though it is valid JSON.
    EXPECT_THROW(Serialization::DeserializeSnapshot(R"({"World":{"LastSaveTimeStamp":5}})"), SaveFormatError);
}

TEST_F(SerializationTest, TradingBuildingsKeepTheirOwnState) {
    constexpr const char* KITCHEN = "eeeeeeee-0000-4000-8000-0000000000d1";
    constexpr const char* MARKET = "eeeeeeee-0000-4000-8000-0000000000d2";
    constexpr const char* RESTAURANT = "eeeeeeee-0000-4000-8000-0000000000d3";
    // Registered before the lookups by guid below. Two base slots give the new kitchen a queue of
    // two, so slot 0 can be assigned at once and slot 1 stays empty.
    t.AddResource("Entities/Converters/Kitchen", {{"$type", "ResourceConverterEntityType"}, {"guid", KITCHEN}, {"BaseSlots", 2}});
    // With no base slots, the single slot pushed below is the whole list, which is why one is
    // expected back.
    t.AddResource("Entities/Stores/Market", {{"$type", "StoreEntityType"}, {"guid", MARKET}, {"BaseSlots", 0}});
    t.AddResource("Entities/Orderers/Restaurant", {{"$type", "OrdererEntityType"}, {"guid", RESTAURANT}});
    const std::shared_ptr<World> world = t.RichWorld();
    const ItemType* wood = t.Find<ItemType>(guids::WOOD);
    auto kitchen = std::make_shared<ResourceConverterEntity>(t.Find<ResourceConverterEntityType>(KITCHEN), "kitchen");
    kitchen->converterQueue[0] = {wood, 42.5f};
    auto market = std::make_shared<StoreEntity>(t.Find<StoreEntityType>(MARKET), "market");
    market->Slots.push_back(std::make_shared<StoreItem>(wood, 3, t.Find<ItemType>(guids::STONE), 7, ItemSource::HardwareShop));
    market->Slots.back()->IsBought = true;
    market->TimeToRefresh = 600.0f;
    auto restaurant = std::make_shared<OrdererEntity>(t.Find<OrdererEntityType>(RESTAURANT), "restaurant");
    // The order refers to its building weakly, while the building owns the order through its
    // slots. Shared pointers both ways would keep the two alive forever.
    auto order = std::make_shared<Order>(std::weak_ptr<Entity>(restaurant));
    order->Items.push_back(std::make_shared<OrderItem>(wood, 4, ItemSource::Restaurant));
    // The free slot comes first on purpose: if reading skipped nulls, the order would slide from
    // index 1 to index 0.
    restaurant->orderSlots = {nullptr, order};
    restaurant->refillTime = 12.0f;
    // The hut already holds index 0, so these three land at 1, 2 and 3, the indices used below.
    // The vector's type is spelled out because the three pointers differ in type and share
    // StaticEntity as a base.
    for (const std::shared_ptr<StaticEntity>& building : std::vector<std::shared_ptr<StaticEntity>>{kitchen, market, restaurant})
        world->AddStaticEntity(building);

    std::string text;
    const auto back = RoundTrip(world, &text);
    const auto& statics = back->World->StaticEntities();
    ASSERT_EQ(statics.size(), 4u);
    auto* kitchenBack = dynamic_cast<ResourceConverterEntity*>(statics[1].get());
    // The cast succeeds only if the saved type name was honoured; an entity read back as a plain
    // StaticEntity would give null.
    ASSERT_TRUE(kitchenBack) << "read back as what it is";
    ASSERT_EQ(kitchenBack->converterQueue.size(), 2u);
    EXPECT_EQ(kitchenBack->converterQueue[0].ItemType, wood);
    EXPECT_EQ(kitchenBack->converterQueue[0].TimeLeft, 42.5f);
    EXPECT_TRUE(kitchenBack->converterQueue[1].IsEmpty());
    EXPECT_EQ(kitchenBack->ResourceConverterEntityType(), t.Find<ResourceConverterEntityType>(KITCHEN));
    auto* marketBack = dynamic_cast<StoreEntity*>(statics[2].get());
    ASSERT_TRUE(marketBack);
    ASSERT_EQ(marketBack->Slots.size(), 1u);
    EXPECT_EQ(marketBack->Slots[0]->Reward.amount, 3);
    EXPECT_EQ(marketBack->Slots[0]->Price.itemType, t.Find<ItemType>(guids::STONE));
    EXPECT_TRUE(marketBack->Slots[0]->IsBought);
    EXPECT_EQ(marketBack->TimeToRefresh, 600.0f);
    auto* restaurantBack = dynamic_cast<OrdererEntity*>(statics[3].get());
    ASSERT_TRUE(restaurantBack);
    ASSERT_EQ(restaurantBack->orderSlots.size(), 2u) << "the free slot stays a slot";
    EXPECT_EQ(restaurantBack->orderSlots[0], nullptr);
    ASSERT_TRUE(restaurantBack->orderSlots[1]);
    // Compares addresses across a cycle: the building contains the order, and the order names the
    // building that is still being read.
    EXPECT_EQ(restaurantBack->orderSlots[1]->GetEntity(), restaurantBack) << "the order points back at its building";
    EXPECT_EQ(restaurantBack->refillTime, 12.0f);

    // A converter member that cannot be read is reported by the converter
    // and skipped; the rest of the converter, and of the save, loads.
    const std::string queue = R"("converterQueue":{"$id":")";
    // Finding the queue first anchors the next search, so the TimeLeft that gets damaged is the
    // kitchen's.
    const std::size_t at = text.find(queue);
    ASSERT_NE(at, std::string::npos);
    std::string damaged = text;
    const std::size_t time = damaged.find("\"TimeLeft\":42.5", at);
    ASSERT_NE(time, std::string::npos);
    // Turns the number 42.5 into the string "soon". The text remains valid JSON, so what fails is
    // the conversion of one member, not the parsing.
    damaged.replace(time, std::string("\"TimeLeft\":42.5").size(), "\"TimeLeft\":\"soon\"");
    engine::MemoryLogSink sink;
    const auto recovered = Serialization::DeserializeSnapshot(damaged);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "OnError!"));
    auto* kitchenRecovered = dynamic_cast<ResourceConverterEntity*>(recovered->World->StaticEntities()[1].get());
    ASSERT_TRUE(kitchenRecovered);
    EXPECT_EQ(kitchenRecovered->converterQueue.size(), 2u) << "skipped, then given its base slots back";
    EXPECT_TRUE(kitchenRecovered->converterQueue[0].IsEmpty());
    // A member outside the queue keeps its value, so the failure did not cost the whole building.
    EXPECT_EQ(kitchenRecovered->ViewGuid, "kitchen");
    EXPECT_EQ(recovered->World->Forests()[0]->Entities().size(), 5u);
}

TEST_F(SerializationTest, AnOrderOfAnOldBuildDropsItsAnimalHintReward) {
    constexpr const char* TURTLE = "eeeeeeee-0000-4000-8000-0000000000d4";
    // The folder and the class both matter to the lookup by guid, so the animal is registered
    // under Animals as an AnimalType.
    t.AddResource("Animals/Turtle", {{"$type", "AnimalType"}, {"guid", TURTLE}});
    const std::shared_ptr<World> world = t.RichWorld();
    const auto* turtle = t.Find<AnimalType>(TURTLE);
    ASSERT_TRUE(turtle);
    Order& order = *world->OrderManager.ActiveOrders.at(0);
    // Set by hand so that the text contains a reward of this class; the reader must then drop it
    // without losing the order around it.
    order.Reward = std::make_shared<AnimalHintReward>(turtle);

    std::string text;
    const auto back = RoundTrip(world, &text);
    EXPECT_NE(text.find("Canopy.AnimalHintReward"), std::string::npos) << "written as old builds wrote it";
    ASSERT_EQ(back->World->OrderManager.ActiveOrders.size(), 1u) << "the order itself loads";
    const Order& loaded = *back->World->OrderManager.ActiveOrders[0];
    EXPECT_EQ(loaded.Reward, nullptr);
    EXPECT_EQ(loaded.Items.size(), 1u);

    // Should one be paid, it is one more fact, never past the animal's count.
    AnimalHintReward hint(turtle);
    // Six payments must end exactly at factsAmount, which the resource above leaves at its
    // default. The check needs that default to be six or less.
    for (int i = 0; i < 6; ++i) hint.Collect();
    EXPECT_EQ(world->AnimalFactTracker.GetAmount(turtle), turtle->factsAmount);
}

// Kinds the save does not list yet.
class UnlistedLandmark : public StaticEntity {
public:
    using StaticEntity::StaticEntity;
};
// The landmark can be saved as the StaticEntity it derives from. A bare GridEntity offers no such
// listed class to fall back on, so this one is left out.
class UnlistedTile : public GridEntity {
public:
    using GridEntity::GridEntity;
};

TEST_F(SerializationTest, AnUnlistedKindCostsItsOwnStateNotTheWholeSave) {
    const std::shared_ptr<World> world = t.RichWorld();
    auto landmark = std::make_shared<UnlistedLandmark>(t.Find<StaticEntityType>(guids::TOWER), "tower-view");
    // A value held by the base class, chosen to show that state known to StaticEntity survives
    // even when the derived class is not listed.
    landmark->StageIndex = 1;
    world->AddStaticEntity(landmark);
    world->Forests()[1]->AddEntity(std::make_shared<UnlistedTile>(nullptr, engine::Vector2Int{1, 1}));
    engine::MemoryLogSink sink;
    std::string text;
    const auto back = RoundTrip(world, &text);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Save: UnlistedLandmark is not a saved class; saved as a Canopy.StaticEntity, Canopy"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Save: UnlistedTile is not a saved class; left out of the save"));
    // The hut and the landmark. The second area likewise ends with its one original entity, the
    // tile being gone.
    ASSERT_EQ(back->World->StaticEntities().size(), 2u);
    EXPECT_EQ(back->World->StaticEntities()[1]->ViewGuid, "tower-view");
    EXPECT_EQ(back->World->StaticEntities()[1]->StageIndex, 1);
    EXPECT_EQ(back->World->Forests()[1]->Entities().size(), 1u) << "the unlisted tile is dropped, its area stays";
    EXPECT_EQ(back->World->Forests()[0]->Entities().size(), 5u);
}

TEST_F(SerializationTest, ASnapshotWithoutAWorldIsUnreadable) {
    // An empty object, a world that is null, a null root, an array as root, and a root that is a
    // world instead of a snapshot. Each must throw rather than yield a snapshot whose World is
    // null.
    for (const char* text : {"{}", R"({"World":null})", "null", "[]", R"({"$type":"Canopy.World, Canopy"})"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Serialization::DeserializeSnapshot(text), SaveFormatError);
    }
}

// --- Save, on a game that finished loading ---

class SaveTest : public ::testing::Test {
protected:
    // Boots a new game and insists that loading is over, since Save would otherwise refuse and
    // each test would start from a false premise.
    void SetUp() override {
        t.AddGameScenes();
        ASSERT_TRUE(t.StartGame());
        ASSERT_TRUE(GameInitializer::IsGameLoaded());
    }
    World& TheWorld() { return *World::Instance(); }
    void TearDown() override {
        // Repeats per id until none is left. The list is fixed, so a test that blocks under a
        // further id has to add it here or unblock it itself.
        for (const char* id : {Serialization::DIALOG_RUNNING_ID, Serialization::SAVE_REPLACED_ID, "Other"})
            while (std::count(Serialization::BlockingIds().begin(), Serialization::BlockingIds().end(), id)) Serialization::Unblock(id);
    }

    SaveFixture t;
};

TEST_F(SaveTest, SaveStoresTheWorldAndItsTimeStamp) {
    // Moves the clock away from the start, so that a stamp left over from loading cannot pass for
    // the new one.
    t.clock->Advance(12.0);
    TheWorld().ExperienceLevel = 4;
    Serialization::Save();
    ASSERT_TRUE(t.prefs->HasKey("SaveFile"));
    EXPECT_EQ(TheWorld().LastSaveTimeStamp, t.clock->UtcNow());
    const auto back = Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile"));
    EXPECT_EQ(back->World->ExperienceLevel, 4);
    // The stamp inside the text is the new one too, so it is set before the world is written. Set
    // afterwards, a loaded game would carry the stamp of the save before.
    EXPECT_EQ(back->World->LastSaveTimeStamp, t.clock->UtcNow());
    EXPECT_EQ(back->MigrationVersion, SnapshotMigrator::CURRENT_MIGRATION_VERSION);
    EXPECT_EQ(back->World->Forests().size(), 1u);
    EXPECT_EQ(back->World->Forests()[0]->Entities().size(), 2u) << "the two rocks of the new game";
}

TEST_F(SaveTest, ARefusedSaveTouchesNothing) {
    const engine::DateTime stamp = TheWorld().LastSaveTimeStamp;
    // 40 s pass so that a stamp wrongly renewed would differ from the one kept above.
    t.clock->Advance(40.0);
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    Serialization::Save();
    EXPECT_FALSE(t.prefs->HasKey("SaveFile"));
    EXPECT_EQ(TheWorld().LastSaveTimeStamp, stamp);
    Serialization::Unblock(Serialization::DIALOG_RUNNING_ID);

    // This text is no valid save, so any write would replace it visibly. The second half tests the
    // other ground for refusal, with no id blocked.
    t.prefs->SetString("SaveFile", "earlier");
    t.runtime->Scenes().UnloadSceneAsync("Startup");  // the game is no longer loaded
    // The unload is asynchronous and needs a frame to take effect.
    t.Frames(1);
    ASSERT_FALSE(GameInitializer::IsGameLoaded());
    Serialization::Save();
    EXPECT_EQ(t.prefs->GetString("SaveFile"), "earlier");
    // The world outlives the unloaded scene, so its stamp can still be checked.
    EXPECT_EQ(TheWorld().LastSaveTimeStamp, stamp);
}

TEST_F(SaveTest, BlockingCountsEachIdOnce) {
    // Deletes the key before trying, so each call reports on its own attempt and not on a file
    // left by an earlier one.
    const auto saves = [&] {
        t.prefs->DeleteKey("SaveFile");
        Serialization::Save();
        return t.prefs->HasKey("SaveFile");
    };
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    EXPECT_EQ(Serialization::BlockingIds().size(), 1u);
    EXPECT_FALSE(saves());
    Serialization::Unblock(Serialization::DIALOG_RUNNING_ID);
    EXPECT_TRUE(saves()) << "the same id blocked twice is registered once";

    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    Serialization::Block("Other");
    Serialization::Unblock(Serialization::DIALOG_RUNNING_ID);
    EXPECT_FALSE(saves()) << "another id still blocks";
    Serialization::Unblock("Other");
    EXPECT_TRUE(saves());
    // Lifting an id that was never blocked is harmless and leaves saving possible.
    Serialization::Unblock("never blocked");
    EXPECT_TRUE(saves());
}

TEST_F(SaveTest, ReplacingTheSaveFileBlocksTheAutosaveForGood) {
    // A progression reset: block first, then delete the save; the game
    // restarts before anything may save again.
    Serialization::Save();
    ASSERT_TRUE(t.prefs->HasKey("SaveFile"));
    // Blocking comes before the deletion: in the reverse order a save in between would bring back
    // the file just removed. This test never lifts the id; TearDown does.
    Serialization::Block(Serialization::SAVE_REPLACED_ID);
    t.prefs->DeleteKey("SaveFile");
    // An hour is far beyond the autosave interval, yet elapsed time does not lift a block.
    t.clock->Advance(3600.0);
    Serialization::Save();
    EXPECT_FALSE(t.prefs->HasKey("SaveFile"));
    // A debug slot load: the slot's text stays as written.
    t.prefs->SetString("SaveFile", "the slot's save");
    Serialization::Save();
    EXPECT_EQ(t.prefs->GetString("SaveFile"), "the slot's save");
}

}  // namespace
