// Resource converters: slots filled, counted down in parallel, claimed and
// bought.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/OrdersFixture.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"

namespace {

using namespace canopy;
using QueueItem = ResourceConverterEntity::QueueItem;

// A world with one converter placed in it. The base constructor has already made the world when
// this body runs, so items and assets can be loaded here, and a test changes the converter's type
// only through typeFields.
struct ConverterWorld : orders_test::OrdersWorld {
    explicit ConverterWorld(nlohmann::json typeFields = nlohmann::json::object()) {
        // A value of 0 makes Item write no currency override, so these three products differ in
        // name and in their production time in seconds.
        bread = Item("Bread", 0, {{"TimeToProduce", 300}});
        cake = Item("Cake", 0, {{"TimeToProduce", 600}});
        pie = Item("Pie", 0, {{"TimeToProduce", 60}});
        plank = Item("Plank", 1);
        rope = Item("Rope", 1);
        // The slot costs are a list of entries, each with its own list of items: 5 planks first,
        // then 9 ropes. BaseSlots is left out, so the type's own default of 2 applies.
        nlohmann::json fields = {{"PossibleItems", Guids({bread, cake, pie})},
                                 {"ItemSource", "Kitchen"},
                                 {"UpgradeSlotCosts",
                                  {{{"Cost", {{{"itemType", plank->Guid()}, {"amount", 5}}}}},
                                   {{"Cost", {{{"itemType", rope->Guid()}, {"amount", 9}}}}}}}};
        // update replaces whole top-level values, so an empty UpgradeSlotCosts from a test removes
        // both entries above instead of merging with them. It must follow the defaults, or they
        // would win.
        fields.update(typeFields);
        type = Asset<ResourceConverterEntityType>("Entities/Converters/Kitchen", "ResourceConverterEntityType", fields);
        kitchen = std::dynamic_pointer_cast<ResourceConverterEntity>(type->CreateEntity({0, 0}, "kitchen-view"));
        world().AddStaticEntity(kitchen);
    }

    // Each slot as "<item>:<seconds left>" or "-" when empty.
    std::string Slots() const {
        // A finished unit still prints its item, with a time of 0 or below such as "Pie:-140".
        // Only a slot without an item prints "-", whatever its TimeLeft holds. The cast cuts
        // fractions toward zero.
        std::string text;
        for (const QueueItem& slot : kitchen->Queue()) {
            if (!text.empty()) text += " ";
            text += slot.ItemType ? slot.ItemType->Name() + ":" + std::to_string(static_cast<int>(slot.TimeLeft)) : "-";
        }
        return text;
    }

