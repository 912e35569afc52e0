// Animal orders: the gates of the order timer, the orders made when it runs
// out, and how orders leave the list.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/OrderManager.h"
#include "game/economy/OrdersFixture.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace {

using namespace canopy;

// The fixture holds this key from the start and leaves the tutorial key unset, so the tutorial's
// limit on created orders applies unless a test sets that key itself.
constexpr const char* ANIMALS_KEY = "animal-orders-unlocked";
constexpr const char* TUTORIAL_KEY = "tutorial-stage-completed";

// What the settings offer animals.
enum class Offer { Fruit, LockedOnly, WorthlessOnly };

// One green area with grown trees of a listed kind, one animal with facts
// left and the unlock key held: every gate of the order timer holds.
struct AnimalOrdersWorld : orders_test::OrdersWorld {
    // Settings and tree type are made before the manager data, which refers to both by guid. The
    // fields a test passes in replace the defaults, so {"StartOrderAmount", 3} changes the cap and
    // leaves the other gates as they were.
    explicit AnimalOrdersWorld(nlohmann::json dataFields = nlohmann::json::object(), Offer offer = Offer::Fruit,
                               int treeCount = 2) {
        fruit = Item("Fruit", 2);
        berry = Item("Berry", 1);
        // All four items exist in each world, whichever offer is chosen. In the LockedOnly case
        // fruit and berry are still available, which shows that the gate looks at what the
        // settings offer and not at what the world has.
        const auto* locked = Item("Locked", 1, {{"RequiredLevel", 30}});
        const auto* worthless = FreeItem("Worthless");
        const std::vector<const ItemType*> offered = offer == Offer::Fruit        ? std::vector<const ItemType*>{fruit, berry}
                                                     : offer == Offer::LockedOnly ? std::vector<const ItemType*>{locked}
                                                                                  : std::vector<const ItemType*>{worthless};
        // The multiplier sets the experience of a made order to five times its value, which the
        // first-order test checks.
        settings = Settings(offered, {{"ExperienceMultiplier", 5.0}});
        treeType = Asset<TreeType>("Entities/Trees/Fig", "TreeType", nlohmann::json::object());
        // Two facts let the gate be tested on both sides: one found leaves the timer running, two
        // found stop it.
        animal = Asset<AnimalType>("Animals/Turtle", "AnimalType", {{"factsAmount", 2}, {"factTermsBase", "Turtle"}});
        nlohmann::json data = {{"OrdererSettings", settings->Guid()},
                               {"StartOrderAmount", 1},
                               {"RequiredProgressionKey", ANIMALS_KEY},
                               {"TutorialStageCompletedProgressionKey", TUTORIAL_KEY},
                               {"EntityTypesToSpawnOn", {treeType->Guid()}},
                               {"OrderDescriptions", Descriptions()}};
        // Runs last on the data, because update overwrites keys that are already there.
        data.update(dataFields);
        Asset<AnimalOrderManagerData>("AnimalOrderManagerData", "AnimalOrderManagerData", data);
        for (int i = 0; i < treeCount; ++i) {
            // Trees fill rows of three: index 0 stands at (0, 0), 1 at (1, 0) and 3 would stand at
            // (0, 1), so no two share a cell.
            auto tree = std::dynamic_pointer_cast<TreeEntity>(treeType->CreateEntity({i % 3, i / 3}, ""));
            t.Place(tree);
            tree->Grow();
            trees.push_back(tree);
        }
        t.forest->SetGreenState(true);
        world().Progression.SetKey(ProgressionKey(ANIMALS_KEY));
    }

    OrderManager& manager() { return world().OrderManager; }

    // An open order on the entity asking for one unit of the item.
    std::shared_ptr<Order> OrderOn(const std::shared_ptr<Entity>& entity, const ItemType* item) {
        // Goes straight to AddOrder and past the timer and its gates, so a test can put an order
        // on an entity even where the manager would make none. The amounts are fixed, one unit and
        // 5 experience, and the plain reward is null as for the orders the manager makes.
        auto order = std::make_shared<Order>(entity);
        order->SetData({std::make_shared<OrderItem>(item, 1, ItemSource::AnimalLure)}, nullptr,
                       std::make_shared<ExperienceReward>(5), &Data()->OrderDescriptions.front());
        manager().AddOrder(order);
        return order;
    }
    const AnimalOrderManagerData* Data() { return AnimalOrderManagerData::Instance(); }

