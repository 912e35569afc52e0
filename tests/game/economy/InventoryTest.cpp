/*
 * Pins down the item counts a world holds: adding and removing, pool capacity and its upgrades,
 * and the saved form. An item type names its pool, and the pool's settings decide whether Add cuts
 * to the free space. Add changes the count first, then raises the signals, then sends analytics,
 * so listeners can read the new count. OnSerializing writes the counts to serializedItems, and
 * OnDeserialized rebuilds them from there or from an older list of single units. The settings are
 * read on first use, so they must be authored before the inventory needs a pool.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/EconomyFixture.h"

namespace {

using canopy::Inventory;
using canopy::ItemReward;
using canopy::ItemSource;
using canopy::ItemType;
using PoolType = Inventory::InventoryType;

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

// Three pools cover the cases: Backpack holds 20 and cuts, Water holds 10 but overflows, and None
// has size 0 yet overflows. Only Backpack lists upgrade costs.
class InventoryTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        // The base installs the world that inventory() reads, so it runs first. The items come
        // before the settings because Pair needs their guids.
        EconomyFixture::SetUp();
        wood = Item("Wood", {{"InventoryType", "Backpack"}});
        stone = Item("Stone", {{"InventoryType", "Backpack"}});
        water = Item("Water", {{"InventoryType", "Water"}});
        coins = Item("Coins", {{"InventoryType", "None"}});
        Settings({Pool("Backpack", 20, 10, false,
                       {{{"ItemsNeeded", {Pair(wood, 5)}}}, {{"ItemsNeeded", {Pair(wood, 8), Pair(stone, 2)}}}}),
                  Pool("Water", 10, 5, true), Pool("None", 0, 0, true)});
    }

    Inventory& inventory() { return world->Inventory; }

    // Puts the backpack at an amount without the capacity cut, as an old save would.
    void LoadBackpack(int woodCount) {
        // OnDeserialized replaces the counts held so far and sends no analytics, so a test can
        // call this repeatedly to start from a known amount.
        inventory().serializedItems = {{wood, woodCount}};
        inventory().OnDeserialized();
    }

    const ItemType* wood = nullptr;
    const ItemType* stone = nullptr;
    const ItemType* water = nullptr;
    const ItemType* coins = nullptr;
};

TEST_F(InventoryTest, AddCutsToTheFreeSpaceOfAPoolWithoutOverflowButNeverBelowZero) {
    struct Case {
        int held;
        int asked;
        int added;
        const char* why;
    };
    // The free space is 20 - held and is taken as 0 when negative. With 18 held, 5 asked becomes
    // 2; with 25 held the free space would be -5, and adding that would take wood away.
    const Case cases[] = {
        {0, 5, 5, "room for all"},
        {18, 5, 2, "cut to the two free places"},
        {20, 5, 0, "full: nothing"},
        {25, 5, 0, "over capacity (lowered content, old save): nothing, and nothing taken"},
        {18, 0, 0, "nothing asked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        LoadBackpack(c.held);
        // The recorder lives for the whole test, so without clearing it the size check below would
        // also count the earlier cases.
        t.analytics->pickups.clear();
        std::vector<int> addedSignal;
        const auto listener = inventory().ItemAddedSignal.AddListener(
            [&](const ItemType*, int amount) { addedSignal.push_back(amount); });

        inventory().Add(wood, c.asked, ItemSource::Clear);

        // The listener refers to addedSignal, which ends with this pass of the loop, so it must be
        // gone before the next Add.
        inventory().ItemAddedSignal.RemoveListener(listener);
        EXPECT_EQ(inventory().GetAmount(wood), c.held + c.added);
        EXPECT_EQ(addedSignal, std::vector<int>{c.added});
        ASSERT_EQ(t.analytics->pickups.size(), 1u);
        EXPECT_EQ(t.analytics->pickups[0].amount, c.added);
        EXPECT_EQ(t.analytics->pickups[0].source, ItemSource::Clear);
    }
}

TEST_F(InventoryTest, AddAnnouncesInOrderAfterTheCountChangedAlsoWhenNothingFits) {
    LoadBackpack(20);
    std::vector<std::string> journal;
    canopy::EventBus::InventoryChangedSignal.AddListener([&] { journal.push_back("bus"); });
    inventory().ItemAddedSignal.AddListener([&](const ItemType* type, int amount) {
        journal.push_back("added " + type->Name() + " " + std::to_string(amount));
    });
    // Noting the number of pickups inside the listener shows that analytics comes after the
    // signals: it is still 0 during the first Add and 1, from that first Add, during the second.
    inventory().InventoryChangedSignal.AddListener([&](const ItemType* type, int amount) {
        journal.push_back("changed " + type->Name() + " " + std::to_string(amount) + " analytics " +
                          std::to_string(t.analytics->pickups.size()));
    });

    inventory().Add(wood, 5, ItemSource::Clear);
    EXPECT_EQ(journal, (std::vector<std::string>{"bus", "added Wood 0", "changed Wood 0 analytics 0"}));
    EXPECT_EQ(t.analytics->events, std::vector<std::string>{"itemPickup"});

    journal.clear();
    inventory().Add(stone, ItemSource::Story);  // one unit, but the backpack is full
    EXPECT_EQ(journal, (std::vector<std::string>{"bus", "added Stone 0", "changed Stone 0 analytics 1"}));
}

TEST_F(InventoryTest, ListenersReadTheNewCount) {
    int seen = -1;
    inventory().ItemAddedSignal.AddListener([&](const ItemType* type, int) { seen = inventory().GetAmount(type); });
    inventory().Add(wood, 3, ItemSource::Clear);
    EXPECT_EQ(seen, 3);
}

TEST_F(InventoryTest, APoolThatAllowsOverflowTakesAnyAmountWhileCanAddAnswersByCapacity) {
    inventory().Add(water, 100, ItemSource::Rain);
    EXPECT_EQ(inventory().GetAmount(water), 100);
    EXPECT_EQ(inventory().GetSpaceOccupied(PoolType::Water), 100);
    // One more would make 101 of 10. CanAdd looks at the capacity alone, so a false answer doesn't
    // mean that Add would refuse.
    EXPECT_FALSE(inventory().CanAdd(water));
    EXPECT_FALSE(inventory().CanAdd(water, 0)) << "already over capacity";
}

TEST_F(InventoryTest, CanAddTestsTheCapacityExceptForThePoolNone) {
    LoadBackpack(18);
    EXPECT_TRUE(inventory().CanAdd(stone, 2));
    EXPECT_FALSE(inventory().CanAdd(stone, 3));
    // Each element is tested as 18 + 1 against 20, so the list passes although the three together
    // would make 21. A true answer therefore doesn't promise that the whole list fits.
    EXPECT_TRUE(inventory().CanAdd(std::vector<const ItemType*>{stone, stone, wood})) << "each element on its own";
    EXPECT_TRUE(inventory().CanAdd(coins, INT_MAX_VALUE));
    inventory().Add(coins, INT_MAX_VALUE, ItemSource::Debug);
    EXPECT_TRUE(inventory().CanAdd(coins, INT_MAX_VALUE)) << "None has no limit";
    EXPECT_FALSE(inventory().CanAdd(nullptr, 0));
}

TEST_F(InventoryTest, CountsStopAtTheThirtyTwoBitLimit) {
    inventory().Add(coins, INT_MAX_VALUE - 1, ItemSource::Debug);
    // Only 1 is left below the limit, so 5 is cut to 1 and the next call adds 0, even in a pool
    // that allows overflow.
    inventory().Add(coins, 5, ItemSource::Debug);
    EXPECT_EQ(inventory().GetAmount(coins), INT_MAX_VALUE);
    inventory().Add(coins, INT_MAX_VALUE, ItemSource::Debug);
    EXPECT_EQ(inventory().GetAmount(coins), INT_MAX_VALUE);
    ASSERT_EQ(t.analytics->pickups.size(), 3u);
    EXPECT_EQ(t.analytics->pickups[1].amount, 1) << "the amount actually added";
    EXPECT_EQ(t.analytics->pickups[2].amount, 0);

    // Two full counts in one pool: the occupied space saturates too.
    inventory().Add(water, INT_MAX_VALUE, ItemSource::Rain);
    // A second type in the same pool is needed, since one type's count already stops at the limit.
    // The sum of the two would overflow an int without saturation.
    const ItemType* rainBarrel = Item("RainBarrel", {{"InventoryType", "Water"}});
    inventory().Add(rainBarrel, INT_MAX_VALUE, ItemSource::Rain);
    EXPECT_EQ(inventory().GetSpaceOccupied(PoolType::Water), INT_MAX_VALUE);
    EXPECT_FALSE(inventory().CanAdd(water, INT_MAX_VALUE));
}

TEST_F(InventoryTest, RefusesNoItemTypeAndNegativeAmounts) {
    engine::MemoryLogSink sink;
    inventory().Add(nullptr, 3, ItemSource::Clear);
    inventory().Add(wood, -3, ItemSource::Clear);
    inventory().Remove(nullptr, 1, ItemSource::Clear);
    inventory().Remove(wood, -3, ItemSource::Clear);
    // Each of the four calls logs one error and leaves counts and analytics alone. A negative Add
    // must not work as a Remove, nor a negative Remove as an Add.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Wood"));
    EXPECT_TRUE(inventory().DistinctItems().empty());
    EXPECT_TRUE(t.analytics->events.empty());
}

TEST_F(InventoryTest, RemoveStopsAtZeroAndReportsTheAmountAsked) {
    inventory().Add(wood, 3, ItemSource::Clear);
    std::vector<int> changes;
    int busSignals = 0;
    inventory().InventoryChangedSignal.AddListener([&](const ItemType*, int amount) { changes.push_back(amount); });
    canopy::EventBus::InventoryChangedSignal.AddListener([&] { ++busSignals; });

    // Three are held and five asked: the count stops at 0, but the signal and analytics carry 5,
    // so summing the reported changes doesn't give the count held.
    inventory().Remove(wood, 5, ItemSource::Upgrade);

    EXPECT_EQ(inventory().GetAmount(wood), 0);
    EXPECT_EQ(changes, std::vector<int>{-5});
    EXPECT_EQ(busSignals, 1);
    ASSERT_EQ(t.analytics->spends.size(), 1u);
    EXPECT_EQ(t.analytics->spends[0].amount, 5);
    EXPECT_EQ(t.analytics->spends[0].source, ItemSource::Upgrade);
}

TEST_F(InventoryTest, RemoveOfATypeNeverHeldMakesNoEntryButStillReports) {
    std::vector<int> changes;
    inventory().InventoryChangedSignal.AddListener([&](const ItemType*, int amount) { changes.push_back(amount); });
    inventory().Remove(stone, 2, ItemSource::Delete);
    EXPECT_TRUE(inventory().DistinctItems().empty());
    EXPECT_EQ(changes, std::vector<int>{-2});
    EXPECT_EQ(t.analytics->events, std::vector<std::string>{"itemSpend"});
}

TEST_F(InventoryTest, ListRemovalsRunTheSingleFormPerElement) {
    inventory().Add(wood, 10, ItemSource::Clear);
    inventory().Add(stone, 10, ItemSource::Clear);
    t.analytics->spends.clear();

    // Five elements give five spends: wood 10 - 1 - 1 - 3 = 5 and stone 10 - 1 - 4 = 5. Grouping
    // equal types would change the number of analytics events.
    inventory().Remove(std::vector<const ItemType*>{wood, wood, stone}, ItemSource::Kitchen);
    inventory().Remove(std::vector<ItemReward>{ItemReward(wood, 3, ItemSource::Unknown), ItemReward(stone, 4, ItemSource::Unknown)},
                       ItemSource::Kitchen);

    EXPECT_EQ(inventory().GetAmount(wood), 5);
    EXPECT_EQ(inventory().GetAmount(stone), 5);
    ASSERT_EQ(t.analytics->spends.size(), 5u);
    const int expected[] = {1, 1, 1, 3, 4};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.analytics->spends[i].amount, expected[i]);
        EXPECT_EQ(t.analytics->spends[i].source, ItemSource::Kitchen) << "the call's source, not the pair's";
    }
}

TEST_F(InventoryTest, Contains) {
    inventory().Add(wood, 2, ItemSource::Clear);
    inventory().Add(stone, 1, ItemSource::Clear);
    inventory().Remove(stone, 1, ItemSource::Clear);  // held at 0

    EXPECT_TRUE(inventory().Contains(water, 0)) << "0 of a type never held";
    EXPECT_FALSE(inventory().Contains(water, 1));
    EXPECT_TRUE(inventory().Contains(stone, 0));
    EXPECT_FALSE(inventory().Contains(stone, 1)) << "held at 0";
    EXPECT_TRUE(inventory().Contains(wood, 2));
    EXPECT_FALSE(inventory().Contains(wood, 3));

    inventory().Add(stone, 1, ItemSource::Clear);
    // Repeated types are added up: two wood and one stone are held, so the first list passes,
    // while three wood or two stone fail.
    EXPECT_TRUE(inventory().Contains(std::vector<const ItemType*>{wood, wood, stone}));
    EXPECT_FALSE(inventory().Contains(std::vector<const ItemType*>{wood, wood, wood}));
    EXPECT_FALSE(inventory().Contains(std::vector<const ItemType*>{wood, stone, stone}));

    EXPECT_TRUE(inventory().Contains(std::vector<ItemReward>{}));
    EXPECT_TRUE(inventory().Contains(std::vector<ItemReward>{ItemReward(wood, 2, ItemSource::Unknown),
                                                             ItemReward(stone, 1, ItemSource::Unknown)}));
    EXPECT_FALSE(inventory().Contains(std::vector<ItemReward>{ItemReward(wood, 2, ItemSource::Unknown),
                                                              ItemReward(water, 1, ItemSource::Unknown)}));
}

TEST_F(InventoryTest, EntriesKeepTheirFirstOrderAndStayAtZero) {
    inventory().Remove(water, 1, ItemSource::Clear);  // no entry made
    inventory().Add(stone, 2, ItemSource::Clear);
    inventory().Add(wood, 1, ItemSource::Clear);
    inventory().Remove(stone, 2, ItemSource::Clear);
    // Stone comes back to its old entry at 0, so it stays ahead of wood. Erasing entries at 0
    // would move it to the end and change the order of the save.
    inventory().Add(stone, 1, ItemSource::Clear);
    EXPECT_EQ(inventory().DistinctItems(), (std::vector<const ItemType*>{stone, wood}));

    inventory().Remove(stone, 1, ItemSource::Clear);
    inventory().OnSerializing();
    ASSERT_EQ(inventory().serializedItems.size(), 2u);
    EXPECT_EQ(inventory().serializedItems[0].ItemType, stone);
    EXPECT_EQ(inventory().serializedItems[0].Amount, 0);
    EXPECT_EQ(inventory().serializedItems[1].ItemType, wood);
    EXPECT_EQ(inventory().serializedItems[1].Amount, 1);
}

TEST_F(InventoryTest, CapacityGrowsWithUpgradesAndTheLastCostRepeats) {
    EXPECT_TRUE(inventory().slotUpgradeIndices.empty());
    EXPECT_EQ(inventory().GetMaxSize(PoolType::Backpack), 20);
    ASSERT_EQ(inventory().slotUpgradeIndices.size(), 1u) << "asking records the pair (pool, 0)";
    EXPECT_EQ(inventory().slotUpgradeIndices[0], std::make_pair(PoolType::Backpack, 0));

    std::vector<PoolType> changed;
    inventory().MaxSizeChanged.AddListener([&](PoolType pool) { changed.push_back(pool); });
    struct Step {
        int maxSize;
        int next;
        int firstCostAmount;
        std::size_t costLines;
    };
    // The size is 20 + 10 x upgrades. The two authored costs are 5 wood, then 8 wood and 2 stone;
    // from the third upgrade on the index runs past the list, and the last cost is used again.
    const Step steps[] = {{20, 30, 5, 1}, {30, 40, 8, 2}, {40, 50, 8, 2}, {50, 60, 8, 2}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("after " + std::to_string(i) + " upgrades");
        EXPECT_EQ(inventory().GetSlotUpgradeIndex(PoolType::Backpack), static_cast<int>(i));
        EXPECT_EQ(inventory().GetMaxSize(PoolType::Backpack), steps[i].maxSize);
        EXPECT_EQ(inventory().GetNextUpgradeInventoryMaxSize(PoolType::Backpack), steps[i].next);
        const auto cost = inventory().GetUpgradeCost(PoolType::Backpack);
        ASSERT_EQ(cost.size(), steps[i].costLines);
        EXPECT_EQ(cost[0].itemType, wood);
        EXPECT_EQ(cost[0].amount, steps[i].firstCostAmount);
        // The upgrade goes through with no wood held, so collecting the cost is up to the caller.
        inventory().UpgradeInventory(PoolType::Backpack);
    }
    EXPECT_EQ(changed, std::vector<PoolType>(4, PoolType::Backpack));
    EXPECT_EQ(inventory().GetMaxSize(PoolType::Water), 10) << "pools upgrade on their own";
    EXPECT_TRUE(inventory().GetUpgradeCost(PoolType::Water).empty()) << "no upgrades listed";

    // Setting the index directly gives 10 + 2 x 5 = 20. Water already got its pair when its size
    // was asked above, so the call must change that pair and not append a second one.
    inventory().SetSlotUpgradeIndex(PoolType::Water, 2);
    EXPECT_EQ(inventory().GetMaxSize(PoolType::Water), 20);
    EXPECT_EQ(inventory().slotUpgradeIndices.size(), 2u) << "one pair per pool";
}

TEST_F(InventoryTest, APoolWithoutSettingsIsReportedAndNeverCuts) {
    // This leaves out Backpack, the pool of wood. Its size then reads as 0, yet Add takes all 7:
    // missing settings mean no cut, not a full pool.
    Settings({Pool("None", 0, 0, true)});
    engine::MemoryLogSink sink;
    // The settings were not read yet in this test, so the new file is the one loaded.
    inventory().Add(wood, 7, ItemSource::Clear);
    EXPECT_EQ(inventory().GetAmount(wood), 7);
    EXPECT_EQ(inventory().GetMaxSize(PoolType::Backpack), 0);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Backpack"));
}

TEST_F(InventoryTest, AnOldSaveOfSingleUnitsLoadsAsCounts) {
    const ItemType* token = Item("Token", {{"CountsTowardsMaxInventory", false}});
    // Repeated units merge into one count at the place of the first. Four units go in, but token
    // doesn't count towards the inventory, so amountOfItems is 3.
    inventory().items = {wood, stone, wood, token};
    inventory().OnDeserialized();
    EXPECT_EQ(inventory().DistinctItems(), (std::vector<const ItemType*>{wood, stone, token}));
    EXPECT_EQ(inventory().GetAmount(wood), 2);
    EXPECT_EQ(inventory().GetAmount(stone), 1);
    EXPECT_TRUE(inventory().items.empty());
    EXPECT_EQ(inventory().amountOfItems, 3) << "the units that count towards the inventory";
}

TEST_F(InventoryTest, SavedCountsLoadAndRecordsThatNoLongerResolveAreDropped) {
    inventory().Add(water, 4, ItemSource::Rain);  // replaced by the load
    // The record without a type is dropped. The one with -2 keeps its entry at 0, and water is
    // gone because a load replaces the counts instead of adding to them. The two bad records make
    // the two warnings.
    inventory().serializedItems = {{stone, 4}, {nullptr, 9}, {wood, -2}};
    engine::MemoryLogSink sink;
    inventory().OnDeserialized();
    EXPECT_EQ(inventory().DistinctItems(), (std::vector<const ItemType*>{stone, wood}));
    EXPECT_EQ(inventory().GetAmount(stone), 4);
    EXPECT_EQ(inventory().GetAmount(wood), 0) << "a count is never below 0";
    EXPECT_EQ(inventory().GetAmount(water), 0);
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(InventoryTest, PoolNamesRoundTrip) {
    for (PoolType pool : {PoolType::Backpack, PoolType::Water, PoolType::None})
        EXPECT_EQ(Inventory::InventoryTypeFromString(Inventory::ToString(pool)), pool);
    // Reordering the enumerators would change these numbers, and data that stores a pool as a
    // number would then name another pool.
    EXPECT_EQ(static_cast<int>(PoolType::Backpack), 0);
    EXPECT_EQ(static_cast<int>(PoolType::Water), 1);
    EXPECT_EQ(static_cast<int>(PoolType::None), 2);
    EXPECT_EQ(Inventory::BACKPACK_TYPE, PoolType::Backpack);
    EXPECT_FALSE(Inventory::InventoryTypeFromString("Pocket").has_value());
}

}  // namespace
