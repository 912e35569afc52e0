// The order value budget and the generator that fills it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_set>

#include "engine/core/Log.h"
#include "game/core/FloatToInt.h"
#include "game/economy/OrderHelper.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/economy/OrdersFixture.h"

namespace {

using namespace canopy;

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();
constexpr int INT_MIN_VALUE = std::numeric_limits<int>::min();

TEST(FloatToIntTest, ConversionsRoundAsAskedAndNeverLeaveTheIntRange) {
    struct Case {
        float value;
        int truncated, rounded, raised;
    };
    // Round takes halves to the even neighbour: 2.5 gives 2 but 3.5 gives 4. Truncate goes towards
    // zero and Ceil goes up, so -1.7 gives -1 from both. NaN becomes 0, and values outside the int
    // range stop at its nearer end.
    const Case cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 3, 4, 4},
        {-2.5f, -2, -2, -2},
        {-1.7f, -1, -2, -1},
        {8.1f, 8, 8, 9},
        {9.0f, 9, 9, 9},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},
        {3e9f, INT_MAX_VALUE, INT_MAX_VALUE, INT_MAX_VALUE},
        {-3e9f, INT_MIN_VALUE, INT_MIN_VALUE, INT_MIN_VALUE},
        {std::numeric_limits<float>::infinity(), INT_MAX_VALUE, INT_MAX_VALUE, INT_MAX_VALUE},
        {-std::numeric_limits<float>::infinity(), INT_MIN_VALUE, INT_MIN_VALUE, INT_MIN_VALUE},
        {2147483520.0f, 2147483520, 2147483520, 2147483520},  // the largest float below 2^31
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToInt::Truncate(c.value), c.truncated) << c.value;
        EXPECT_EQ(FloatToInt::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(FloatToInt::Ceil(c.value), c.raised) << c.value;
    }
}

// The generator draws at random, so these tests repeat their draws and check bounds, or the set of
// outcomes, rather than one exact order. Where the budget must be exact, they set Randomness to 0.
class OrderGeneratorTest : public ::testing::Test {
protected:
    // The generator's summary of one order.
    struct Made {
        std::int64_t sum = 0;
        int units = 0;
        std::set<const ItemType*> types;
    };
    static Made Summarize(const std::vector<std::shared_ptr<OrderItem>>& lines) {
        Made made;
        for (const auto& line : lines) {
            // The cast comes before the multiplication so that the product is computed in 64 bits
            // and a large order cannot overflow the sum.
            made.sum += static_cast<std::int64_t>(line->ItemType->HardCurrencyValue()) * line->Amount;
            made.units += line->Amount;
            made.types.insert(line->ItemType);
        }
        return made;
    }

    orders_test::OrdersWorld w;
};

TEST_F(OrderGeneratorTest, TheBudgetFollowsTheLevelAndItsOverrides) {
    const auto* defaults = w.Settings({});
    // The level is raised to LevelExponential first and then multiplied by LevelMultiplier. At
    // level 5 that is 25 x 0.5 = 12.5, and the constants add 2, which gives 14.5.
    const auto* curved = w.Settings({}, {{"LevelExponential", 2.0}, {"LevelMultiplier", 0.5}});
    // The list is indexed by level - 1, so the 10 belongs to level 2. The raw value ignores the
    // list and stays at 4 there.
    const auto* overridden = w.Settings({}, {{"ItemValueOverridesPerLevel", {0, 10, -4}}});
    // 2 to the power of 1e30 is infinity as a float, which the conversion to int holds at the
    // maximum.
    const auto* runaway = w.Settings({}, {{"LevelExponential", 1e30}});
    const auto* undefined = w.Settings({}, {{"LevelExponential", 1e30}, {"LevelMultiplier", 0.0}});
    struct Case {
        const OrdererSettingsType* settings;
        int level, raw, max;
    };
    // With the default settings the budget is the level plus 2: 3 at level 1 and 12 at level 10.
    const Case cases[] = {
        {defaults, 1, 3, 3},
        {defaults, 10, 12, 12},
        {curved, 3, 6, 6},     // 1 + (9 x 0.5 + 1) = 6.5, halves to even
        {curved, 5, 14, 14},   // 14.5
        {curved, 1, 2, 2},     // 2.5
        {overridden, 1, 3, 3},  // an override of 0 does not count
        {overridden, 2, 4, 10},
        {overridden, 3, 5, 5},  // below 0 does not count either
        {overridden, 4, 6, 6},  // past the list
        {runaway, 2, INT_MAX_VALUE, INT_MAX_VALUE},
        {undefined, 2, 0, 0},  // infinity x 0 is NaN
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.settings->CalculateRawMaxItemValue(c.level), c.raw) << c.settings->Name() << " level " << c.level;
        EXPECT_EQ(c.settings->CalculateMaxItemValue(c.level), c.max) << c.settings->Name() << " level " << c.level;
    }
}

