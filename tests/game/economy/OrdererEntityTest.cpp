// Orderer buildings: their slots, the refill timer, the orders they make and
// pay, and how a loaded building cleans its slots.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/core/FloatToInt.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ItemReward.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdersFixture.h"

namespace {

using namespace canopy;

constexpr const char* SECOND_SLOT_KEY = "restaurant-second-slot";
constexpr const char* THIRD_SLOT_KEY = "restaurant-third-slot";

// A world with one restaurant placed in it but not yet initialized. Tests that need orders in the
// slots at start-up can therefore write orderSlots first and call Initialize afterwards. Slots,
// refill timer and signals all belong to the restaurant, while the keys that unlock slots are held
// by the world's progression.
struct OrdererWorld : orders_test::OrdersWorld {
    OrdererWorld(nlohmann::json typeFields = nlohmann::json::object(), bool withItems = true) {
        bread = Item("Bread", 3);
        soup = Item("Soup", 2);
        tea = Item("Tea", 1);
        coins = Item("Coins", 1, {{"InventoryType", "None"}});
        const auto* late = Item("Late", 1, {{"RequiredLevel", 40}});
        // Without items the settings offer only Late, which needs level 40 and is not available,
        // so the generator finds nothing to ask for.
        settings = Settings(withItems ? std::vector<const ItemType*>{bread, soup, tea} : std::vector<const ItemType*>{late},
                            {{"ExperienceMultiplier", 5.0}});
        nlohmann::json fields = {{"DefaultSlotsAmount", 1},
                                 {"RefillTime", 30},
                                 {"OrdererSettings", settings->Guid()},
                                 {"OrderItems", Guids({bread, soup, tea})},
                                 {"RewardItemType", coins->Guid()},
                                 {"RewardQuantityFactor", 1.5},
                                 {"SlotUnlockRequirements", {SECOND_SLOT_KEY, THIRD_SLOT_KEY}},
                                 {"OrderDescriptions", Descriptions()},
                                 {"ItemSource", "Restaurant"}};
        // Fields passed by a test replace the defaults of the same name as a whole, so a list
        // given here is not merged with the one above.
        fields.update(typeFields);
        type = Asset<OrdererEntityType>("Entities/Orderers/Restaurant", "OrdererEntityType", fields);
        restaurant = std::dynamic_pointer_cast<OrdererEntity>(type->CreateEntity({0, 0}, "restaurant-view"));
        world().AddStaticEntity(restaurant);
    }

    // An order on the restaurant with one line per item, one unit each.
    std::shared_ptr<Order> OrderFor(std::vector<const ItemType*> items) {
        // The order is only made here, not placed: a test has to put it into orderSlots itself.
        auto order = std::make_shared<Order>(restaurant);
        std::vector<std::shared_ptr<OrderItem>> lines;
        for (const auto* item : items) lines.push_back(std::make_shared<OrderItem>(item, 1, ItemSource::Restaurant));
        order->SetData(std::move(lines), nullptr, std::make_shared<ExperienceReward>(1), nullptr);
        return order;
    }