    const ItemType* fruit = nullptr;
    const ItemType* berry = nullptr;
    const OrdererSettingsType* settings = nullptr;
    const TreeType* treeType = nullptr;
    const AnimalType* animal = nullptr;
    // In the order of creation, so trees[0] and trees[1] are the two trees of a default world.
    std::vector<std::shared_ptr<TreeEntity>> trees;
};

// Each case starts from a world where all gates hold and changes what its gate needs, so a stopped
// timer points to that gate. Cases that expect a running timer mark the near side of a limit.
TEST(AnimalOrderManagerTest, TheTimerRunsOnlyWhileEveryGateHolds) {
    struct Case {
        const char* what;
        // Laid over the default manager data while the world is built; setup runs afterwards on
        // the finished world.
        nlohmann::json data;
        Offer offer;
        std::function<void(AnimalOrdersWorld&)> setup;
        bool runs;
    };
    const auto none = [](AnimalOrdersWorld&) {};
    const Case cases[] = {
        {"every gate holds", nlohmann::json::object(), Offer::Fruit, none, true},
        {"the cap of open orders is reached", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.OrderOn(w.trees[0], w.fruit); }, false},
        {"a higher level raises the cap", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) {
             w.OrderOn(w.trees[0], w.fruit);
             // Level 2 adds one to the starting cap of 1, so the one open order no longer fills
             // it.
             w.world().ExperienceLevel = 2;
         },
         true},
        {"the unlock key is not held", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.world().Progression.RemoveKey(ProgressionKey(ANIMALS_KEY)); }, false},
        {"every animal fact is found", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.world().AnimalFactTracker.SetAmount(w.animal, 2, false, false); }, false},
        {"one fact is still to find", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.world().AnimalFactTracker.SetAmount(w.animal, 1, false, false); }, true},
        {"the area is not green", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.t.forest->SetGreenState(false); }, false},
        {"only saplings stand there", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) {
             // Takes back the growth from the constructor; the trees stay in place, so only their
             // age can stop the timer.
             for (auto& tree : w.trees) tree->IsFullyGrown = false;
         },
         false},
        {"the trees are not a kind animals sit on", {{"EntityTypesToSpawnOn", nlohmann::json::array()}}, Offer::Fruit, none,
         false},
        {"every tree carries an order already", {{"StartOrderAmount", 5}}, Offer::Fruit,
         [](AnimalOrdersWorld& w) {
             // The cap is raised to 5 for this case, so two open orders stay below it and the lack
             // of a free tree is what stops the timer.
             for (auto& tree : w.trees) w.OrderOn(tree, w.fruit);
         },
         false},
        {"the settings offer only locked items, though others are available", nlohmann::json::object(), Offer::LockedOnly,
         none, false},
        {"the settings offer only items worth nothing", nlohmann::json::object(), Offer::WorthlessOnly, none, false},
        {"the tutorial allows the fourth order", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.manager().totalOrdersCreated = 3; }, true},
        {"the tutorial stops the fifth", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) { w.manager().totalOrdersCreated = 4; }, false},
        {"the tutorial key lifts the limit", nlohmann::json::object(), Offer::Fruit,
         [](AnimalOrdersWorld& w) {
             // Far above the count of 4 that stops the timer without the key, so only the key can
             // explain a running one.
             w.manager().totalOrdersCreated = 40;
             w.world().Progression.SetKey(ProgressionKey(TUTORIAL_KEY));
         },
         true},
    };
    for (const Case& c : cases) {
        // A fresh world for each case keeps keys, orders and levels from leaking into the next.
        AnimalOrdersWorld w(c.data, c.offer);
        c.setup(w);
        const std::size_t before = w.manager().ActiveOrders.size();
        // The timer starts far above the tick, so it cannot run out here: 100 - 10 gives 90 when
        // the gates hold, and 100 stays when one fails. The order count must be the same either
        // way.
        w.manager().timeTillNextOrder = 100.0f;
        w.manager().Tick(10.0f);
        EXPECT_FLOAT_EQ(w.manager().timeTillNextOrder, c.runs ? 90.0f : 100.0f) << c.what;
        EXPECT_EQ(w.manager().ActiveOrders.size(), before) << c.what;
    }
}

