// The trading buildings over a session, a save and a long time away: what a
// player who fills an order and claims a converter slot, quits and comes
// back hours later finds.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdersFixture.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"

namespace {

using namespace canopy;

// The market's eight-hour restock period in seconds, 28,800. It has to agree with
// TimeToRestockInHours in the market asset below, or the timer expectations no longer fit.
constexpr float RESTOCK_SECONDS = 8.0f * 3600.0f;

// Builds one orderer, one converter and one store from fresh assets and puts them into the
// fixture's world. The accessors find them again by position, so they work on a world read back
// from a save as well as on the first one.
struct TradeWorld : orders_test::OrdersWorld {
    TradeWorld() {
        fruit = Item("Fruit", 2);
        tea = Item("Tea", 1);
        coins = Item("Coins", 1, {{"InventoryType", "None"}});
        // The 600 one-second ticks of the session run twice as long as these 300 seconds, so the
        // bread is done when the kitchen is looked at.
        bread = Item("Bread", 0, {{"TimeToProduce", 300}});
        const auto* settings = Settings({fruit, tea});
        const auto* restaurantType = Asset<OrdererEntityType>(
            "Entities/Orderers/Restaurant", "OrdererEntityType",
            {{"RefillTime", 45}, {"OrdererSettings", settings->Guid()}, {"RewardItemType", coins->Guid()},
             {"RewardQuantityFactor", 1.0}, {"OrderDescriptions", Descriptions()}, {"ItemSource", "Restaurant"}});
        const auto* kitchenType = Asset<ResourceConverterEntityType>(
            "Entities/Converters/Kitchen", "ResourceConverterEntityType",
            {{"PossibleItems", Guids({bread})}, {"ItemSource", "Kitchen"}});
        const auto* marketType = Asset<StoreEntityType>(
            "Entities/Stores/Market", "StoreEntityType",
            {{"PossibleItems", Guids({fruit, tea})}, {"Currency", coins->Guid()}, {"TimeToRestockInHours", 8.0},
             {"ItemSource", "Garden"}});
        // The order here is the order in StaticEntities(), which the accessors index as 0, 1 and
        // 2. The first element spells out its pair type so that the braces after it convert to the
        // same one.
        for (const auto& [type, guid] : {std::pair<const StaticEntityType*, const char*>{restaurantType, "restaurant"},
                                         {kitchenType, "kitchen"},
                                         {marketType, "market"}})
            world().AddStaticEntity(std::dynamic_pointer_cast<StaticEntity>(type->CreateEntity({0, 0}, guid)));
        InitializeBuildings(world());
    }

    // As the linking does at every start.
    static void InitializeBuildings(World& world) {
        for (const auto& building : world.StaticEntities()) building->Initialize();
    }
    // The cast to a reference throws std::bad_cast if another kind of building sits at this
    // position, so a changed order fails loudly.
    static OrdererEntity& Restaurant(World& world) { return dynamic_cast<OrdererEntity&>(*world.StaticEntities()[0]); }
    static ResourceConverterEntity& Kitchen(World& world) {
        return dynamic_cast<ResourceConverterEntity&>(*world.StaticEntities()[1]);
    }
    static StoreEntity& Market(World& world) { return dynamic_cast<StoreEntity&>(*world.StaticEntities()[2]); }