TEST_F(OrderGeneratorTest, TheOrderValueSpreadsAroundTheBudget) {
    const auto* defaults = w.Settings({});
    std::set<int> seen;
    // Both outcomes have to turn up, since the sets are compared for equality. The many draws make
    // it very unlikely that one of them is missed.
    for (int i = 0; i < 200; ++i) seen.insert(OrderHelper::CalculateOrderValue(1, *defaults));
    EXPECT_EQ(seen, (std::set<int>{2, 3})) << "3 x [0.9, 1.1], truncated";

    const auto* exact = w.Settings({}, {{"Randomness", 0.0}});
    EXPECT_EQ(OrderHelper::CalculateOrderValue(7, *exact), 9);
    // A negative Randomness turns the ends of the range round: 1 - (-0.5) = 1.5 and 1 + (-0.5) =
    // 0.5. The value must still land between 50 and 150 for a budget of 100.
    const auto* inverted = w.Settings({}, {{"Randomness", -0.5}, {"ItemValueOverridesPerLevel", {100}}});
    for (int i = 0; i < 50; ++i) {
        const int value = OrderHelper::CalculateOrderValue(1, *inverted);
        EXPECT_GE(value, 50);
        EXPECT_LE(value, 150);
    }
}

TEST_F(OrderGeneratorTest, OrdersAreWorthMoreThanTheBudgetWithAtMostThreeItems) {
    const auto* a = w.Item("A", 1);
    const auto* b = w.Item("B", 2);
    const auto* c = w.Item("C", 3);
    const auto* d = w.Item("D", 5);
    const auto* e = w.Item("E", 7);
    struct Case {
        std::vector<const ItemType*> items;
        int budget;
    };
    // The budget of 200 needs many more passes than there are lines, so it shows that the limit of
    // three lines holds while the amounts keep growing.
    const Case cases[] = {{{a}, 2}, {{a, b}, 3}, {{a, b, c, d, e}, 12}, {{c, d, e}, 40}, {{a, b, c, d, e}, 200}};
    // Inside this loop c is the case and hides the item C declared above.
    for (const Case& c : cases) {
        // One override at index 0 sets the budget for level 1, the level asked for below. With
        // Randomness at 0 the order value is exactly that number.
        const auto* settings = w.Settings(c.items, {{"Randomness", 0.0}, {"ItemValueOverridesPerLevel", {c.budget}}});
        int mostValuable = 0;
        for (const auto* item : c.items) mostValuable = std::max(mostValuable, item->HardCurrencyValue());
        for (int draw = 0; draw < 40; ++draw) {
            const auto lines = OrderHelper::CreateOrderItems(1, ItemSource::Restaurant, *settings, {});
            const Made made = Summarize(lines);
            ASSERT_FALSE(lines.empty());
            // Passes go on while the sum is not above the budget, so the last one starts at the
            // budget at most and adds one unit. For items worth 3, 5 and 7 and a budget of 40, the
            // sum ends between 41 and 47.
            EXPECT_GT(made.sum, c.budget);
            EXPECT_LE(made.sum, c.budget + mostValuable) << "a pass ends as soon as the budget is reached";
            EXPECT_LE(lines.size(), 3u);
            EXPECT_EQ(made.types.size(), lines.size()) << "one line per item type";
            for (const auto& line : lines) {
                EXPECT_GE(line->Amount, 1);
                EXPECT_EQ(line->Source, ItemSource::Restaurant);
                EXPECT_FALSE(line->IsCompleted);
                EXPECT_NE(std::find(c.items.begin(), c.items.end(), line->ItemType), c.items.end());
            }
        }
    }
}

TEST_F(OrderGeneratorTest, SmallBudgetsTable) {
    const auto* a = w.Item("A", 1);
    struct Case {
        const char* what;
        nlohmann::json fields;
        std::set<int> units;  // the unit counts that may come out
    };
    // The item is worth 1, so the unit count is the budget plus 1, which is why budgets of 2 or 3
    // give 3 or 4 units. At level 1 the budget is BaseValue + 2: -2 gives 0, -1 gives 1 and -5
    // gives -3, where not even a first pass is made.
    const Case cases[] = {
        {"defaults at level 1: a budget of 2 or 3", nlohmann::json::object(), {3, 4}},
        {"a budget of 0 still makes one pass", {{"Randomness", 0.0}, {"BaseValue", -2.0}}, {1}},
        {"a budget reached exactly gets one more pass", {{"Randomness", 0.0}, {"BaseValue", -1.0}}, {2}},
        {"a negative budget makes no lines", {{"Randomness", 0.0}, {"BaseValue", -5.0}}, {0}},
    };
    for (const Case& c : cases) {
        const auto* settings = w.Settings({a}, c.fields);
        std::set<int> seen;
        for (int draw = 0; draw < 100; ++draw)
            seen.insert(Summarize(OrderHelper::CreateOrderItems(1, ItemSource::AnimalLure, *settings, {})).units);
        EXPECT_EQ(seen, c.units) << c.what;
    }
}

