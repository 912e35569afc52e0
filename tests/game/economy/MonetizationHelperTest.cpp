/*
 * Checks how a waiting time turns into a hard currency price, how a cost is compared with the
 * inventory to find what is short, and what buying the shortfall costs. The time and message cases
 * call static functions with plain values and need no world. The shortage cases run on a fixture,
 * because GetMissingResources takes no inventory and reaches the one of the current world instead.
 * Its result is a list of ItemReward, the same type GetHardCurrencyPrice takes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/EconomyFixture.h"

namespace {

using canopy::ItemReward;
using canopy::ItemSource;
using canopy::MonetizationHelper;

TEST(MonetizationHelperTest, TheTimeCurve) {
    struct Case {
        float seconds;
        int price;
    };
    // The price is (seconds / 60)^0.45 rounded up. 60 s gives exactly 1, 61 s gives about 1.008
    // and so 2, and 3600 s gives 60^0.45, about 6.3, and so 7. Times of zero or below cost
    // nothing, while the tiniest positive time already costs 1.
    const Case cases[] = {
        {1.0f, 1},     {60.0f, 1},     {61.0f, 2},      {300.0f, 3},     {600.0f, 3},      {1800.0f, 5},
        {3600.0f, 7},  {7200.0f, 9},   {14400.0f, 12},  {28800.0f, 17},  {86400.0f, 27},   {129600.0f, 32},
        {0.0f, 0},     {-0.0f, 0},     {-1.0f, 0},      {-86400.0f, 0},  {1e-30f, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(MonetizationHelper::GetHardcurrencyFromTime(c.seconds), c.price) << c.seconds << " s";
}

TEST(MonetizationHelperTest, TimesThatAreNoNumberOrTooLargeStayInRange) {
    EXPECT_EQ(MonetizationHelper::GetHardcurrencyFromTime(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(MonetizationHelper::GetHardcurrencyFromTime(-std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(MonetizationHelper::GetHardcurrencyFromTime(std::numeric_limits<float>::infinity()),
              std::numeric_limits<int>::max());
    // (FLT_MAX / 60)^0.45 is about 3e16, past what an int holds.
    EXPECT_EQ(MonetizationHelper::GetHardcurrencyFromTime(std::numeric_limits<float>::max()),
              std::numeric_limits<int>::max());
}

TEST(MonetizationHelperTest, TheMessageOfAMissingCurrency) {
    EXPECT_EQ(MonetizationHelper::CreateMissingResources("the job", 3, "Suns"),
              "Unable to speed up the job.\n\n Missing 3x Suns");
}

class MissingResourcesTest : public economy_test::EconomyFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called by hand
        // before the pools and items are made.
        EconomyFixture::SetUp();
        Settings({Pool("Backpack", 100, 0, false), Pool("None", 0, 0, true)});
        fig = Item("Fig");
        nut = Item("Nut");
    }
    const canopy::ItemType* fig = nullptr;
    const canopy::ItemType* nut = nullptr;
};

TEST_F(MissingResourcesTest, ListsWhatIsShortOfEachItemTypeWithItsPairsSummed) {
    world->Inventory.Add(fig, 4, ItemSource::Clear);
    // A cost naming one item twice needs both amounts: summed by type first,
    // in the order the types first appear.
    struct Case {
        const char* what;
        std::vector<ItemReward> needed;
        std::vector<std::pair<const canopy::ItemType*, int>> missing;
    };
    const std::vector<Case> cases = {
        {"one pair, short", {ItemReward(fig, 5, ItemSource::Kitchen)}, {{fig, 1}}},
        {"one pair, held", {ItemReward(fig, 4, ItemSource::Kitchen)}, {}},
        {"one item twice, each alone held", {ItemReward(fig, 3, ItemSource::Kitchen), ItemReward(fig, 3, ItemSource::Kitchen)},
         {{fig, 2}}},
        {"one item twice, together held", {ItemReward(fig, 2, ItemSource::Kitchen), ItemReward(fig, 2, ItemSource::Kitchen)}, {}},
        {"a type never held", {ItemReward(nut, 2, ItemSource::Kitchen)}, {{nut, 2}}},
        {"two types, in first order", {ItemReward(nut, 1, ItemSource::Kitchen), ItemReward(fig, 3, ItemSource::Kitchen),
                                       ItemReward(nut, 1, ItemSource::Kitchen), ItemReward(fig, 3, ItemSource::Kitchen)},
         {{nut, 2}, {fig, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto missing = MonetizationHelper::GetMissingResources(c.needed);
        ASSERT_EQ(missing.size(), c.missing.size());
        // The size check above is an ASSERT because this loop indexes c.missing by the length of
        // the other list.
        for (std::size_t i = 0; i < missing.size(); ++i) {
            EXPECT_EQ(missing[i].itemType, c.missing[i].first);
            EXPECT_EQ(missing[i].amount, c.missing[i].second);
            // The costs carry the source Kitchen, but what comes back is marked as bought,
            // whatever the source of the cost.
            EXPECT_EQ(missing[i].Source, ItemSource::BoughtWithHardCurrency);
        }
        // The list of missing items must be empty exactly when Contains accepts the same cost, so
        // both have to sum repeated types alike.
        EXPECT_EQ(world->Inventory.Contains(c.needed), c.missing.empty()) << "the inventory agrees";
    }
}

TEST_F(MissingResourcesTest, ThePriceOfBuyingWhatIsMissing) {
    const canopy::ItemType* worthTwo = Item("WorthTwo", {{"OverrideHardCurrencyValue", 2}});
    const canopy::ItemType* worthOne = Item("WorthOne");
    // 3 x 2 + 1 x 1 = 7: each amount is multiplied by the value of its item.
    EXPECT_EQ(MonetizationHelper::GetHardCurrencyPrice(
                  {ItemReward(worthTwo, 3, ItemSource::BoughtWithHardCurrency), ItemReward(worthOne, 1, ItemSource::BoughtWithHardCurrency)}),
              7);
    EXPECT_EQ(MonetizationHelper::GetHardCurrencyPrice({}), 1) << "never below 1";
    // With no production time the item is worth 0, so 40 of them sum to 0 and the lower limit of 1
    // applies.
    const canopy::ItemType* free = Item("Free", {{"TimeToProduce", 0}});
    EXPECT_EQ(MonetizationHelper::GetHardCurrencyPrice({ItemReward(free, 40, ItemSource::BoughtWithHardCurrency)}), 1);
    // Twice the largest int does not fit an int, so the price has to stop at the maximum instead
    // of wrapping round.
    EXPECT_EQ(MonetizationHelper::GetHardCurrencyPrice(
                  {ItemReward(worthTwo, std::numeric_limits<int>::max(), ItemSource::BoughtWithHardCurrency)}),
              std::numeric_limits<int>::max());
}

TEST_F(MissingResourcesTest, WithoutAWorldNothingCanBeChecked) {
    canopy::World::SetInstance(nullptr);
    // The sink is not passed to the helper, so it must exist before the call whose error it
    // records.
    engine::MemoryLogSink sink;
    EXPECT_TRUE(MonetizationHelper::GetMissingResources(fig, 1).empty());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "no world"));
}

}  // namespace
