/*
 * Exercises small helpers for lists, arrays, vectors, layer masks, enums and weighted picks,
 * largely through tables of inputs and expected results. Random helpers take a generator, a
 * ready-made roll, or neither; the last kind draws from the runtime's seeded randomness, so those
 * tests keep a TestRuntime alive. Tests with a given roll pin down exact boundaries, while those
 * that draw repeat so often that every reachable result is practically certain to turn up. Two
 * enums and their trait specialisations are declared first, for the enum tests at the end.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/ArrayExtensions.h"
#include "game/core/ArrayHelper.h"
#include "game/core/EnumExtension.h"
#include "game/core/EnumHelper.h"
#include "game/core/GenericExtensions.h"
#include "game/core/IArrayExtension.h"
#include "game/core/IListExtension.h"
#include "game/core/IVector3Extension.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/MathHelper.h"
#include "game/core/VectorHelper.h"
#include "game/core/WeightedRandomizer.h"
#include "support/TestRuntime.h"

namespace canopy {

enum class Season { Dry, Wet, Storm };
// The list is written by hand, so a value added to Season must be added here too. The
// specialisation sits outside the unnamed namespace because it has to be declared in a namespace
// that encloses the primary template.
template <> struct EnumValues<Season> {
    static constexpr std::array VALUES = {Season::Dry, Season::Wet, Season::Storm};
};

enum class IconKind { None = 0, Job = 1, Order = 2 };
// Flags behaviour is opted into per type. Season has no such line, which is what makes it fail the
// flags check further down.
template <> struct IsFlagsEnum<IconKind> : std::true_type {};

namespace {

TEST(IListExtensionTest, ForeachVisitsEveryElementInOrder) {
    const std::list<int> values = {3, 1, 2};
    std::vector<int> seen;
    IListExtension::Foreach(values, [&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    std::vector<int> doubled = {1, 2};
    // Taking the element by reference lets the callback change the list in place.
    IListExtension::Foreach(doubled, [](int& value) { value *= 2; });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4}));
}

// Looping uses a modulo that never goes negative: for three elements, 5 gives 5 % 3 = 2, "c", and
// -4 gives -1, which plus 3 is again 2. The extreme ints guard against overflow: the smallest
// leaves -2 and so index 1, the largest leaves 1, both "b". Without looping, the index is held
// between 0 and 2.
TEST(IListExtensionTest, GetAtIndexWrapsOrClamps) {
    const std::vector<std::string> list = {"a", "b", "c"};
    struct Case {
        int index;
        bool loop;
        const char* expected;
    };
    const Case cases[] = {
        {5, true, "c"},   {-1, true, "c"},  {3, true, "a"},  {-3, true, "a"},  {-4, true, "c"},
        {7, true, "b"},   {1, true, "b"},   {5, false, "c"}, {-1, false, "a"}, {2, false, "c"},
        {0, false, "a"},  {std::numeric_limits<int>::min(), true, "b"},
        {std::numeric_limits<int>::max(), true, "b"},
        {std::numeric_limits<int>::min(), false, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + (c.loop ? " looped" : " clamped"));
        EXPECT_EQ(IListExtension::GetAtIndex(list, c.index, c.loop), c.expected);
    }
}

TEST(IListExtensionTest, EmptyListsGiveTheDefault) {
    const std::vector<int*> pointers;
    EXPECT_EQ(IListExtension::GetAtIndex(pointers, 0, true), nullptr);
    EXPECT_EQ(IListExtension::GetAtIndex(pointers, 2, false), nullptr);
    EXPECT_EQ(IListExtension::GetLast(pointers), nullptr);
    EXPECT_EQ(IListExtension::GetLast(std::vector<int>{}), 0);
    EXPECT_EQ(IListExtension::GetLast(std::vector<int>{4, 5, 6}), 6);
}

TEST(IListExtensionTest, AddDistinctAddsOnce) {
    std::vector<std::string> ids = {"a"};
    EXPECT_TRUE(IListExtension::AddDistinct(ids, "b"));
    EXPECT_FALSE(IListExtension::AddDistinct(ids, "b"));
    EXPECT_FALSE(IListExtension::AddDistinct(ids, "a"));
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
}

TEST(IListExtensionTest, RandomOfEmptyGivesDefaultWithoutDrawing) {
    testing_support::TestRuntime runtime;
    std::mt19937 generator(7);
    const std::mt19937 before = generator;
    EXPECT_EQ(IListExtension::Random(std::vector<int*>{}, generator), nullptr);
    // Comparing generators compares their whole state, so even a draw whose result was thrown away
    // would show here.
    EXPECT_EQ(generator, before);

    engine::Random random(7);
    engine::Random untouched(7);
    EXPECT_EQ(IListExtension::Random(std::vector<int>{}, random), 0);
    EXPECT_EQ(random.Generator(), untouched.Generator());

    EXPECT_EQ(IListExtension::Random(std::vector<std::string>{}), "");
}

// With three equally likely elements, the chance that 200 draws miss a given one is (2/3)^200,
// about 6e-36. The std::list shows that picking doesn't depend on random access.
TEST(IListExtensionTest, RandomReachesEveryElementAndNothingElse) {
    testing_support::TestRuntime runtime;
    const std::list<int> values = {10, 20, 30};
    std::mt19937 generator(11);
    engine::Random random(11);
    std::set<int> fromGenerator;
    std::set<int> fromEngine;
    std::set<int> fromShared;
    for (int i = 0; i < 200; ++i) {
        fromGenerator.insert(IListExtension::Random(values, generator));
        fromEngine.insert(IListExtension::Random(values, random));
        fromShared.insert(IListExtension::Random(values));
    }
    const std::set<int> all = {10, 20, 30};
    EXPECT_EQ(fromGenerator, all);
    EXPECT_EQ(fromEngine, all);
    EXPECT_EQ(fromShared, all);
}

TEST(IListExtensionTest, RandomWithAnEngineGeneratorDrawsLikeItsRange) {
    const std::vector<int> values = {0, 1, 2, 3, 4, 5, 6, 7};
    engine::Random picker(99);
    engine::Random reference(99);
    // Each value equals its own index, so a pick can be compared directly with the number drawn.
    // Both generators start from the same seed; staying equal over 20 rounds means that a pick
    // uses up the stream exactly as one Range(0, 8) call does.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(IListExtension::Random(values, picker), reference.Range(0, 8));
}

// Every arrangement of three elements turns up, the unchanged one included:
// a shuffle that never leaves an element in place would miss it.
template <class ShuffleFunction>
void ExpectEveryPermutation(ShuffleFunction shuffle) {
    std::set<std::vector<int>> seen;
    // There are 3! = 6 orders, so each is expected about 100 times in 600 rounds, and missing one
    // by chance is out of the question.
    for (int i = 0; i < 600; ++i) {
        std::vector<int> values = {1, 2, 3};
        shuffle(values);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        // Sorting a copy shows that no element was lost or doubled. A failed ASSERT leaves only
        // this helper, not the test that called it.
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(IListExtensionTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    testing_support::TestRuntime runtime;
    ExpectEveryPermutation([](std::vector<int>& values) { IListExtension::Shuffle(values); });

    // Zero and one element are the edge cases for a shuffle loop: an unsigned size() - 1 would
    // wrap round on the empty list.
    std::vector<int> empty;
    IListExtension::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> single = {4};
    IListExtension::Shuffle(single);
    EXPECT_EQ(single, (std::vector<int>{4}));
}

TEST(IArrayExtensionTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    testing_support::TestRuntime runtime;
    ExpectEveryPermutation([](std::vector<int>& values) { IArrayExtension::Shuffle(values); });
    // The span is a temporary view, so the shuffled order has to arrive in the vector behind it.
    ExpectEveryPermutation([](std::vector<int>& values) { IArrayExtension::Shuffle(std::span<int>(values)); });

    std::array<std::string, 4> names = {"a", "b", "c", "d"};
    IArrayExtension::Shuffle(names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::array<std::string, 4>{"a", "b", "c", "d"}));
    std::vector<int> empty;
    IArrayExtension::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

// The shared picks and shuffles follow the runtime's seed, each helper on a
// stream of its own, so draws elsewhere never move them.
TEST(IListExtensionTest, SharedDrawsFollowTheSeedAndNoOtherStream) {
    testing_support::TestRuntime t;
    const auto run = [&t](bool drawElsewhere) {
        // Reseeding at the start of each run puts the shared streams back to the same point, which
        // is what makes the runs comparable.
        t.runtime->SeedRandom(12);
        if (drawElsewhere) {
            t.runtime->GetRandom().Range(0, 10);
            std::vector<int> other = {1, 2, 3, 4};
            IArrayExtension::Shuffle(other);
        }
        std::vector<int> picks;
        // Sixteen picks from six values and a shuffle of eight allow 6^16 * 8! outcomes, so two
        // runs won't agree by accident.
        for (int i = 0; i < 16; ++i) picks.push_back(IListExtension::Random(std::vector<int>{1, 2, 3, 4, 5, 6}));
        std::vector<int> shuffled = {1, 2, 3, 4, 5, 6, 7, 8};
        IListExtension::Shuffle(shuffled);
        picks.insert(picks.end(), shuffled.begin(), shuffled.end());
        return picks;
    };
    const std::vector<int> first = run(false);
    EXPECT_EQ(run(false), first);
    EXPECT_EQ(run(true), first);
}

TEST(IVector3ExtensionTest, Conversions) {
    // The flat vector takes x and z and drops the height y, whereas the integer conversions below
    // keep x and y and drop z or fill it with 0.
    EXPECT_EQ(IVector3Extension::ToFlatVector2(engine::Vector3(1.5f, 2.5f, -3.5f)), engine::Vector2(1.5f, -3.5f));
    EXPECT_EQ(IVector3Extension::ToVector3Int(engine::Vector2Int(4, -5)), engine::Vector3Int(4, -5, 0));
    EXPECT_EQ(IVector3Extension::ToVector2Int(engine::Vector3Int(4, -5, 6)), engine::Vector2Int(4, -5));
}

// Truncation differs from flooring below zero: -1.7 becomes -1, not -2. Converting a float outside
// the int range is undefined in C++, hence the clamped rows. 2147483520 is the largest float below
// 2^31, so it must pass through unchanged.
TEST(IVector3ExtensionTest, FloatToIntegerTruncatesTowardZero) {
    struct Case {
        engine::Vector2 input;
        engine::Vector2Int expected;
    };
    constexpr float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {{-1.7f, 2.9f}, {-1, 2}},
        {{0.999f, -0.999f}, {0, 0}},
        {{-3.0f, 3.0f}, {-3, 3}},
        // Guarded: NaN gives 0, values outside int range are clamped.
        {{std::nanf(""), 1.0f}, {0, 1}},
        {{inf, -inf}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
        {{3.0e9f, -3.0e9f}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
        {{-2147483648.0f, 2147483520.0f}, {std::numeric_limits<int>::min(), 2147483520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.input.x) + ", " + std::to_string(c.input.y));
        EXPECT_EQ(IVector3Extension::ToVector2Int(c.input), c.expected);
        EXPECT_EQ(IVector3Extension::ToVector3Int(c.input), engine::Vector3Int(c.expected.x, c.expected.y, 0));
    }
}

// Only the low five bits of the layer count: 33 & 31 is 1, -1 & 31 is 31 and -2 & 31 is 30.
// Shifting a 32-bit value by a negative amount or by 32 and more would be undefined in C++.
TEST(LayerMaskExtensionsTest, ContainsTestsTheLayerBitModulo32) {
    struct Case {
        std::uint32_t mask;
        int layer;
        bool expected;
    };
    const Case cases[] = {
        {0b10u, 1, true},         {0b10u, 0, false},        {0b10u, 33, true},
        {0b10u, 32, false},       {0b1u, 32, true},         {0x80000000u, 31, true},
        {0x80000000u, -1, true},  {0x80000000u, 30, false}, {0x40000000u, -2, true},
        {0xFFFFFFFFu, 17, true},  {0u, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask) + ", layer " + std::to_string(c.layer));
        EXPECT_EQ(LayerMaskExtensions::Contains(c.mask, c.layer), c.expected);
        // The same bits as a signed int must give the same answer, also when the top bit makes the
        // mask negative.
        EXPECT_EQ(LayerMaskExtensions::Contains(static_cast<int>(c.mask), c.layer), c.expected);
    }
}

// The result equals up * (f·f) - f * (f·up), with f as forward. For f = (0, 0, 2) and up = (0, 1,
// 1) that is (0, 4, 4) - (0, 0, 4) = (0, 4, 0).
TEST(MathHelperTest, DoubleCrossGivesAnUpPerpendicularToForward) {
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 0, 1), engine::Vector3(0, 1, 0)), engine::Vector3(0, 1, 0));
    // A tilted up loses its part along forward; the length scales with |forward|^2.
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 0, 2), engine::Vector3(0, 1, 1)), engine::Vector3(0, 4, 0));

    const engine::Vector3 forward(1.0f, 0.5f, -0.25f);
    const engine::Vector3 up = MathHelper::DoubleCross(forward, engine::Vector3(0, 1, 0));
    EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-6f);
    EXPECT_GT(up.y, 0.0f);
    // Parallel inputs have no perpendicular part, so the result is the zero vector, which a caller
    // can't normalise.
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0)), engine::Vector3(0, 0, 0));
}

// An element that isn't in the list counts as index -1: "x" by 1 lands on "a", and "x" by 0 wraps
// to "c". Otherwise the offset is added to the found index, so "b" by 7 is 8, and 8 % 3 = 2 gives
// "c". Unlike GetAtIndex, stepping outside without looping gives the default instead of clamping.
TEST(IListExtensionTest, GetNextStepsFromTheCurrentElement) {
    const std::vector<std::string> list = {"a", "b", "c"};
    struct Case {
        const char* current;
        int offset;
        bool loop;
        const char* expected;
    };
    const Case cases[] = {
        {"c", 1, true, "a"},  {"c", 1, false, ""}, {"a", -1, true, "c"}, {"a", -1, false, ""},
        {"a", 2, false, "c"}, {"b", 7, true, "c"}, {"b", -8, true, "c"}, {"x", 1, false, "a"},
        {"x", 0, true, "c"},  {"x", 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " by " + std::to_string(c.offset) + (c.loop ? " looped" : ""));
        EXPECT_EQ(IListExtension::GetNext(list, c.current, c.offset, c.loop), c.expected);
    }
    const std::array<int, 3> array = {4, 5, 6};
    EXPECT_EQ(IListExtension::GetNext(array, 6, 1, true), 4);
    EXPECT_EQ(IListExtension::GetNext(std::vector<int*>{}, nullptr, 1, true), nullptr);
}

TEST(IListExtensionTest, AddRangeDistinctAddsEachNewElementOnce) {
    std::vector<int> list = {1, 2};
    // The 3 occurs twice among the new elements and is in the list only after its first use, so
    // each element must be checked against the growing list.
    IListExtension::AddRangeDistinct(list, std::list<int>{2, 3, 3, 1, 4});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

// The roll is a fraction of the total weight, and the first element whose cumulative weight is at
// least that amount wins. 0.25 * 4 = 1 still reaches "b", while 0.26 * 4 = 1.04 goes on to "c". A
// roll of exactly 0 takes the first element even when it weighs nothing.
TEST(IListExtensionTest, RandomElementByWeightTakesTheFirstElementTheRollReaches) {
    const std::vector<std::pair<const char*, float>> weighted = {{"a", 0.0f}, {"b", 1.0f}, {"c", 3.0f}};
    const auto weight = [](const std::pair<const char*, float>& element) { return element.second; };
    struct Case {
        float roll;
        const char* expected;
    };
    // The cumulative weights are 0, 1 and 4.
    const Case cases[] = {{0.0f, "a"}, {0.1f, "b"}, {0.25f, "b"}, {0.26f, "c"}, {1.0f, "c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        EXPECT_STREQ(IListExtension::RandomElementByWeight(weighted, weight, c.roll).first, c.expected);
    }
    const std::vector<std::pair<const char*, float>> none;
    EXPECT_EQ(IListExtension::RandomElementByWeight(none, weight, 0.5f).first, nullptr);
}

TEST(IListExtensionTest, RandomElementByWeightNeverPicksAWeightlessElement) {
    testing_support::TestRuntime runtime;
    const std::vector<int> values = {0, 1, 2};
    // The cumulative weights are 1, 1 and 2. Whatever roll reaches the weightless 1 has already
    // been met by the 0 before it.
    const auto weight = [](int value) { return value == 1 ? 0.0f : 1.0f; };
    std::set<int> picked;
    for (int i = 0; i < 200; ++i) picked.insert(IListExtension::RandomElementByWeight(values, weight));
    EXPECT_EQ(picked, (std::set<int>{0, 2}));
}

// Weight() returns the stored number unchanged, so the tests can feed in zero and negative weights
// as well.
struct Weighted : IWeightable {
    Weighted() = default;
    Weighted(const char* name, int weight) : name(name), weight(weight) {}
    int Weight() const override { return weight; }
    const char* name = "";
    int weight = 0;
};

// The roll picks the first element, in ascending weight, whose running total exceeds it. With
// weights 1 and 3 the totals are 1 and 4, so roll 0 gives "light" and rolls 1 to 3 give "heavy",
// whatever the input order. Zero and negative weights are equally weightless: if nothing else is
// there, the last element as given comes back.
TEST(WeightedRandomizerTest, TakeWalksTheElementsLightestFirst) {
    const Weighted light("light", 1);
    const Weighted heavy("heavy", 3);
    const Weighted none("none", 0);
    const Weighted negative("negative", -4);
    struct Case {
        std::vector<const Weighted*> elements;
        int roll;
        const char* expected;
    };
    const Case cases[] = {
        {{&light, &heavy}, 0, "light"},       {{&heavy, &light}, 0, "light"},
        {{&heavy, &light}, 1, "heavy"},       {{&light, &heavy}, 3, "heavy"},
        {{&none, &light, &heavy}, 0, "light"}, {{&negative, &light}, 0, "light"},
        {{&none, &negative}, 0, "negative"},  {{&negative, &none}, 0, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.elements.front()->name) + " first, roll " + std::to_string(c.roll));
        EXPECT_STREQ(WeightedRandomizer::Take(c.elements, c.roll)->name, c.expected);
    }
    EXPECT_EQ(WeightedRandomizer::Take(std::vector<const Weighted*>{}, 0), nullptr);
    EXPECT_STREQ(WeightedRandomizer::Take(std::vector<Weighted>{light, heavy}, 2).name, "heavy");
}

TEST(WeightedRandomizerTest, TakeDrawsOnlyElementsWithWeight) {
    testing_support::TestRuntime runtime;
    const Weighted light("light", 1);
    const Weighted heavy("heavy", 3);
    const Weighted none("none", 0);
    const std::vector<const Weighted*> elements = {&none, &heavy, &light};
    std::map<std::string, int> counts;
    // Three quarters of the 400 draws, about 300, should be "heavy" and about 100 "light", a gap
    // far wider than chance variation.
    for (int i = 0; i < 400; ++i) ++counts[WeightedRandomizer::Take(elements)->name];
    EXPECT_EQ(counts.count("none"), 0u);
    EXPECT_GT(counts["heavy"], counts["light"]);
    EXPECT_GT(counts["light"], 0);
}

// Slice takes a start and an exclusive end. A negative end counts from the back, so 1 to -1 of
// five elements is 1 to 4, but a negative start is simply cut to 0. SliceAround takes a start and
// a count and wraps at both ends: -7 % 5 is -2, which plus 5 is index 3. It may repeat elements,
// and an empty array gives nothing however many are asked for.
TEST(ArrayExtensionsTest, NewArraysFromOld) {
    const std::vector<int> five = {0, 1, 2, 3, 4};
    struct Case {
        const char* label;
        std::vector<int> actual;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"insert at front", ArrayExtensions::InsertAtFront(five, 9), {9, 0, 1, 2, 3, 4}},
        {"insert into empty", ArrayExtensions::InsertAtFront(std::vector<int>{}, 9), {9}},
        {"slice 1 to -1", ArrayExtensions::Slice(five, 1, -1), {1, 2, 3}},
        {"slice 0 to 2", ArrayExtensions::Slice(five, 0, 2), {0, 1}},
        {"slice past the end", ArrayExtensions::Slice(five, 3, 9), {3, 4}},
        {"slice before the start", ArrayExtensions::Slice(five, -2, 2), {0, 1}},
        {"slice backwards", ArrayExtensions::Slice(five, 3, 1), {}},
        {"slice from far back", ArrayExtensions::Slice(five, 0, -9), {}},
        {"around 3 by 4", ArrayExtensions::SliceAround(five, 3, 4), {3, 4, 0, 1}},
        {"around -1 by 2", ArrayExtensions::SliceAround(five, -1, 2), {4, 0}},
        {"around -7 by 1", ArrayExtensions::SliceAround(five, -7, 1), {3}},
        {"around more than all", ArrayExtensions::SliceAround(five, 4, 7), {4, 0, 1, 2, 3, 4, 0}},
        {"around nothing", ArrayExtensions::SliceAround(five, 2, 0), {}},
        {"around an empty array", ArrayExtensions::SliceAround(std::vector<int>{}, 2, 3), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.label;
}

TEST(ArrayExtensionsTest, ToEnumerableWalksRowByRow) {
    const int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    std::vector<long> flat;
    for (long value : ArrayExtensions::ToEnumerable<long>(grid)) flat.push_back(value);
    EXPECT_EQ(flat, (std::vector<long>{1, 2, 3, 4, 5, 6}));

    // Rows may differ in length, and an empty one is passed over without ending the walk.
    const std::vector<std::vector<int>> ragged = {{7}, {}, {8, 9}};
    std::vector<double> asDoubles;
    for (double value : ArrayExtensions::ToEnumerable<double>(ragged)) asDoubles.push_back(value);
    EXPECT_EQ(asDoubles, (std::vector<double>{7, 8, 9}));

    std::vector<int> single;
    for (int value : ArrayExtensions::ToEnumerable<int>(std::array<short, 2>{3, 4})) single.push_back(value);
    EXPECT_EQ(single, (std::vector<int>{3, 4}));
}

TEST(ArrayHelperTest, CellsInsideGrids) {
    // The second row has one cell only, so (1, 1) lies outside these rows although it lies inside
    // the 2 by 3 size. x selects the row and y the cell within it.
    const std::vector<std::vector<int>> rows = {{0, 0, 0}, {0}};
    engine::BoundsInt rect;
    rect.position = engine::Vector3Int(5, 5, 0);
    rect.size = engine::Vector3Int(2, 3, 1);
    const engine::Vector2Int size(2, 3);
    struct Case {
        int x;
        int y;
        bool inRows;
        bool inSize;
    };
    const Case cases[] = {
        {0, 0, true, true},    {0, 2, true, true},   {1, 0, true, true},   {1, 1, false, true},
        {1, 2, false, true},   {2, 0, false, false}, {-1, 0, false, false}, {0, -1, false, false},
        {0, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        EXPECT_EQ(ArrayHelper::IsInBounds(rows, c.x, c.y), c.inRows);
        EXPECT_EQ(ArrayHelper::IsInRange(size, c.x, c.y), c.inSize);
        EXPECT_EQ(ArrayHelper::IsInRect(rect, c.x, c.y), c.inSize) << "the position is not used";
    }
}

TEST(VectorHelperTest, AnglesAndClamps) {
    // Angles are in degrees, counter-clockwise from the x axis in the xy plane; 450 is 360 + 90
    // and so equals 90. The comparison has a tolerance because sine and cosine of these angles
    // aren't exact in float.
    const std::pair<float, engine::Vector3> angles[] = {
        {0.0f, {1, 0, 0}}, {90.0f, {0, 1, 0}}, {180.0f, {-1, 0, 0}}, {-90.0f, {0, -1, 0}}, {450.0f, {0, 1, 0}}};
    for (const auto& [degrees, expected] : angles) {
        const engine::Vector3 vector = VectorHelper::GetVectorFromAngle(degrees);
        EXPECT_NEAR(glm::distance(vector, expected), 0.0f, 1e-5f) << degrees;
    }
    EXPECT_EQ(VectorHelper::ClampVector(engine::Vector3(-5, 0.5f, 9), engine::Vector3(0, 0, 0), engine::Vector3(1, 1, 2)),
              engine::Vector3(0, 0.5f, 2));
}

// The value's fraction of the first range is applied to the second without clamping: 15 in 0 to 10
// is 1.5 of the way. A range may also run downwards, so 2 in 0 to 4 becomes 5 in 10 to 0.
TEST(GenericExtensionsTest, RemapCarriesAValueToAnotherRange) {
    struct Case {
        float value;
        float from1, to1, from2, to2;
        float expected;
    };
    const Case cases[] = {
        {5, 0, 10, 0, 100, 50}, {0, 0, 10, 20, 30, 20}, {15, 0, 10, 0, 1, 1.5f},
        {2, 0, 4, 10, 0, 5},    {-1, -2, 0, 0, 8, 4},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GenericExtensions::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.expected);
    // A source range of zero width divides by zero, and the non-finite result is passed on to the
    // caller.
    EXPECT_FALSE(std::isfinite(GenericExtensions::Remap(1.0f, 2.0f, 2.0f, 0.0f, 1.0f)));
}

TEST(EnumHelperTest, RandomGivesEveryDeclaredValue) {
    testing_support::TestRuntime runtime;
    std::set<Season> seen;
    for (int i = 0; i < 100; ++i) seen.insert(EnumHelper::Random<Season>());
    EXPECT_EQ(seen, (std::set<Season>{Season::Dry, Season::Wet, Season::Storm}));
}

// nullopt means the type passes; the argument says whether flags support is required as well. The
// messages carry the bare type name, without its namespace.
TEST(EnumExtensionTest, CheckIsEnumSaysWhyATypeFails) {
    EXPECT_EQ(EnumExtension::CheckIsEnum<Season>(false), std::nullopt);
    EXPECT_EQ(EnumExtension::CheckIsEnum<IconKind>(true), std::nullopt);
    EXPECT_EQ(EnumExtension::CheckIsEnum<Season>(true), "Type 'Season' doesn't have the 'Flags' attribute");
    EXPECT_EQ(EnumExtension::CheckIsEnum<Weighted>(false), "Type 'Weighted' is not an enum");
    static_assert(FlagsEnumeration<IconKind> && !FlagsEnumeration<Season> && !Enumeration<int>);
}

}  // namespace
}  // namespace canopy