TEST_F(OrderGeneratorTest, OnceThreeLinesExistMoreUnitsGoToThem) {
    std::vector<const ItemType*> items;
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) items.push_back(w.Item(name, 1));
    // Each item is worth 1, so exceeding 60 takes 61 units. Six item types are on offer, yet only
    // three may get a line.
    const auto* settings = w.Settings(items, {{"Randomness", 0.0}, {"ItemValueOverridesPerLevel", {60}}});
    for (int draw = 0; draw < 20; ++draw) {
        const auto lines = OrderHelper::CreateOrderItems(1, ItemSource::Unknown, *settings, {});
        EXPECT_EQ(lines.size(), 3u);
        EXPECT_EQ(Summarize(lines).units, 61);
    }
}

TEST_F(OrderGeneratorTest, ForbiddenItemsAreAvoidedWherePossible) {
    const auto* a = w.Item("A", 1);
    const auto* b = w.Item("B", 1);
    const auto* c = w.Item("C", 1);
    const auto* settings = w.Settings({a, b, c}, {{"Randomness", 0.0}, {"ItemValueOverridesPerLevel", {9}}});
    for (int draw = 0; draw < 30; ++draw) {
        // The last argument lists the item types to avoid. With A and B in it all the value must
        // come from C: a budget of 9 takes 10 units worth 1 each.
        const auto lines = OrderHelper::CreateOrderItems(1, ItemSource::AnimalLure, *settings, {a, b});
        ASSERT_EQ(lines.size(), 1u) << "only C is left to ask for";
        EXPECT_EQ(lines[0]->ItemType, c);
        EXPECT_EQ(lines[0]->Amount, 10);
    }
    std::set<const ItemType*> seen;
    // Avoiding is a preference, not a ban. If it were strict, this call would have nothing to
    // choose from and the order would be empty.
    for (int draw = 0; draw < 30; ++draw)
        for (const auto& line : OrderHelper::CreateOrderItems(1, ItemSource::AnimalLure, *settings, {a, b, c}))
            seen.insert(line->ItemType);
    EXPECT_EQ(seen, (std::set<const ItemType*>{a, b, c})) << "with everything forbidden, anything goes";
}

TEST_F(OrderGeneratorTest, OnlyAvailableItemsWorthSomethingAreAskedFor) {
    const auto* worthless = w.FreeItem("Worthless");
    ASSERT_EQ(worthless->HardCurrencyValue(), 0);
    const auto* locked = w.Item("Locked", 1, {{"RequiredLevel", 30}});
    const auto* plain = w.Item("Plain", 1);
    // The list holds a null entry on purpose: it has to be skipped along with the worthless and
    // the locked item.
    const auto* mixed = w.Settings({worthless, nullptr, locked, plain});
    for (int draw = 0; draw < 30; ++draw)
        for (const auto& line : OrderHelper::CreateOrderItems(1, ItemSource::Unknown, *mixed, {}))
            EXPECT_EQ(line->ItemType, plain);
    // The loop above only looks at lines that exist, so this also pins that Plain itself is on
    // offer.
    EXPECT_EQ(mixed->OrderableItems(), (std::vector<const ItemType*>{plain}));

    // Nothing to fill the budget with: no order, rather than passes without end.
    struct Case {
        const char* what;
        std::vector<const ItemType*> items;
    };
    // An item worth 0 never raises the sum, so a generator that accepted it alone would never get
    // past the budget.
    const Case cases[] = {{"only items worth nothing", {worthless}},
                          {"only items not available yet", {locked}},
                          {"no items at all", {}}};
    for (const Case& c : cases) {
        const auto* settings = w.Settings(c.items);
        EXPECT_TRUE(OrderHelper::CreateOrderItems(1, ItemSource::Unknown, *settings, {}).empty()) << c.what;
    }
}

TEST_F(OrderGeneratorTest, ABudgetTooLargeToFillGivesUp) {
    const auto* a = w.Item("A", 1);
    // The budget fits an int, but an item worth 1 would need 2000000001 units to exceed it. The
    // generator has to stop early, and it returns an empty order rather than a partly filled one.
    const auto* settings = w.Settings({a}, {{"Randomness", 0.0}, {"ItemValueOverridesPerLevel", {2000000000}}});
    engine::MemoryLogSink sink;
    EXPECT_TRUE(OrderHelper::CreateOrderItems(1, ItemSource::Unknown, *settings, {}).empty());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "no order is made"));
}

}  // namespace