    const ItemType* bread = nullptr;
    const ItemType* soup = nullptr;
    const ItemType* tea = nullptr;
    const ItemType* coins = nullptr;
    const OrdererSettingsType* settings = nullptr;
    const OrdererEntityType* type = nullptr;
    std::shared_ptr<OrdererEntity> restaurant;
};

TEST(OrdererEntityTest, SlotsComeFromTheDefaultAndTheKeysHeld) {
    struct Case {
        int defaults;
        std::vector<const char*> held;
        int slots;
    };
    // The count is the default plus one for each listed key that is held. The keys are
    // independent: the third one alone gives 2 slots, and a key the type does not list adds
    // nothing.
    const Case cases[] = {{1, {}, 1}, {1, {SECOND_SLOT_KEY}, 2}, {1, {THIRD_SLOT_KEY}, 2},
                          {1, {SECOND_SLOT_KEY, THIRD_SLOT_KEY}, 3}, {2, {"some-other-key"}, 2}, {0, {}, 0}};
    for (const Case& c : cases) {
        OrdererWorld w(nlohmann::json{{"DefaultSlotsAmount", c.defaults}});
        for (const char* key : c.held) w.world().Progression.SetKey(ProgressionKey(key));
        EXPECT_EQ(w.type->TotalSlots(), c.slots) << c.defaults << " and " << c.held.size() << " keys";
    }
}

TEST(OrdererEntityTest, TheTimerFillsFreeSlotsAndStopsWhileAllAreFull) {
    OrdererWorld w;
    w.world().Progression.SetKey(ProgressionKey(SECOND_SLOT_KEY));
    w.restaurant->Initialize();
    std::vector<int> added;
    // The listener looks up the slot of the order it is given, so the order must already be in its
    // slot when the signal is sent. Otherwise the index would be -1.
    w.restaurant->OrderAddedSignal.AddListener([&](Order* order) { added.push_back(w.restaurant->GetSlotIndex(order)); });

    // The wait has to be exceeded, not just reached: 30 s is not enough and 31 s is.
    w.restaurant->Tick(30.0f);
    EXPECT_TRUE(w.restaurant->Orders().empty()) << "an order comes once the wait is passed";
    w.restaurant->Tick(1.0f);
    ASSERT_EQ(w.restaurant->Orders().size(), 1u);
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 0.0f);
    // 1000 s would cover many waits, but the surplus is dropped and not saved up for later slots.
    w.restaurant->Tick(1000.0f);
    EXPECT_EQ(w.restaurant->Orders().size(), 2u) << "one order per tick, also for a long one";
    EXPECT_EQ(added, (std::vector<int>{0, 1}));

    w.restaurant->Tick(500.0f);
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 0.0f) << "the timer stands still while every slot is full";
    EXPECT_TRUE(w.restaurant->IsSlotOccupied(0));
    EXPECT_TRUE(w.restaurant->IsSlotOccupied(1));
    // Indexes past the end or below zero count as not occupied, so callers may ask about a slot
    // that does not exist.
    EXPECT_FALSE(w.restaurant->IsSlotOccupied(2));
    EXPECT_FALSE(w.restaurant->IsSlotOccupied(-1));

    // Full again after a few seconds of waiting: the timer keeps what it had.
    const auto first = w.restaurant->Orders().front();
    w.restaurant->CompleteOrder(first.get());
    w.restaurant->Tick(12.0f);
    const auto second = w.restaurant->orderSlots[1];
    // Filling the free slot by hand skips the timer, so the 12 s already waited are neither used
    // up nor reset. The next 100 s then pass with every slot full and must not count.
    w.restaurant->orderSlots[0] = w.OrderFor({w.tea});
    w.restaurant->Tick(100.0f);
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 12.0f);
    w.restaurant->CompleteOrder(second.get());
    // 12 + 18 = 30 s only reaches the wait, so the slot stays empty until the next second.
    w.restaurant->Tick(18.0f);
    EXPECT_FALSE(w.restaurant->IsSlotOccupied(1));
    w.restaurant->Tick(1.0f);
    EXPECT_TRUE(w.restaurant->IsSlotOccupied(1)) << "the timer ran on from 12 s";
}

TEST(OrdererEntityTest, ANewSlotKeyMakesAnOrderOnTheNextTick) {
    OrdererWorld w;
    w.restaurant->Initialize();
    w.restaurant->Tick(31.0f);
    ASSERT_EQ(w.restaurant->Orders().size(), 1u);
    // The only slot is taken, so these 5 s do not count and the timer is still 0 when the keys are
    // set.
    w.restaurant->Tick(5.0f);
    w.world().Progression.SetKey(ProgressionKey("an-unlisted-key"));
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 0.0f);
    // A key from the unlock list sets the timer to the full RefillTime of 30, so any further time,
    // even 0.01 s, exceeds the wait.
    w.world().Progression.SetKey(ProgressionKey(SECOND_SLOT_KEY));
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 30.0f);
    w.restaurant->Tick(0.01f);
    EXPECT_EQ(w.restaurant->Orders().size(), 2u);
    EXPECT_TRUE(w.restaurant->IsSlotOccupied(1));

    w.restaurant->Dispose();
    // 3 is a marker that a reaction to the key would overwrite with 30.
    w.restaurant->refillTime = 3.0f;
    w.world().Progression.SetKey(ProgressionKey(THIRD_SLOT_KEY));
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 3.0f) << "a disposed building no longer listens";
}

