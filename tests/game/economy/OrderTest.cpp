// An order and its lines: delivering from the inventory and what the order
// tells about its state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/Order.h"
#include "game/economy/OrderDescription.h"
#include "game/economy/OrdersFixture.h"
#include "game/world/HoleEntity.h"

namespace {

using namespace canopy;

// Each test builds its own OrderWorld, so inventory, experience and active orders do not carry
// over from one test to the next.
struct OrderWorld : orders_test::OrdersWorld {
    OrderWorld() {
        fig = Item("Fig", 2);
        nut = Item("Nut", 3);
        spot = std::make_shared<HoleEntity>(nullptr, engine::Vector2Int{1, 1});
    }

    // An order on the spot with a line per (item, amount).
    std::shared_ptr<Order> Make(std::vector<std::pair<const ItemType*, int>> lines, ItemSource source = ItemSource::AnimalLure) {
        auto order = std::make_shared<Order>(spot);
        std::vector<std::shared_ptr<OrderItem>> items;
        for (const auto& [item, amount] : lines) items.push_back(std::make_shared<OrderItem>(item, amount, source));
        // The order gets no item reward and no description, only 35 experience. Tests that pay an
        // order rely on that amount.
        order->SetData(std::move(items), nullptr, std::make_shared<ExperienceReward>(35), nullptr);
        return order;
    }

    const ItemType* fig = nullptr;
    const ItemType* nut = nullptr;
    std::shared_ptr<HoleEntity> spot;
};

TEST(OrderTest, ANewOrderSitsOnItsEntityWithNothingToAsk) {
    OrderWorld w;
    Order order(w.spot);
    EXPECT_TRUE(order.Items.empty());
    // Completion means that no line is still open, which also holds for an empty list. Code that
    // treats a completed order as a delivered one has to keep this in mind.
    EXPECT_TRUE(order.IsCompleted()) << "no line is open";
    EXPECT_EQ(order.Source(), ItemSource::Unknown);
    ASSERT_NE(order.ExperienceReward, nullptr);
    EXPECT_EQ(order.ExperienceReward->Amount(), 0);
    EXPECT_EQ(order.GetEntity(), w.spot.get());
    EXPECT_EQ(order.Value(), 0);
}

TEST(OrderTest, SetDataTakesTheSpeakerOfTheDescription) {
    OrderWorld w;
    OrderDescription description{w.Speaker(), {"Orders/Test/01"}};
    auto order = w.Make({{w.fig, 2}}, ItemSource::Restaurant);
    // The order's own lines are handed back in, so source and value stay as they were, while the 7
    // replaces the 35 experience set by Make.
    order->SetData(order->Items, nullptr, std::make_shared<ExperienceReward>(7), &description);
    EXPECT_EQ(order->Character, w.Speaker());
    EXPECT_EQ(order->Source(), ItemSource::Restaurant);
    EXPECT_EQ(order->ExperienceReward->Amount(), 7);
    // 2 figs worth 2 each.
    EXPECT_EQ(order->Value(), 4);
    EXPECT_EQ(OrderDescription{}.Text(), "") << "a description without lines says nothing";
}

TEST(OrderTest, WhatAnOrderTellsByWhatTheInventoryHolds) {
    struct Case {
        const char* what;
        int figsHeld, nutsHeld;
        bool figDelivered;
        // CanBeCompleted needs stock for every line still open, while CanBeFilled needs only one
        // open line that can be delivered. With 1 fig and 1 nut the nut line is enough for
        // CanBeFilled, though the fig line is short.
        bool canBeCompleted, canBeFilled, completed;
    };
    // The order asks for 2 figs and 1 nut.
    const Case cases[] = {
        {"nothing held", 0, 0, false, false, false, false},
        {"only the figs held", 2, 0, false, false, true, false},
        {"too few figs", 1, 1, false, false, true, false},
        {"everything held", 2, 1, false, true, true, false},
        {"figs delivered, nut held", 0, 1, true, true, true, false},
        {"figs delivered, nut missing", 0, 0, true, false, false, false},
    };
    for (const Case& c : cases) {
        OrderWorld w;
        const auto order = w.Make({{w.fig, 2}, {w.nut, 1}});
        w.world().Inventory.Add(w.fig, c.figsHeld, ItemSource::Debug);
        w.world().Inventory.Add(w.nut, c.nutsHeld, ItemSource::Debug);
        // The flag is set directly instead of through Complete, so no figs are taken and the stock
        // stays as the case gives it. A delivered line needs no stock any more: the nut alone then
        // completes the order.
        order->Items[0]->IsCompleted = c.figDelivered;
        EXPECT_EQ(order->CanBeCompleted(), c.canBeCompleted) << c.what;
        EXPECT_EQ(order->CanBeFilled(), c.canBeFilled) << c.what;
        EXPECT_EQ(order->IsCompleted(), c.completed) << c.what;
    }
}

TEST(OrderTest, DeliveringALineTakesItsAmountWithItsSource) {
    OrderWorld w;
    const auto order = w.Make({{w.fig, 2}, {w.nut, 1}}, ItemSource::Restaurant);
    w.world().Inventory.Add(w.fig, 5, ItemSource::Debug);
    int completed = 0;
    order->Items[0]->OrderItemCompletedSignal.AddListener([&] { ++completed; });
    ASSERT_TRUE(order->Items[0]->CanComplete());
    EXPECT_FALSE(order->Items[1]->CanComplete());
    // Clearing the records here leaves only what Complete itself reports.
    w.t.analytics->spends.clear();
    order->Items[0]->Complete();
    ASSERT_EQ(w.t.analytics->spends.size(), 1u);
    EXPECT_EQ(w.t.analytics->spends[0].itemType, w.fig);
    EXPECT_EQ(w.t.analytics->spends[0].amount, 2);
    // The spend carries the source of the order line, not the Debug source under which the figs
    // were added.
    EXPECT_EQ(w.t.analytics->spends[0].source, ItemSource::Restaurant);
    EXPECT_TRUE(order->Items[0]->IsCompleted);
    EXPECT_EQ(completed, 1);
    // 5 held minus the 2 the line asks for.
    EXPECT_EQ(w.world().Inventory.GetAmount(w.fig), 3);
    EXPECT_FALSE(order->IsCompleted());
    // Reset opens the line again, so the flag is not final once set.
    order->Items[0]->Reset();
    EXPECT_FALSE(order->Items[0]->IsCompleted);
}

TEST(OrderTest, ACompletedAnimalOrderPaysItsExperience) {
    OrderWorld w;
    const auto order = w.Make({{w.fig, 1}});
    w.world().Inventory.Add(w.fig, 1, ItemSource::Debug);
    w.world().OrderManager.AddOrder(order);
    // The order matters: the lines are delivered first, then the experience is paid, and only then
    // is the order completed. CompleteOrder takes a raw pointer, and the local shared pointer
    // keeps the order alive throughout.
    order->Items[0]->Complete();
    ASSERT_TRUE(order->IsCompleted());
    auto group = std::make_shared<CollectableGroup>();
    Collectable::CreateCollectables(order->ExperienceReward, {}, group);
    // Make gives no item reward, so this is null here and only the experience is paid.
    if (order->Reward) Collectable::CreateCollectables(order->Reward, {}, group);
    group->Collect();
    w.world().OrderManager.CompleteOrder(order.get());
    EXPECT_EQ(w.world().Experience, 35);
    EXPECT_EQ(w.world().Inventory.GetAmount(w.fig), 0);
    EXPECT_TRUE(w.world().OrderManager.ActiveOrders.empty());
}

}  // namespace