    const ItemType* bread = nullptr;
    const ItemType* cake = nullptr;
    const ItemType* pie = nullptr;
    const ItemType* plank = nullptr;
    const ItemType* rope = nullptr;
    const ResourceConverterEntityType* type = nullptr;
    std::shared_ptr<ResourceConverterEntity> kitchen;
};

TEST(ResourceConverterTest, ANewConverterHasItsBaseSlotsEmpty) {
    ConverterWorld w;
    EXPECT_EQ(w.Slots(), "- -");
    EXPECT_EQ(w.kitchen->SlotCount(), 2);
    EXPECT_EQ(w.kitchen->MaxQueueCount(), 2);
    EXPECT_EQ(w.kitchen->AvailableExtraSlots(), 3);
    EXPECT_TRUE(w.kitchen->CanQueueNewConverter());
    EXPECT_TRUE(w.kitchen->Queue()[0].IsComplete()) << "an empty slot counts as complete";
    EXPECT_EQ(w.kitchen->ResourceConverterEntityType(), w.type);
    EXPECT_EQ(w.kitchen->ViewGuid, "kitchen-view");
}

TEST(ResourceConverterTest, QueueingFillsTheFirstEmptySlotAndAFullConverterIgnoresIt) {
    ConverterWorld w(nlohmann::json{{"BaseSlots", 3}});
    std::vector<std::string> calls;
    w.kitchen->QueueChangedSignal.AddListener([&] { calls.push_back("queue changed"); });
    EventBus::ItemQueuedInResourceConverterSignal.AddListener([&](ResourceConverterEntity* converter, const ItemType* item) {
        calls.push_back((converter == w.kitchen.get() ? "queued " : "elsewhere ") + item->Name());
    });
    w.kitchen->QueueResource(w.bread);
    // Ticking between the two requests shows that each unit starts its own time: Bread has run
    // from 300 to 290 while Cake still begins at 600.
    w.kitchen->Tick(10.0f);
    w.kitchen->QueueResource(w.cake);
    EXPECT_EQ(w.Slots(), "Bread:290 Cake:600 -");
    w.kitchen->QueueResource(w.pie);
    EXPECT_FALSE(w.kitchen->CanQueueNewConverter());
    // The three accepted requests have filled the list, so it is emptied here to record only what
    // the refused one raises.
    calls.clear();
    w.kitchen->QueueResource(w.bread);
    EXPECT_EQ(w.Slots(), "Bread:290 Cake:600 Pie:60");
    EXPECT_TRUE(calls.empty()) << "a full converter ignores the request";

    w.kitchen->QueueResource(nullptr);
    EXPECT_EQ(w.Slots(), "Bread:290 Cake:600 Pie:60");
}

// Each tick is taken off every slot, not just the first. Cake goes 600, 500, 450, 250; Bread joins
// after 100 seconds and goes 300, 250, 50; Pie joins last and goes from 60 to -140. The empty slot
// starts at 0 and ends at 0 - 100 - 50 - 200 - 3600 = -3950.
TEST(ResourceConverterTest, SlotsCountDownInParallelOverALongTick) {
    ConverterWorld w(nlohmann::json{{"BaseSlots", 4}});
    w.kitchen->QueueResource(w.cake);
    w.kitchen->Tick(100.0f);
    w.kitchen->QueueResource(w.bread);
    w.kitchen->Tick(50.0f);
    w.kitchen->QueueResource(w.pie);
    EXPECT_EQ(w.Slots(), "Cake:450 Bread:250 Pie:60 -");
    w.kitchen->Tick(200.0f);
    EXPECT_EQ(w.Slots(), "Cake:250 Bread:50 Pie:-140 -");
    w.kitchen->Tick(3600.0f);
    for (const QueueItem& slot : w.kitchen->Queue()) EXPECT_TRUE(slot.IsComplete());
    EXPECT_EQ(w.kitchen->Queue()[0].ItemType, w.cake) << "a finished unit waits for its claim";
    EXPECT_FLOAT_EQ(w.kitchen->Queue()[3].TimeLeft, -3950.0f) << "an empty slot runs down as well";

    // The first three slots are finished but unclaimed and so still taken, which leaves the fourth
    // for this unit. Its time must replace the -3950 there, not be added to it, or the pie would
    // be complete at once.
    w.kitchen->QueueResource(w.pie);
    EXPECT_FLOAT_EQ(w.kitchen->Queue()[3].TimeLeft, 60.0f) << "filling a slot starts its own time";
    // A NaN taken off a timer would leave NaN in it for good, and no later tick could bring that
    // slot to completion.
    w.kitchen->Tick(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(w.kitchen->Queue()[3].TimeLeft, 60.0f) << "a NaN tick changes nothing";
}

TEST(ResourceConverterTest, ClaimingPaysOneUnitAndMovesTheSlotToTheBack) {
    struct Case {
        const char* what;
        std::vector<const char*> fill;  // one item name or "" per slot, filled in order
        // Index into the queue as it stands after filling; each case points it at the pie, the one
        // finished unit.
        std::size_t claimed;
        const char* after;
    };
    const Case cases[] = {
        {"[done A, running B, empty]", {"Pie", "Cake", ""}, 0, "Cake:540 - -"},
        {"the middle of three", {"Cake", "Pie", "Bread"}, 1, "Cake:540 Bread:240 -"},
        {"the last one", {"Cake", "Bread", "Pie"}, 2, "Cake:540 Bread:240 -"},
    };
    for (const Case& c : cases) {
        ConverterWorld w(nlohmann::json{{"BaseSlots", 3}});
        // An empty name queues nothing. Slots are filled from the front, so "" may only stand at
        // the end of a row.
        for (const char* name : c.fill)
            if (*name) w.kitchen->QueueResource(name == std::string("Pie") ? w.pie : name == std::string("Cake") ? w.cake : w.bread);
        // Exactly the pie's production time: it stands at 0, which already counts as complete,
        // while Cake has 540 and Bread 240 left. The remaining units must keep both their order
        // and these times after the claim.
        w.kitchen->Tick(60.0f);
        std::vector<std::string> calls;
        w.kitchen->QueueChangedSignal.AddListener([&] { calls.push_back("queue changed"); });
        EventBus::ItemCollectedFromResourceConverterSignal.AddListener(
            [&](ResourceConverterEntity*, const ItemType* item) { calls.push_back("collected " + item->Name()); });
        ASSERT_TRUE(w.kitchen->Queue()[c.claimed].IsComplete()) << c.what;
        w.kitchen->Claim(c.claimed);
        EXPECT_EQ(w.Slots(), c.after) << c.what;
        EXPECT_EQ(w.world().Inventory.GetAmount(w.pie), 1) << c.what;
        EXPECT_TRUE(w.world().Collectables.empty()) << "the pickup is collected at once";
        EXPECT_EQ(calls, (std::vector<std::string>{"collected Pie", "queue changed"})) << c.what;
    }

    ConverterWorld w;
    engine::MemoryLogSink sink;
    // An empty slot reports IsComplete, so completeness alone must not be enough for a claim:
    // without an item there is nothing to pay. Index 7 lies beyond the two slots. Each refusal
    // logs one warning.
    w.kitchen->Claim(0);
    w.kitchen->Claim(7);
    EXPECT_EQ(w.Slots(), "- -");
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 2u) << "an empty slot and a slot that is not there pay nothing";
    w.kitchen->QueueResource(w.pie);
    w.kitchen->Tick(60.0f);
    w.kitchen->Claim(w.kitchen->Queue()[0]);
    EXPECT_EQ(w.world().Inventory.GetAmount(w.pie), 1);
}

// The entry used is the slot count minus the base, held within the list. With base 2 and two
// entries, 2 slots give entry 0 and 3 give entry 1; 4 and 9 would give 2 and 7 and are held at 1.
TEST(ResourceConverterTest, ExtraSlotsCostTheirEntryAndTheLastPricesEveryFurtherOne) {
    ConverterWorld w;
    struct Case {
        int slots;
        const ItemType* item;
        int amount;
    };
    // A converter of base 2: the third slot costs entry 0, the fourth entry 1, the fifth entry 1 again.
    const Case cases[] = {{2, w.plank, 5}, {3, w.rope, 9}, {4, w.rope, 9}, {9, w.rope, 9}};
    for (const Case& c : cases) {
        // The queue is resized directly, which allows counts that unlocking would not reach, such
        // as 9 slots.
        w.kitchen->converterQueue.resize(static_cast<std::size_t>(c.slots));
        const auto cost = w.kitchen->ResourcesNeededToUpgrade();
        ASSERT_EQ(cost.size(), 1u) << c.slots << " slots";
        EXPECT_EQ(cost[0].itemType, c.item) << c.slots << " slots";
        EXPECT_EQ(cost[0].amount, c.amount) << c.slots << " slots";
    }
    // One slot minus a base of 2 gives -1, which has to be held at entry 0 rather than used as an
    // index.
    w.kitchen->converterQueue.resize(1);
    ASSERT_EQ(w.kitchen->ResourcesNeededToUpgrade().size(), 1u);
    EXPECT_EQ(w.kitchen->ResourcesNeededToUpgrade()[0].itemType, w.plank) << "fewer slots than the base: the first entry";
}

TEST(ResourceConverterTest, AConverterWithoutSlotCostsAsksNothing) {
    // With no entries there is no last one to fall back on, so the answer must be an empty list.
    ConverterWorld w(nlohmann::json{{"UpgradeSlotCosts", nlohmann::json::array()}});
    EXPECT_TRUE(w.kitchen->ResourcesNeededToUpgrade().empty());
}

TEST(ResourceConverterTest, UnlockingAppendsAnEmptySlotAndAnnouncesIt) {
    ConverterWorld w;
    std::vector<std::string> calls;
    w.kitchen->QueueChangedSignal.AddListener([&] { calls.push_back("queue changed"); });
    EventBus::ResourceConverterSlotUpgradedSignal.AddListener([&](ResourceConverterEntity*) { calls.push_back("upgraded"); });
    w.kitchen->QueueResource(w.bread);
    calls.clear();
    w.kitchen->UnlockExtraSlot();
    EXPECT_EQ(w.Slots(), "Bread:300 - -");
    EXPECT_EQ(w.kitchen->AvailableExtraSlots(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"queue changed", "upgraded"}));
}

TEST(ResourceConverterTest, ALoadedConverterGetsItsBaseSlotsBack) {
    ConverterWorld w;
    int upgrades = 0;
    EventBus::ResourceConverterSlotUpgradedSignal.AddListener([&](ResourceConverterEntity*) { ++upgrades; });
    // A saved queue of one slot is shorter than the base of 2, so loading appends one empty slot
    // and announces it once. The saved cake keeps its 12 seconds.
    w.kitchen->converterQueue = {QueueItem{w.cake, 12.0f}};
    w.kitchen->activeItem = QueueItem{};
    w.kitchen->OnDeserialized();
    EXPECT_EQ(w.Slots(), "Cake:12 -");
    EXPECT_EQ(upgrades, 1);
    EXPECT_FALSE(w.kitchen->activeItem.has_value()) << "an old record without an item is dropped";

    // The second load finds the queue at its base length, so nothing is appended and the upgrade
    // count stays at 1. An active item that does name an item is kept.
    w.kitchen->activeItem = QueueItem{w.pie, 3.0f};
    w.kitchen->OnDeserialized();
    EXPECT_TRUE(w.kitchen->activeItem.has_value());
    EXPECT_EQ(upgrades, 1);
}

}  // namespace