TEST(OrdererEntityTest, OrdersPayAnItemRewardByValueAndExperience) {
    {
        OrdererWorld w;
        w.restaurant->Initialize();
        // These orders are filled but never placed in a slot, so earlier draws do not limit which
        // items later ones may ask for.
        for (int draw = 0; draw < 20; ++draw) {
            Order order(w.restaurant);
            w.restaurant->FillOrder(order);
            ASSERT_FALSE(order.Items.empty());
            const int value = order.Value();
            EXPECT_EQ(order.Source(), ItemSource::Restaurant);
            const auto reward = std::dynamic_pointer_cast<ItemReward>(order.Reward);
            ASSERT_NE(reward, nullptr);
            EXPECT_EQ(reward->itemType, w.coins);
            // The reward is rounded with halves to even: a value of 3 gives 4.5 and pays 4, a
            // value of 5 gives 7.5 and pays 8.
            EXPECT_EQ(reward->Amount(), FloatToInt::Round(1.5f * static_cast<float>(value)));
            EXPECT_EQ(reward->Source, ItemSource::Restaurant);
            EXPECT_EQ(order.ExperienceReward->Amount(), 5 * value);
            EXPECT_EQ(order.Character, w.Speaker());
            EXPECT_EQ(order.GetEntity(), w.restaurant.get());
        }
    }
    // The braces above end the first world before this second one is built.
    OrdererWorld plain(nlohmann::json{{"RewardItemType", ""}});
    Order order(plain.restaurant);
    plain.restaurant->FillOrder(order);
    EXPECT_EQ(order.Reward, nullptr) << "a building without a reward item pays experience only";
    EXPECT_GT(order.ExperienceReward->Amount(), 0);
}

TEST(OrdererEntityTest, NewOrdersAvoidTheItemsOfTheBuildingsOrders) {
    OrdererWorld w;
    // Only orders sitting in a slot count as in use. With bread and soup taken, tea is the one
    // item left, so each draw must give it.
    w.restaurant->orderSlots = {w.OrderFor({w.bread, w.soup})};
    for (int draw = 0; draw < 20; ++draw) {
        Order order(w.restaurant);
        w.restaurant->FillOrder(order);
        for (const auto& line : order.Items) EXPECT_EQ(line->ItemType, w.tea);
    }
    EXPECT_EQ(w.restaurant->AvailableOrderItems(), (std::vector<const ItemType*>{w.tea}));
}

TEST(OrdererEntityTest, NothingIsMadeWhenTheSettingsOfferNothingAvailable) {
    OrdererWorld w(nlohmann::json::object(), false);
    w.restaurant->Initialize();
    // The wait is over, but the settings offer nothing, so no order takes the slot. The timer
    // still goes back to 0, which keeps the building from trying again on every tick.
    w.restaurant->Tick(31.0f);
    EXPECT_TRUE(w.restaurant->Orders().empty());
    EXPECT_FLOAT_EQ(w.restaurant->refillTime, 0.0f) << "the next try is a full wait later";
}