    // Both sides of the save comparison go through here, so they are written with the same
    // migration version and can be compared as plain text.
    static std::string SaveText(const std::shared_ptr<World>& world) {
        return Serialization::Serialize(Snapshot(world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    }

    const ItemType* fruit = nullptr;
    const ItemType* tea = nullptr;
    const ItemType* coins = nullptr;
    const ItemType* bread = nullptr;
};

TEST(TradeOverTimeTest, ASessionASaveAndNineHoursAwayKeepTheTradeGoing) {
    TradeWorld w;
    World& world = w.world();
    // Queued before any tick, so the whole session counts towards the bread.
    TradeWorld::Kitchen(world).QueueResource(w.bread);
    for (int second = 0; second < 600; ++second) world.Tick(1.0f);

    // Ten minutes in: an order waits, the bread is done, the market restocked on its first tick.
    OrdererEntity& restaurant = TradeWorld::Restaurant(world);
    ASSERT_EQ(restaurant.Orders().size(), 1u);
    ResourceConverterEntity& kitchen = TradeWorld::Kitchen(world);
    ASSERT_TRUE(kitchen.Queue()[0].IsComplete());
    kitchen.Claim(std::size_t{0});
    EXPECT_EQ(world.Inventory.GetAmount(w.bread), 1) << "the converter produced its unit";
    EXPECT_TRUE(kitchen.Queue()[0].IsEmpty());
    StoreEntity& market = TradeWorld::Market(world);
    // The first tick restocks and sets the full period, and the other 599 count it down: 28,800 -
    // 599 = 28,201. The tolerance of 1 absorbs float rounding over many small steps.
    EXPECT_NEAR(market.TimeToRefresh, RESTOCK_SECONDS - 599.0f, 1.0f);

    // The player fills the order.
    const std::shared_ptr<Order> order = restaurant.Orders().front();
    for (const auto& line : order->Items) {
        // Exactly the amount the line asks for goes in, so a delivered order leaves no fruit or
        // tea behind.
        world.Inventory.Add(line->ItemType, line->Amount, ItemSource::Debug);
        ASSERT_TRUE(line->CanComplete());
        line->Complete();
    }
    ASSERT_TRUE(order->IsCompleted());
    // The coins reach the inventory by collecting the reward, so this has to come before the coin
    // count is compared with the order's value.
    order->Reward->Collect();
    order->ExperienceReward->Collect();
    // The order leaves the restaurant's list here, but the shared pointer held above keeps it
    // alive for the Value() call below.
    restaurant.CompleteOrder(order.get());
    EXPECT_TRUE(restaurant.Orders().empty());
    EXPECT_EQ(world.Inventory.GetAmount(w.coins), order->Value()) << "a reward factor of 1 pays the order's value";
    EXPECT_EQ(world.Inventory.GetAmount(w.fruit) + world.Inventory.GetAmount(w.tea), 0) << "the lines were delivered";
    // Ten more ticks bring the timers to values in mid-count, so a timer that was reset on loading
    // would show up. The market is now at about 28,191 seconds.
    for (int second = 0; second < 10; ++second) world.Tick(1.0f);
    const float gathered = restaurant.refillTime;
    const float restock = market.TimeToRefresh;

    // Quit and come back: the world read back is the world saved.
    const std::string saved = TradeWorld::SaveText(w.t.world);
    const std::shared_ptr<Snapshot> back = Serialization::DeserializeSnapshot(saved);
    World::SetInstance(back->World);
    // Compared before the buildings are initialized, so the text shows what reading alone
    // restored.
    EXPECT_EQ(TradeWorld::SaveText(back->World), saved);
    World& again = *back->World;
    TradeWorld::InitializeBuildings(again);
    // Read after Initialize(), so this also shows that initializing a loaded building leaves its
    // saved timer as it was.
    EXPECT_FLOAT_EQ(TradeWorld::Restaurant(again).refillTime, gathered);
    EXPECT_FLOAT_EQ(TradeWorld::Market(again).TimeToRefresh, restock);

    // Nine hours away, one tick: one new order, one restock, a full new period.
    int restocks = 0;
    // Added after the buildings are initialized, so only changes made by the long tick are
    // counted.
    TradeWorld::Market(again).SlotsChangedSignal.AddListener([&] { ++restocks; });
    // 32,400 seconds in a single tick, more than the 28,191 or so left on the market. The surplus
    // of about 4,209 is not taken off the next period, which starts at the full 28,800.
    again.Tick(9.0f * 3600.0f);
    // Nine hours hold the 45-second refill time 720 times over, yet a single order waits.
    EXPECT_EQ(TradeWorld::Restaurant(again).Orders().size(), 1u);
    EXPECT_EQ(restocks, 1);
    EXPECT_FLOAT_EQ(TradeWorld::Market(again).TimeToRefresh, RESTOCK_SECONDS);
    for (const auto& offer : TradeWorld::Market(again).Slots) {
        EXPECT_NE(offer->Reward.itemType, nullptr);
        EXPECT_FALSE(offer->IsBought);
    }
    // The bread claimed before the save is still held once, and the slot it came from is free for
    // new work.
    EXPECT_EQ(again.Inventory.GetAmount(w.bread), 1);
    EXPECT_TRUE(TradeWorld::Kitchen(again).CanQueueNewConverter());
}

}  // namespace
