// Stores: how offers are made and priced, restocks, and buying.

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/OrdersFixture.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"

namespace {

using namespace canopy;

TEST(StorePriceTest, PricesAreRaisedToTheNextWholeNumber) {
    struct Case {
        int itemValue, currencyValue, amount;
        float multiplier, factor;
        int price;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {6, 2, 3, 1.0f, 0.9f, 9},  // ceil(8.1)
        {6, 2, 3, 1.0f, 1.0f, 9},  // an exact price stays
        {1, 1, 1, 1.0f, 0.9f, 1},
        {1, 1, 3, 1.0f, 1.1f, 4},  // ceil(3.3)
        {5, 1, 2, 2.0f, 1.05f, 21},
        {3, 4, 1, 1.0f, 1.0f, 1},  // a fraction of the currency costs one
        {7, 1, 3, 0.0f, 1.0f, 0},
        {7, 1, 3, -1.0f, 1.0f, 0},  // never below 0
        {7, 1, 3, 1.0f, nan, 0},
        {2000000000, 1, 3, 1.0f, 1.1f, std::numeric_limits<int>::max()},
        {5, 0, 1, 1.0f, 1.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreEntity::CalculatePrice(c.itemValue, c.currencyValue, c.amount, c.multiplier, c.factor), c.price)
            << c.itemValue << "/" << c.currencyValue << " x " << c.amount << " x " << c.multiplier << " x " << c.factor;
}

// A world with one store, not yet restocked. The items cover the reasons for leaving something
// out: Locked needs level 30, and Worthless and Pebbles have no value to price with.
struct StoreWorld : orders_test::OrdersWorld {
    // possible: names of the items the store may sell; currency: the name of
    // the item it charges, or "" for none.
    explicit StoreWorld(nlohmann::json typeFields = nlohmann::json::object(),
                        std::vector<std::string> possible = {"Seed6", "Nut", "Fig"}, std::string currency = "Coins") {
        items["Seed6"] = Item("Seed6", 6);
        items["Nut"] = Item("Nut", 3);
        items["Fig"] = Item("Fig", 4);
        items["Locked"] = Item("Locked", 5, {{"RequiredLevel", 30}});
        items["Worthless"] = FreeItem("Worthless");
        items["Coins"] = Item("Coins", 2, {{"InventoryType", "None"}});
        items["Pebbles"] = FreeItem("Pebbles");
        // The names are looked up with at, which throws on a name that was not created above, so a
        // typing error in a test cannot pass as an empty slot.
        std::vector<const ItemType*> sold;
        for (const std::string& name : possible) sold.push_back(items.at(name));
        nlohmann::json fields = {{"PossibleItems", Guids(sold)},
                                 {"Currency", currency.empty() ? std::string() : items.at(currency)->Guid()},
                                 {"ItemSource", "Garden"}};
        // Applied after the defaults so that a test's fields win, each replacing the whole value
        // under its key.
        fields.update(typeFields);
        type = Asset<StoreEntityType>("Entities/Stores/Market", "StoreEntityType", fields);
        market = std::dynamic_pointer_cast<StoreEntity>(type->CreateEntity({0, 0}, "market-view"));
        world().AddStaticEntity(market);
    }

    const ItemType* item(const std::string& name) const { return items.at(name); }
    std::string Offered() const {
        std::string text;
        for (const auto& offer : market->Slots)
            text += (text.empty() ? "" : " ") + (offer->Reward.itemType ? offer->Reward.itemType->Name() : std::string("-"));
        return text;
    }

    std::map<std::string, const ItemType*> items;
    const StoreEntityType* type = nullptr;
    std::shared_ptr<StoreEntity> market;
};

TEST(StoreTest, AnOfferIsASmallStackPricedInTheStoresCurrency) {
    // Equal variation limits pin the random price factor to 0.9, which lets the test work out the
    // price of each drawn offer.
    StoreWorld w(nlohmann::json{{"PriceVariationMin", 0.9}, {"PriceVariationMax", 0.9}, {"BaseSlots", 1}});
    std::set<int> amounts;
    // Item and stack size are random. If the three sizes are equally likely, the chance that 60
    // draws miss one is below one in a billion.
    for (int draw = 0; draw < 60; ++draw) {
        const auto offer = w.market->CreateStoreItem();
        ASSERT_NE(offer->Reward.itemType, nullptr);
        const int value = offer->Reward.itemType->HardCurrencyValue();
        amounts.insert(offer->Reward.amount);
        EXPECT_EQ(offer->Price.itemType, w.item("Coins"));
        EXPECT_EQ(offer->Price.amount, StoreEntity::CalculatePrice(value, 2, offer->Reward.amount, 1.0f, 0.9f));
        if (offer->Reward.itemType == w.item("Seed6") && offer->Reward.amount == 3) {
            EXPECT_EQ(offer->Price.amount, 9) << "ceil(6 / 2 x 3 x 0.9)";
        }
        EXPECT_EQ(offer->Reward.Source, ItemSource::Garden);
        EXPECT_EQ(offer->Price.Source, ItemSource::Garden);
        EXPECT_FALSE(offer->IsBought);
    }
    EXPECT_EQ(amounts, (std::set<int>{1, 2, 3}));
}

TEST(StoreTest, ANewStoreRestocksOnItsFirstTick) {
    StoreWorld w;
    ASSERT_EQ(w.market->Slots.size(), 2u);
    int changes = 0;
    w.market->SlotsChangedSignal.AddListener([&] { ++changes; });
    // Even a tiny tick restocks, because a new store has no time left on its timer. Both slots are
    // filled under a single change signal, and the timer then starts at 36 x 3600 = 129600 without
    // the 0.02 taken off.
    w.market->Tick(0.02f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(w.market->TimeToRefresh, 129600.0f) << "36 hours";
    for (const auto& offer : w.market->Slots) {
        EXPECT_NE(offer->Reward.itemType, nullptr);
        EXPECT_FALSE(offer->IsBought);
    }
}

TEST(StoreTest, AStoreBuiltBeforeTheWorldHoldsPlaceholders) {
    StoreWorld w;
    // Clearing the instance makes CreateEntity run without a world, so the store cannot choose
    // offers and fills its two base slots with placeholders. They still carry the source, which
    // comes from the type.
    World::SetInstance(nullptr);
    const auto early = std::dynamic_pointer_cast<StoreEntity>(w.type->CreateEntity({0, 0}, "early-view"));
    // The world must be back before the tick below, which replaces the placeholders with real
    // offers.
    World::SetInstance(w.t.world);
    ASSERT_EQ(early->Slots.size(), 2u);
    for (const auto& offer : early->Slots) {
        EXPECT_EQ(offer->Reward.itemType, nullptr);
        EXPECT_EQ(offer->Reward.amount, 0);
        EXPECT_EQ(offer->Price.itemType, nullptr);
        EXPECT_EQ(offer->Price.amount, 0);
        EXPECT_TRUE(offer->IsBought) << "nothing to buy until the first restock";
        EXPECT_EQ(offer->Reward.Source, ItemSource::Garden);
    }
    early->Tick(1.0f);
    for (const auto& offer : early->Slots) EXPECT_NE(offer->Reward.itemType, nullptr);
}

TEST(StoreTest, ALongTickRestocksOnceAndStartsAFullPeriod) {
    StoreWorld w;
    // Uses up the immediate first restock before the listener is attached, so the timer stands at
    // a full 129600.
    w.market->Tick(1.0f);
    int changes = 0;
    w.market->SlotsChangedSignal.AddListener([&] { ++changes; });
    // 129600 - 129000 leaves 600, so nothing is restocked yet. The next tick overshoots by 199400,
    // more than a whole period, yet gives one restock and a full new period: the excess is neither
    // carried over nor made up for.
    w.market->Tick(129000.0f);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(w.market->TimeToRefresh, 600.0f);
    w.market->Tick(200000.0f);
    EXPECT_EQ(changes, 1);
    EXPECT_FLOAT_EQ(w.market->TimeToRefresh, 129600.0f);

    // NaN stays NaN when time is taken off it and fails every ordered comparison, so a plain test
    // for "0 or less" would not fire.
    w.market->TimeToRefresh = std::numeric_limits<float>::quiet_NaN();
    w.market->Tick(1.0f);
    EXPECT_EQ(changes, 2) << "a NaN timer from a save restocks rather than never";
}

// Three items for two slots leave a different one for the second slot each time. The draw is
// repeated because a single random restock could differ by chance.
TEST(StoreTest, ARestockOffersDifferentItemsWhileThereIsAChoice) {
    StoreWorld w;
    for (int draw = 0; draw < 40; ++draw) {
        w.market->RefreshStoreItems();
        ASSERT_EQ(w.market->Slots.size(), 2u);
        EXPECT_NE(w.market->Slots[0]->Reward.itemType, w.market->Slots[1]->Reward.itemType);
    }
}

TEST(StoreTest, ASlotsNewOfferAvoidsItsOldOne) {
    // With one slot and two items, avoiding the old offer forces strict alternation. Only the
    // first offer is random, so the seven offers can form just two sequences.
    StoreWorld w(nlohmann::json{{"BaseSlots", 1}}, {"Seed6", "Nut"});
    w.market->RefreshStoreItems();
    std::string seen = w.Offered();
    for (int draw = 0; draw < 6; ++draw) {
        w.market->RefreshStoreItems();
        seen += " " + w.Offered();
    }
    EXPECT_TRUE(seen == "Seed6 Nut Seed6 Nut Seed6 Nut Seed6" || seen == "Nut Seed6 Nut Seed6 Nut Seed6 Nut") << seen;
}

TEST(StoreTest, WhatIsOfferedWhenTheChoiceRunsOut) {
    struct Case {
        const char* what;
        std::vector<std::string> possible;
        std::string currency;
        const char* offered;
    };
    // Avoiding repeats is a preference, so a single available item fills both slots. Being
    // unlocked and having a value are requirements, as is a currency with a value; when one fails,
    // the slots stay empty instead of offering something for nothing.
    const Case cases[] = {
        {"one item for two slots", {"Nut", "Locked"}, "Coins", "Nut Nut"},
        {"nothing available yet", {"Locked"}, "Coins", "- -"},
        {"only items worth nothing", {"Worthless"}, "Coins", "- -"},
        {"no items at all", {}, "Coins", "- -"},
        {"a currency worth nothing", {"Nut"}, "Pebbles", "- -"},
        {"no currency", {"Nut"}, "", "- -"},
    };
    for (const Case& c : cases) {
        StoreWorld w(nlohmann::json::object(), c.possible, c.currency);
        w.market->RefreshStoreItems();
        EXPECT_EQ(w.Offered(), c.offered) << c.what;
        for (const auto& offer : w.market->Slots)
            EXPECT_EQ(offer->IsBought, offer->Reward.itemType == nullptr) << c.what << ": an empty offer cannot be bought";
    }
}

TEST(StoreTest, BuyingPaysTheItemsAndMarksOnlyThatSlot) {
    StoreWorld w;
    w.market->Tick(1.0f);
    // Holding shared pointers keeps both offers valid for the checks, even after a restock puts
    // others in the slots.
    const std::shared_ptr<StoreItem> bought = w.market->Slots[1];
    const std::shared_ptr<StoreItem> other = w.market->Slots[0];
    std::vector<std::string> calls;
    w.market->SlotsChangedSignal.AddListener([&] { calls.push_back("slots changed"); });
    EventBus::StoreItemBoughtSignal.AddListener([&](StoreEntity* store, const StoreItem* offer) {
        calls.push_back(std::string(store == w.market.get() ? "bought here" : "bought elsewhere") +
                        (offer == bought.get() ? ", this offer" : ", another offer"));
    });
    // Buy marks the offer and hands over the items but takes no payment: the inventory holds no
    // coins and the purchase still goes through. Whoever calls it must charge the price. The
    // store's own signal comes before the global one, and listeners of either run inside this
    // call.
    w.market->Buy(bought.get());
    EXPECT_TRUE(bought->IsBought);
    EXPECT_FALSE(other->IsBought);
    EXPECT_EQ(w.world().Inventory.GetAmount(bought->Reward.itemType), bought->Reward.amount);
    EXPECT_EQ(w.world().Inventory.GetAmount(w.item("Coins")), 0) << "the price is the caller's to take";
    EXPECT_EQ(calls, (std::vector<std::string>{"slots changed", "bought here, this offer"}));

    // This offer is well formed but does not sit in any of the store's slots, so Buy refuses it
    // with a warning and neither marks it nor signals.
    StoreItem stranger(w.item("Fig"), 3, w.item("Coins"), 1, ItemSource::Garden);
    engine::MemoryLogSink sink;
    calls.clear();
    w.market->Buy(&stranger);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(stranger.IsBought);
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);

    w.market->RefreshStoreItems();
    for (const auto& offer : w.market->Slots) EXPECT_FALSE(offer->IsBought) << "the restock fills the bought slot";
}

TEST(StoreTest, ALoadedStoreGetsItsSlotsBack) {
    StoreWorld w;
    int upgrades = 0;
    // The comparison adds 1 only for this store, so the count ignores signals from others.
    EventBus::StoreSlotUpgradedSignal.AddListener([&](StoreEntity* store) { upgrades += store == w.market.get(); });
    const auto kept = w.market->Slots[0];
    // The null stands for an offer that failed to load. Loading drops it with a warning, which
    // moves the kept offer from slot 1 to slot 0, and then appends one new slot to get back to the
    // base of 2. That one addition is announced as an upgrade.
    w.market->Slots = {nullptr, kept};
    engine::MemoryLogSink sink;
    w.market->OnDeserialized();
    ASSERT_EQ(w.market->Slots.size(), 2u);
    EXPECT_EQ(w.market->Slots[0], kept);
    EXPECT_NE(w.market->Slots[1], nullptr);
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u) << "the offer that did not load";
    // The refilled slot belongs to the base, so it uses up none of the extra slots.
    EXPECT_EQ(w.market->AvailableExtraSlots(), 3);
}

}  // namespace
