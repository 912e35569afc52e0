// Quest requirements: every counting kind read from a quest type, cloned,
// and counting only matching events while it listens, up to its target; the
// static entity kinds answering from the live world.

#include <functional>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/CountingQuestRequirement.h"
#include "game/goals/StaticEntityIsHiddenQuestRequirement.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/raids/RaidSignals.h"
#include "game/services/Localization.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "tests/game/goals/QuestFixture.h"

namespace goals_test {
namespace {

using canopy::CountingQuestRequirement;
using canopy::EventBus;
using canopy::ItemSource;
using nlohmann::json;

// Events a case raises; kept alive by the case for the whole test.
struct Events {
    // Raises one event that the requirement under test has to count, by the step of its case.
    std::function<void()> match;
    // Raises a near miss: the same signal with another type or source or, for the raid kinds, the
    // signal of the other kind.
    std::function<void()> other;
};

// One row per kind of requirement. The table is built before any test runs, so a row holds a
// function that makes its assets and events later, when a fixture exists.
struct CountingCase {
    const char* name;
    // The authored record (without target) and the events that do and do not count.
    std::function<std::pair<json, Events>(QuestFixture&)> make;
    // Written into the record as AmountNeeded by the test, so the rows do not have to repeat it.
    int target;
    // What a single match adds to the count: 4 in the inventory row, whose event adds four items
    // at once, and 1 in the others.
    int step;
};

// Completing an order of the source on the entity (which the order only
// refers to, so the event keeps it alive).
std::function<void()> OrderOn(std::shared_ptr<canopy::Entity> entity, ItemSource source) {
    auto order = std::make_shared<canopy::Order>(entity);
    // The order item has no item type, so the source and the entity are what a requirement can
    // tell orders apart by.
    order->Items.push_back(std::make_shared<canopy::OrderItem>(nullptr, 1, source));
    return [entity, order] { EventBus::OrderCompletedSignal.Dispatch(order.get()); };
}

Events OrderEvents(std::function<void()> match, std::function<void()> other) { return {match, other}; }

// The jobs are never run; their completion is signalled directly. The signal gets a plain pointer,
// so each closure holds its job through a shared pointer and can be called repeatedly.
Events JobEvents(const canopy::JobType* counted, const canopy::JobType* ignored) {
    auto match = std::make_shared<canopy::Job>(counted);
    auto other = std::make_shared<canopy::Job>(ignored);
    return {[match] { EventBus::JobCompletedSignal.Dispatch(match.get()); },
            [other] { EventBus::JobCompletedSignal.Dispatch(other.get()); }};
}

// To cover another counting kind, add a row with a unique name. Its two events should differ in
// just the property the requirement filters by, so that a filter that is missing shows up as a
// wrong count.
const CountingCase COUNTING_CASES[] = {
    {"items_added_to_the_inventory",
     [](QuestFixture& f) {
         // The one row where a match can overshoot: with steps of 4 and a target of 10 the count
         // goes 4, 8 and then 10, not 12.
         const auto* wood = f.Item("Wood");
         const auto* stone = f.Item("Stone");
         // The closures hold the fixture by reference, which works because the test calls them
         // inside its own body, while the fixture lives.
         return std::pair{json{{"$type", "ItemQuestRequirement"}, {"ItemType", wood->Guid()}},
                          Events{[&f, wood] { f.world->Inventory.Add(wood, 4, ItemSource::Debug); },
                                 [&f, stone] { f.world->Inventory.Add(stone, 4, ItemSource::Debug); }}};
     },
     10, 4},
    {"orders_of_one_orderer_type",
     [](QuestFixture& f) {
         const auto* restaurant = f.Asset<canopy::OrdererEntityType>("Entities/Restaurant", "OrdererEntityType", json::object());
         const auto* hut = f.Asset<canopy::OrdererEntityType>("Entities/MedicineHut", "OrdererEntityType", json::object());
         // Both orders carry the same source, so the type of the ordering entity alone decides
         // which one counts.
         return std::pair{json{{"$type", "OrderFromOrdererQuestRequirement"}, {"OrdererEntityType", restaurant->Guid()}},
                          OrderEvents(OrderOn(std::make_shared<canopy::Entity>(restaurant), ItemSource::Restaurant),
                                      OrderOn(std::make_shared<canopy::Entity>(hut), ItemSource::Restaurant))};
     },
     3, 1},
    {"purchases_at_one_store_type",
     [](QuestFixture& f) {
         const auto* market = f.Asset<canopy::StoreEntityType>("Entities/Market", "StoreEntityType", json::object());
         const auto* boat = f.Asset<canopy::StoreEntityType>("Entities/Boat", "StoreEntityType", json::object());
         auto match = std::make_shared<canopy::StoreEntity>(market, "market-view");
         auto other = std::make_shared<canopy::StoreEntity>(boat, "boat-view");
         // Both purchases pass null as the second argument, so the store's type is the only
         // difference between them.
         return std::pair{json{{"$type", "BuyFromStoreQuestRequirement"}, {"StoreEntityType", market->Guid()}},
                          Events{[match] { EventBus::StoreItemBoughtSignal.Dispatch(match.get(), nullptr); },
                                 [other] { EventBus::StoreItemBoughtSignal.Dispatch(other.get(), nullptr); }}};
     },
     3, 1},
    {"animal_orders_only",
     [](QuestFixture&) {
         // One entity without a type serves both orders, which leaves the source as the only
         // difference. Both closures share its ownership.
         auto entity = std::make_shared<canopy::Entity>(nullptr);
         return std::pair{json{{"$type", "WorldOrderQuestRequirement"}},
                          OrderEvents(OrderOn(entity, ItemSource::AnimalLure), OrderOn(entity, ItemSource::Restaurant))};
     },
     2, 1},
    {"raid_nodes",
     [](QuestFixture&) {
         // This row and the next use each other's signal as the event that must not count, so a
         // requirement that listened to the wrong one would fail in both.
         return std::pair{json{{"$type", "RaidNodeQuestRequirement"}},
                          Events{[] { canopy::RaidSignals::RaidNodeCompletedSignal.Dispatch(); },
                                 [] { canopy::RaidSignals::RaidCompletedSignal.Dispatch(); }}};
     },
     3, 1},
    {"raids",
     [](QuestFixture&) {
         // With a target of 1 the first match already completes the requirement, and the later
         // matches check that the count stays at 1.
         return std::pair{json{{"$type", "RaidQuestRequirement"}},
                          Events{[] { canopy::RaidSignals::RaidCompletedSignal.Dispatch(); },
                                 [] { canopy::RaidSignals::RaidNodeCompletedSignal.Dispatch(); }}};
     },
     1, 1},
    {"obstacles_of_the_listed_types",
     [](QuestFixture& f) {
         const auto* rock = f.Asset<canopy::DestructableType>("Entities/Rock", "DestructableType", json::object());
         const auto* log = f.Asset<canopy::DestructableType>("Entities/Log", "DestructableType", json::object());
         const auto* bush = f.Asset<canopy::DestructableType>("Entities/Bush", "DestructableType", json::object());
         // The match uses the log, the second type in the list, so a requirement that looked only
         // at the first entry would fail.
         auto match = std::make_shared<canopy::DestructableEntity>(log, engine::Vector2Int{0, 0});
         auto other = std::make_shared<canopy::DestructableEntity>(bush, engine::Vector2Int{1, 0});
         return std::pair{json{{"$type", "RemoveDestructableEntityQuestRequirement"},
                               {"DestructableTypes", {rock->Guid(), log->Guid()}}},
                          Events{[match] { EventBus::DestructableRemovedSignal.Dispatch(match.get()); },
                                 [other] { EventBus::DestructableRemovedSignal.Dispatch(other.get()); }}};
     },
     3, 1},
    {"jobs_of_one_type",
     [](QuestFixture& f) {
         const auto* build = f.Asset<canopy::JobType>("Jobs/Build", "JobType", json::object());
         const auto* clear = f.Asset<canopy::JobType>("Jobs/Clear", "JobType", json::object());
         // The type refers to the build job by guid, and the event carries a job made from that
         // same loaded asset.
         return std::pair{json{{"$type", "CompleteJobQuestRequirement"}, {"JobType", build->Guid()}}, JobEvents(build, clear)};
     },
     3, 1},
    {"jobs_of_the_listed_types",
     [](QuestFixture& f) {
         const auto* build = f.Asset<canopy::JobType>("Jobs/Build", "JobType", json::object());
         const auto* plant = f.Asset<canopy::JobType>("Jobs/Plant", "JobType", json::object());
         const auto* clear = f.Asset<canopy::JobType>("Jobs/Clear", "JobType", json::object());
         // As with the obstacles, the counted job is of the second listed type.
         return std::pair{json{{"$type", "CompleteJobListQuestRequirement"}, {"JobTypes", {build->Guid(), plant->Guid()}}},
                          JobEvents(plant, clear)};
     },
     3, 1},
};

// Deriving from the fixture is what lets the test hand itself to the make function of its case.
class CountingRequirementTest : public QuestFixture, public ::testing::WithParamInterface<CountingCase> {};

// The case name becomes part of the test name, so names have to be unique and free of spaces and
// dashes.
INSTANTIATE_TEST_SUITE_P(Kinds, CountingRequirementTest, ::testing::ValuesIn(COUNTING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CountingRequirementTest, CountsMatchingEventsWhileListeningUpToItsTarget) {
    const CountingCase& c = GetParam();
    // This has to come before the quest is authored, since it creates the assets whose guids the
    // record refers to.
    auto [record, events] = c.make(*this);
    record["AmountNeeded"] = c.target;
    record["autoCompleteQuest"] = true;
    const canopy::QuestType* type = AuthorQuest("Q", {{"requirements", {record}}});
    ASSERT_EQ(type->Requirements().size(), 1u);
    // The quest type holds the requirements as templates. The test clones one by hand and drives
    // it without a quest, so starting and stopping to listen is entirely in its own hands.
    const auto clone = type->Requirements().front()->Clone();
    auto* counter = dynamic_cast<CountingQuestRequirement*>(clone.get());
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->AmountNeeded(), c.target);
    EXPECT_TRUE(counter->AutoCompleteQuest());
    // The expected count after a number of matches, capped at the target. For the inventory row
    // one match gives 4, and three give min(10, 12), which is 10.
    const auto counted = [&c](int matches) { return std::min(c.target, matches * c.step); };

    // The event really happens, wood included, but the clone is not listening yet, and what the
    // world already holds must not be counted afterwards.
    events.match();
    EXPECT_EQ(counter->CurrentAmount(), 0) << "events before initialization do not count";

    // The argument passed here is what IsLast reports back.
    clone->Initialize(true);
    EXPECT_TRUE(clone->IsLast());
    events.other();
    EXPECT_EQ(counter->CurrentAmount(), 0) << "events of other kinds, types or sources do not count";
    events.match();
    EXPECT_EQ(counter->CurrentAmount(), counted(1));

    clone->Dispose();
    events.match();
    EXPECT_EQ(counter->CurrentAmount(), counted(1)) << "a disposed requirement no longer listens";

    clone->Initialize(true);
    // Raises one event more than the target: for a target of 3, i runs from 2 to 5, which makes
    // four. Together with the match counted earlier this would take an uncapped counter past the
    // target.
    for (int i = 2; i <= c.target + 2; ++i) events.match();
    EXPECT_EQ(counter->CurrentAmount(), c.target) << "never past the target";
    EXPECT_TRUE(clone->IsCompleted());
    EXPECT_EQ(type->Requirements().front()->IsCompleted(), false) << "the template keeps its own counter";
    // The signals are shared beyond this test, so the clone has to stop listening before it is
    // destroyed.
    clone->Dispose();
}

TEST_F(QuestFixture, AnUnknownRequirementKindIsAnAuthoringErrorAndLeftOut) {
    // The count is compared with its value before the load, so errors reported earlier do not
    // matter.
    const std::size_t before = t.runtime->Assets().ErrorCount();
    const canopy::QuestType* type =
        AuthorQuest("Q", {{"requirements", {{{"$type", "FlyToTheMoonQuestRequirement"}}, CollectItem(Item("Wood"), 2)}}});
    EXPECT_GT(t.runtime->Assets().ErrorCount(), before);
    // The one left is the wood requirement: an entry that cannot be read does not take its
    // neighbours or the quest type with it.
    ASSERT_EQ(type->Requirements().size(), 1u);
}

TEST_F(QuestFixture, AStageRequirementAnswersFromTheLiveWorldEvenAsATemplate) {
    const auto hut = Landmark("Hut", 4);
    const canopy::QuestType* type = AuthorQuest("Q", {{"requirements", {ReachStage(*hut, 2, false)}}});
    // This is the template itself, neither cloned nor initialized, so its answer can come only
    // from looking at the world when asked. Stage 4 meets the target of 2, and after the change
    // below stage 1 no longer does.
    const auto& stage = *type->Requirements().front();
    EXPECT_TRUE(stage.IsCompleted()) << "an entity already beyond the target meets it at once";
    hut->StageIndex = 1;
    EXPECT_FALSE(stage.IsCompleted());
    // The hut stands at stage 1 while the text says 0/2, so the first number is not the entity's
    // stage.
    EXPECT_EQ(stage.ToString(), "StaticEntityStageQuestRequirement: Improve Hut to stage 0/2");
}

TEST_F(QuestFixture, AStaticEntityRequirementFindsItsEntityByTypeOrViewAndWarnsWithoutOne) {
    const auto hut = Landmark("Hut", 0);
    // Built directly and not read from a quest type, so the fields set here are the whole setup.
    // The entity type has to be set before Initialize, which looks for the entity.
    canopy::StaticEntityIsHiddenQuestRequirement hidden;
    hidden.StaticEntityType = hut->StaticEntityType();
    hidden.Initialize(true);
    EXPECT_EQ(hidden.GetRequirementEntity(), hut.get());
    EXPECT_FALSE(hidden.IsCompleted());
    // The requirement holds the live entity, so the change shows without another Initialize.
    hut->IsUsed = true;
    EXPECT_TRUE(hidden.IsCompleted());

    // Created before Initialize, so that the warning given there lands in it.
    engine::MemoryLogSink log;
    canopy::StaticEntityStageQuestRequirement missing;
    // The Tower type is loaded, but no entity of that type is placed. The lookup finds nothing,
    // and the requirement stays unmet instead of failing.
    missing.StaticEntityType =
        Asset<canopy::StaticEntityType>("Entities/Tower", "StaticEntityType", json::object());
    missing.TargetStageIndex = 1;
    missing.Initialize(true);
    EXPECT_EQ(missing.GetRequirementEntity(), nullptr);
    EXPECT_FALSE(missing.IsCompleted());
    EXPECT_TRUE(log.Contains("Could not find static entity of type Tower"));
}

TEST_F(QuestFixture, LabelsFillTheirTermsAndIconsFallBackToTheInspectIcon) {
    // The texts are global state. They are cleared here so that those of another test do not
    // answer, and again at the end so that these do not stay behind.
    canopy::Localization::Reset();
    t.content_.Write("Texts/English.json", {{"Quests/Description/CollectItem", "Collect {amount} {item}"},
                                            {"Quests/Description/RemoveDestructable", "Clear {amount} x {type}"},
                                            {"Items/Fig", "figs"},
                                            {"Entities/Rock", "rocks"},
                                            {"Jobs/Build/Start/Title", "Build the hut"},
                                            {"Quests/Override", "Do it {amount} times"}});
    t.AddResource("AssetReferences", {{"$type", "AssetReferences"},
                                      {"guid", "aaaaaaaa-0000-4000-8000-000000000003"},
                                      {"InspectIcon", "Icons/Inspect"}});
    // Titles are terms, not text: the label gets "figs" because the title Items/Fig is looked up
    // in the file above.
    const auto* fig = Item("Fig", {{"Title", "Items/Fig"}, {"Sprite", "Icons/Fig"}});
    const auto* rock = Asset<canopy::DestructableType>("Entities/Rock", "DestructableType", {{"Title", "Entities/Rock"}});
    // The root is only the middle of the term: Build leads to Jobs/Build/Start/Title, and so to
    // "Build the hut".
    const auto* build = Asset<canopy::JobType>("Jobs/Build", "JobType", {{"LocalizationTermRoot", "Build"}});
    // The last two requirements use the same job type, so the override alone explains their
    // different labels. The override is a term as well, and its amount is filled in like the
    // others.
    const canopy::QuestType* type = AuthorQuest(
        "Q", {{"requirements",
               {CollectItem(fig, 6),
                {{"$type", "RemoveDestructableEntityQuestRequirement"}, {"DestructableTypes", {rock->Guid()}}, {"AmountNeeded", 2}},
                {{"$type", "CompleteJobQuestRequirement"}, {"JobType", build->Guid()}, {"AmountNeeded", 1}},
                {{"$type", "CompleteJobQuestRequirement"},
                 {"JobType", build->Guid()},
                 {"AmountNeeded", 3},
                 {"useTitleOverride", true},
                 {"titleOverride", "Quests/Override"}}}}});
    const auto& rows = type->Requirements();
    ASSERT_EQ(rows.size(), 4u);
    // The fig is the one asset here with a sprite of its own, so the other three rows show the
    // inspect icon.
    const std::pair<std::string, std::string> expected[] = {{"Collect 6 figs", "Icons/Fig"},
                                                            {"Clear 2 x rocks", "Icons/Inspect"},
                                                            {"Build the hut", "Icons/Inspect"},
                                                            {"Do it 3 times", "Icons/Inspect"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->Label(), expected[i].first) << i;
        EXPECT_EQ(rows[i]->Icon(), expected[i].second) << i;
    }
    canopy::Localization::Reset();
}

}  // namespace
}  // namespace goals_test