// With a starting amount of 0 the cap shows the level's share alone. It steps up at levels 2, 5
// and 8, which fits (level + 1) / 3 in whole numbers: level 4 gives 5 / 3 = 1, level 5 gives 6 / 3
// = 2.
TEST(AnimalOrderManagerTest, TheCapGrowsWithTheLevel) {
    AnimalOrdersWorld w(nlohmann::json{{"StartOrderAmount", 0}});
    const std::pair<int, int> levels[] = {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {7, 2}, {8, 3}, {10, 3}};
    for (const auto& [level, cap] : levels) {
        w.world().ExperienceLevel = level;
        EXPECT_EQ(w.manager().currentMaxOrderAmount(), cap) << "level " << level;
    }
    w.world().ExperienceLevel = 4;
    w.OrderOn(w.trees[0], w.fruit);
    w.manager().timeTillNextOrder = 50.0f;
    w.manager().Tick(5.0f);
    EXPECT_FLOAT_EQ(w.manager().timeTillNextOrder, 50.0f) << "level 4 allows one open order";
}

// A timer at exactly 0 does not count as run out: with a gate failing it stays at 0 and makes
// nothing. Once the gates hold, the tick of 0.5 takes it below 0 and the order is made in that
// same tick.
TEST(AnimalOrderManagerTest, TheFirstOrderComesOnTheFirstTickWhereEveryGateHolds) {
    AnimalOrdersWorld w;
    std::vector<Order*> created;
    w.manager().OrderCreatedSignal.AddListener([&](Order* order) { created.push_back(order); });
    w.t.forest->SetGreenState(false);
    w.manager().Tick(1.0f);
    EXPECT_TRUE(w.manager().ActiveOrders.empty());
    EXPECT_FLOAT_EQ(w.manager().timeTillNextOrder, 0.0f) << "a new world's timer waits at 0";

    w.t.forest->SetGreenState(true);
    w.manager().Tick(0.5f);
    ASSERT_EQ(w.manager().ActiveOrders.size(), 1u);
    const Order& order = *w.manager().ActiveOrders.front();
    EXPECT_EQ(created, (std::vector<Order*>{w.manager().ActiveOrders.front().get()}));
    EXPECT_EQ(w.manager().totalOrdersCreated, 1);
    // Making an order draws the next wait, between 300 and 600 seconds, so the bounds are checked
    // and not one value.
    EXPECT_GE(w.manager().timeTillNextOrder, 300.0f);
    EXPECT_LE(w.manager().timeTillNextOrder, 600.0f);
    // The tree is a free choice among those without an order, so either one is right.
    EXPECT_TRUE(order.GetEntity() == w.trees[0].get() || order.GetEntity() == w.trees[1].get());
    EXPECT_EQ(order.Source(), ItemSource::AnimalLure);
    EXPECT_EQ(order.Reward, nullptr) << "animals pay experience only";
    ASSERT_NE(order.ExperienceReward, nullptr);
    EXPECT_EQ(order.ExperienceReward->Amount(), 5 * order.Value());
    EXPECT_GT(order.Value(), 0);
    EXPECT_EQ(order.Character, w.Speaker());
    for (const auto& line : order.Items) EXPECT_TRUE(line->ItemType == w.fruit || line->ItemType == w.berry);
}

// The tick is far longer than the longest wait of 600, yet the time left over is not spent on more
// orders. The cap of 3 and the second free tree leave room for another, so neither explains the
// single order. The next long tick uses up the new wait and makes the second.
TEST(AnimalOrderManagerTest, ALongOfflineTickMakesOneOrder) {
    AnimalOrdersWorld w(nlohmann::json{{"StartOrderAmount", 3}});
    w.manager().Tick(100000.0f);
    EXPECT_EQ(w.manager().ActiveOrders.size(), 1u);
    w.manager().Tick(100000.0f);
    EXPECT_EQ(w.manager().ActiveOrders.size(), 2u);
    EXPECT_NE(w.manager().ActiveOrders[0]->GetEntity(), w.manager().ActiveOrders[1]->GetEntity())
        << "one order per entity";
}

// Traced: 30 - 10 = 20, the 500 seconds without a green area take nothing, 20 - 19 = 1 is not yet
// run out, and 1 - 2 = -1 makes the order.
TEST(AnimalOrderManagerTest, TheTimerStandsStillWhileAGateFailsAndRunsOnAfter) {
    AnimalOrdersWorld w;
    w.manager().timeTillNextOrder = 30.0f;
    w.manager().Tick(10.0f);
    w.t.forest->SetGreenState(false);
    w.manager().Tick(500.0f);
    EXPECT_FLOAT_EQ(w.manager().timeTillNextOrder, 20.0f);
    w.t.forest->SetGreenState(true);
    w.manager().Tick(19.0f);
    EXPECT_TRUE(w.manager().ActiveOrders.empty());
    w.manager().Tick(2.0f);
    EXPECT_EQ(w.manager().ActiveOrders.size(), 1u);
}

