#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <list>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/IArrayExtension.h"
#include "game/core/IListExtension.h"
#include "game/core/IVector3Extension.h"
#include "game/core/LayerMaskExtensions.h"
#include "game/core/MathHelper.h"
#include "support/TestRuntime.h"

namespace canopy {
namespace {

TEST(IListExtensionTest, ForeachVisitsEveryElementInOrder) {
    const std::list<int> values = {3, 1, 2};
    std::vector<int> seen;
    IListExtension::Foreach(values, [&](int value) { seen.push_back(value); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    std::vector<int> doubled = {1, 2};
    IListExtension::Foreach(doubled, [](int& value) { value *= 2; });
    EXPECT_EQ(doubled, (std::vector<int>{2, 4}));
}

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
    EXPECT_EQ(generator, before);

    engine::Random random(7);
    engine::Random untouched(7);
    EXPECT_EQ(IListExtension::Random(std::vector<int>{}, random), 0);
    EXPECT_EQ(random.Generator(), untouched.Generator());

    EXPECT_EQ(IListExtension::Random(std::vector<std::string>{}), "");
}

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
    for (int i = 0; i < 20; ++i) EXPECT_EQ(IListExtension::Random(values, picker), reference.Range(0, 8));
}

// Every arrangement of three elements turns up, the unchanged one included:
// a shuffle that never leaves an element in place would miss it.
template <class ShuffleFunction>
void ExpectEveryPermutation(ShuffleFunction shuffle) {
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> values = {1, 2, 3};
        shuffle(values);
        std::vector<int> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        seen.insert(values);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(IListExtensionTest, ShuffleKeepsTheElementsAndReachesEveryOrder) {
    testing_support::TestRuntime runtime;
    ExpectEveryPermutation([](std::vector<int>& values) { IListExtension::Shuffle(values); });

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
        t.runtime->SeedRandom(12);
        if (drawElsewhere) {
            t.runtime->GetRandom().Range(0, 10);
            std::vector<int> other = {1, 2, 3, 4};
            IArrayExtension::Shuffle(other);
        }
        std::vector<int> picks;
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
    EXPECT_EQ(IVector3Extension::ToFlatVector2(engine::Vector3(1.5f, 2.5f, -3.5f)), engine::Vector2(1.5f, -3.5f));
    EXPECT_EQ(IVector3Extension::ToVector3Int(engine::Vector2Int(4, -5)), engine::Vector3Int(4, -5, 0));
    EXPECT_EQ(IVector3Extension::ToVector2Int(engine::Vector3Int(4, -5, 6)), engine::Vector2Int(4, -5));
}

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
        EXPECT_EQ(LayerMaskExtensions::Contains(static_cast<int>(c.mask), c.layer), c.expected);
    }
}

TEST(MathHelperTest, DoubleCrossGivesAnUpPerpendicularToForward) {
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 0, 1), engine::Vector3(0, 1, 0)), engine::Vector3(0, 1, 0));
    // A tilted up loses its part along forward; the length scales with |forward|^2.
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 0, 2), engine::Vector3(0, 1, 1)), engine::Vector3(0, 4, 0));

    const engine::Vector3 forward(1.0f, 0.5f, -0.25f);
    const engine::Vector3 up = MathHelper::DoubleCross(forward, engine::Vector3(0, 1, 0));
    EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-6f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_EQ(MathHelper::DoubleCross(engine::Vector3(0, 1, 0), engine::Vector3(0, 1, 0)), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace canopy