TEST(OrdererEntityTest, CompletingEmptiesTheSlotAndAnnouncesInOrder) {
    OrdererWorld w;
    // The key has to be set before Initialize: with one slot allowed, Initialize would trim the
    // two orders below to one.
    w.world().Progression.SetKey(ProgressionKey(SECOND_SLOT_KEY));
    const auto first = w.OrderFor({w.bread});
    const auto second = w.OrderFor({w.soup});
    w.restaurant->orderSlots = {first, second};
    w.restaurant->Initialize();
    std::vector<std::string> calls;
    w.restaurant->OrderRemovedSignal.AddListener([&](Order*) { calls.push_back("removed"); });
    // The slot index comes with the signal because the order has already left its slot by then and
    // could no longer be looked up.
    w.restaurant->OrderCompletedSignal.AddListener(
        [&](Order* order, int slot) { calls.push_back("completed " + std::to_string(slot) + (order == second.get() ? " second" : "")); });
    EventBus::OrderCompletedSignal.AddListener([&](Order*) { calls.push_back("bus"); });
    w.restaurant->CompleteOrder(second.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"removed", "completed 1 second", "bus"}));
    EXPECT_EQ(w.restaurant->GetSlotIndex(second.get()), -1);
    EXPECT_EQ(w.restaurant->orderSlots.size(), 2u) << "the slot stays, empty";
    EXPECT_EQ(w.restaurant->Orders(), (std::vector<std::shared_ptr<Order>>{first}));

    engine::MemoryLogSink sink;
    calls.clear();
    // The test still holds the order, so the pointer is valid; it just has no slot here any more.
    // The call leaves a warning and sends no signal.
    w.restaurant->CompleteOrder(second.get());
    EXPECT_TRUE(calls.empty()) << "an order without a slot here is not completed twice";
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);

    // Both slots are free after this, so the check below shows that filling starts at the lowest
    // index.
    w.restaurant->CompleteOrder(first.get());
    w.restaurant->Tick(31.0f);
    EXPECT_TRUE(w.restaurant->IsSlotOccupied(0)) << "a new order takes the first free slot";
    EXPECT_FALSE(w.restaurant->IsSlotOccupied(1));
}

TEST(OrdererEntityTest, InitializeEmptiesOrdersThatCannotBeFilledOrAreDone) {
    // Three slots are allowed for three orders, so nothing is trimmed and the empty places come
    // from the clean-up alone.
    OrdererWorld w(nlohmann::json{{"DefaultSlotsAmount", 3}});
    const auto* late = w.Item("Caviar", 1, {{"RequiredLevel", 12}});
    const auto live = w.OrderFor({w.bread});
    // Soup is available, so one line that cannot be filled is enough to drop the whole order.
    const auto unavailable = w.OrderFor({w.soup, late});
    const auto done = w.OrderFor({w.tea});
    done->Items.front()->IsCompleted = true;
    w.restaurant->orderSlots = {unavailable, live, done};
    int signals = 0;
    w.restaurant->OrderRemovedSignal.AddListener([&](Order*) { ++signals; });
    w.restaurant->Initialize();
    // Dropped orders leave a null in their place. The live one keeps index 1 and does not move up.
    EXPECT_EQ(w.restaurant->orderSlots, (std::vector<std::shared_ptr<Order>>{nullptr, live, nullptr}));
    EXPECT_EQ(signals, 0) << "the start-up cleans up without announcing";
    EXPECT_EQ(w.restaurant->currentSlots, 3);
}