// With fruit asked for on the first tree, each draw has to end at berry on the second. The draw is
// random, so it is repeated 20 times to catch a choice that is only sometimes wrong.
TEST(AnimalOrderManagerTest, NewOrdersAvoidItemsOfOpenOrders) {
    AnimalOrdersWorld w(nlohmann::json{{"StartOrderAmount", 3}});
    // Twenty orders would run into the tutorial's limit after the fourth, so the key is set first.
    w.world().Progression.SetKey(ProgressionKey(TUTORIAL_KEY));
    w.OrderOn(w.trees[0], w.fruit);
    for (int draw = 0; draw < 20; ++draw) {
        // Each made order sets a new wait of at least 300, so the timer is put back before the
        // next draw.
        w.manager().timeTillNextOrder = 0.0f;
        w.manager().Tick(1.0f);
        ASSERT_EQ(w.manager().ActiveOrders.size(), 2u);
        // A copy of the shared pointer, which keeps the order alive through RemoveOrder below.
        const auto made = w.manager().ActiveOrders.back();
        EXPECT_EQ(made->GetEntity(), w.trees[1].get()) << "the first tree carries an order";
        for (const auto& line : made->Items) EXPECT_EQ(line->ItemType, w.berry);
        // Frees the second tree and the berry again; without this the next draw would have
        // neither.
        w.manager().RemoveOrder(made.get());
    }
}

// Below 0 the timer has run out, and that is handled even while a gate fails: no order can be
// made, but a new wait is drawn. This differs from a timer at 0, which stands still until the
// gates hold.
TEST(AnimalOrderManagerTest, ARunOutTimerWithNothingToSitOnWaitsAgain) {
    AnimalOrdersWorld w;
    w.t.forest->SetGreenState(false);
    w.manager().timeTillNextOrder = -5.0f;  // as a save may hold it
    w.manager().Tick(1.0f);
    EXPECT_TRUE(w.manager().ActiveOrders.empty());
    EXPECT_GE(w.manager().timeTillNextOrder, 300.0f);

    w.t.forest->SetGreenState(true);
    // NaN compares false with every number, so a plain check for a timer below 0 would not see it
    // as run out. Two ticks are allowed for the recovery, and the cap of 1 keeps the second from
    // adding another order.
    w.manager().timeTillNextOrder = std::numeric_limits<float>::quiet_NaN();
    w.manager().Tick(1.0f);
    w.manager().Tick(1.0f);
    EXPECT_EQ(w.manager().ActiveOrders.size(), 1u) << "a NaN timer from a save does not stop orders for good";
}

// Completing an order also removes it, and the removal is announced before the completion.
// Listeners to the removal therefore see a list without the order, while the order itself is still
// alive.
TEST(AnimalOrderManagerTest, CompletingAndRemovingAnnounceInOrder) {
    AnimalOrdersWorld w(nlohmann::json{{"StartOrderAmount", 3}});
    const auto first = w.OrderOn(w.trees[0], w.fruit);
    const auto second = w.OrderOn(w.trees[1], w.berry);
    std::vector<std::string> calls;
    w.manager().OrderRemovedSignal.AddListener([&](Order* order) {
        // Out of the list before the signal.
        calls.push_back((order == first.get() ? "removed first, left " : "removed second, left ") +
                        std::to_string(w.manager().ActiveOrders.size()));
    });
    EventBus::OrderCompletedSignal.AddListener([&](Order* order) {
        calls.push_back(order == first.get() ? "completed first" : "completed second");
    });
    w.manager().CompleteOrder(first.get());
    w.manager().RemoveOrder(second.get());
    // The order is no longer in the list, so this second removal must not raise the signal again.
    w.manager().RemoveOrder(second.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"removed first, left 1", "completed first", "removed second, left 0"}));
    EXPECT_TRUE(w.manager().ActiveOrders.empty());
}

// Each broken order lacks one thing: its speaker, the item of a line, or its entity. The list must
// keep the valid one and log one warning for each of the other three.
TEST(AnimalOrderManagerTest, OrdersThatDidNotLoadWholeAreDropped) {
    AnimalOrdersWorld w(nlohmann::json{{"StartOrderAmount", 9}});
    const auto valid = w.OrderOn(w.trees[0], w.fruit);
    const auto noSpeaker = w.OrderOn(w.trees[1], w.fruit);
    noSpeaker->Character = nullptr;
    const auto noLineItem = w.OrderOn(w.trees[1], w.fruit);
    noLineItem->Items.front()->ItemType = nullptr;
    auto gone = std::make_shared<HoleEntity>(nullptr, engine::Vector2Int{2, 2});
    const auto noEntity = w.OrderOn(gone, w.fruit);
    // The test lets go of the hole, which leaves the order with an entity that is gone, as after a
    // load that could not find it.
    gone.reset();
    // A missing experience reward alone is no reason to drop an order: OnDeserialized of the order
    // puts in one with amount 0.
    noEntity->ExperienceReward = nullptr;
    noEntity->OnDeserialized();
    ASSERT_NE(noEntity->ExperienceReward, nullptr);
    EXPECT_EQ(noEntity->ExperienceReward->Amount(), 0) << "a missing experience reward pays 0";

    // Set up just before the call under test, so that the count covers the manager's warnings.
    engine::MemoryLogSink sink;
    w.manager().OnDeserialized();
    EXPECT_EQ(w.manager().ActiveOrders, (std::vector<std::shared_ptr<Order>>{valid}));
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Removed Order because deserializtion was invalid"));
}

// One unavailable line is enough, even beside the available fruit. The required level itself
// counts as reached: the item is unavailable below level 5 and available at 5.
TEST(AnimalOrderManagerTest, AnOrderAskingForAnItemNotAvailableNowIsNoticed) {
    AnimalOrdersWorld w;
    const auto* late = w.Item("Late", 1, {{"RequiredLevel", 5}});
    const auto order = w.OrderOn(w.trees[0], w.fruit);
    EXPECT_FALSE(order->AsksForUnavailableItem());
    order->Items.push_back(std::make_shared<OrderItem>(late, 1, ItemSource::AnimalLure));
    EXPECT_TRUE(order->AsksForUnavailableItem());
    w.world().ExperienceLevel = 5;
    EXPECT_FALSE(order->AsksForUnavailableItem());
}

// Tracks one animal with no facts and one that leaves the amount out and so gets 4. The type holds
// no progress of its own; its answers change with the world's tracker.
TEST(AnimalTypeTest, FactsAreCountedByTheWorldsTracker) {
    orders_test::OrdersWorld w;
    const auto* none = w.Asset<AnimalType>("Animals/Moth", "AnimalType", {{"factsAmount", 0}});
    const auto* loris = w.Asset<AnimalType>("Animals/Loris", "AnimalType",
                                            {{"factTermsBase", "SlowLoris"}, {"NameKey", "Animals/SlowLoris"},
                                             {"BehaviourType", "IdleOnGround"}});
    // Moth was made first but is listed second, so the list does not follow the order of creation.
    EXPECT_EQ(AnimalType::All(), (std::vector<const AnimalType*>{loris, none}));
    EXPECT_EQ(loris->TotalFacts(), 4);
    EXPECT_EQ(loris->UnlockedFacts(), 0);
    EXPECT_FALSE(loris->IsUnlocked());
    EXPECT_FALSE(loris->AllFactsDiscovered());
    EXPECT_TRUE(loris->HasBehaviour());
    EXPECT_FALSE(none->HasBehaviour());
    EXPECT_TRUE(none->AllFactsDiscovered()) << "no facts: discovered at once";
    w.world().AnimalFactTracker.SetAmount(loris, 4, false, false);
    EXPECT_TRUE(loris->IsUnlocked());
    EXPECT_TRUE(loris->AllFactsDiscovered());
    EXPECT_EQ(loris->LatinNameKey(), "Animals/SlowLoris/Latin");
    // Terms are built from the base name and a number that starts at 1 and has two digits.
    const std::vector<std::string> terms = {"Facts/Animals/SlowLoris01", "Facts/Animals/SlowLoris02",
                                            "Facts/Animals/SlowLoris03", "Facts/Animals/SlowLoris04"};
    EXPECT_EQ(loris->FactTerms(), terms);
    // The same address twice: the list is kept and handed out by reference, not built anew for
    // each call.
    EXPECT_EQ(&loris->FactTerms(), &loris->FactTerms());
    EXPECT_TRUE(none->FactTerms().empty());
}

}  // namespace