TEST(OrdererEntityTest, TrimmingRemovesEmptySlotsBeforeAnyOrder) {
    // Slots as letters: an order per letter, '-' for an empty slot.
    struct Case {
        const char* before;
        std::vector<const char*> keys;
        const char* after;
    };
    // "-A-B-" has five slots with two allowed, so its three empty ones go and the orders keep
    // their sequence. "---" loses only as many as needed. "-A" has two slots with three allowed:
    // nothing is removed, and no slot is added either.
    const Case cases[] = {
        {"A-B", {SECOND_SLOT_KEY}, "AB"},
        {"-A-B-", {SECOND_SLOT_KEY}, "AB"},
        {"A-", {}, "A"},
        {"---", {SECOND_SLOT_KEY}, "--"},
        {"-A", {SECOND_SLOT_KEY, THIRD_SLOT_KEY}, "-A"},
    };
    for (const Case& c : cases) {
        OrdererWorld w;
        for (const char* key : c.keys) w.world().Progression.SetKey(ProgressionKey(key));
        std::map<const Order*, char> names;
        for (const char* slot = c.before; *slot; ++slot) {
            std::shared_ptr<Order> order = *slot == '-' ? nullptr : w.OrderFor({w.bread});
            // The letters are found again by the address of the order, so the result shows which
            // orders are left and in what sequence.
            if (order) names[order.get()] = *slot;
            w.restaurant->orderSlots.push_back(order);
        }
        w.restaurant->Initialize();
        std::string after;
        for (const auto& slot : w.restaurant->orderSlots) after += slot ? names[slot.get()] : '-';
        EXPECT_EQ(after, c.after) << c.before;
    }

    // Only when every slot holds an order must orders go: any of them, at random.
    OrdererWorld w;
    w.world().Progression.SetKey(ProgressionKey(SECOND_SLOT_KEY));
    const auto a = w.OrderFor({w.bread});
    const auto b = w.OrderFor({w.soup});
    const auto c = w.OrderFor({w.tea});
    std::set<const Order*> kept;
    for (int draw = 0; draw < 40; ++draw) {
        // The slots are set again for each draw because Initialize shortens the list. The local
        // pointers keep the orders alive when they are dropped.
        w.restaurant->orderSlots = {a, b, c};
        w.restaurant->Initialize();
        ASSERT_EQ(w.restaurant->orderSlots.size(), 2u);
        for (const auto& slot : w.restaurant->orderSlots) {
            ASSERT_NE(slot, nullptr);
            kept.insert(slot.get());
        }
    }
    // If the same order were dropped every time, only two would ever be kept. All three appearing
    // shows that the choice varies.
    EXPECT_EQ(kept.size(), 3u);
}

TEST(OrdererEntityTest, ACompletedOrderPaysItsRewardsAndExperience) {
    OrdererWorld w;
    w.restaurant->Initialize();
    w.restaurant->Tick(31.0f);
    ASSERT_EQ(w.restaurant->Orders().size(), 1u);
    // This copy keeps the order usable after CompleteOrder has emptied its slot, since the lines
    // are read again at the end.
    const std::shared_ptr<Order> order = w.restaurant->Orders().front();
    // The order was generated at random, so the expected amounts are read from it before anything
    // is paid.
    const auto coinsPaid = order->Reward->Amount();
    const auto experiencePaid = order->ExperienceReward->Amount();
    // Exactly the amounts asked for are added, so each item must be back at 0 after the delivery.
    for (const auto& line : order->Items) w.world().Inventory.Add(line->ItemType, line->Amount, ItemSource::Debug);
    ASSERT_TRUE(order->CanBeCompleted());

    // What the order state does: deliver each line, pay the rewards as pickups
    // collected at once, then complete the order.
    for (const auto& line : order->Items) {
        ASSERT_TRUE(line->CanComplete());
        line->Complete();
    }
    ASSERT_TRUE(order->IsCompleted());
    auto group = std::make_shared<CollectableGroup>();
    Collectable::CreateCollectables(order->ExperienceReward, {}, group);
    Collectable::CreateCollectables(order->Reward, {}, group);
    group->Collect();
    // The building completes the order only after the lines are delivered and the rewards
    // collected. Its slot is then empty.
    w.restaurant->CompleteOrder(order.get());

    for (const auto& line : order->Items) EXPECT_EQ(w.world().Inventory.GetAmount(line->ItemType), 0);
    EXPECT_EQ(w.world().Inventory.GetAmount(w.coins), coinsPaid);
    EXPECT_EQ(w.world().Experience, experiencePaid);
    // Collecting the group must also take the pickups out of the world, not just pay them.
    EXPECT_TRUE(w.world().Collectables.empty());
    EXPECT_TRUE(w.restaurant->Orders().empty());
}

}  // namespace
