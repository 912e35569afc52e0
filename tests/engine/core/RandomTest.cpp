// Random: seeds replay draws, and split or named streams draw apart from
// their parent and from each other.

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace {

// The generator is taken by reference, so every call advances the caller's object and a second
// call returns the next numbers, not the same ones. With 32 draws from so wide a range, two
// different streams agreeing by chance is practically impossible, which is what the `EXPECT_NE`
// checks rely on.
std::vector<int> Draws(engine::Random& random, int count = 32) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000000));
    return draws;
}

struct StreamCase {
    const char* name;
    std::function<engine::Random(engine::Random&)> make;
};

// The first entry returns a copy, so drawing from the result leaves the parent where it was.
const StreamCase STREAM_CASES[] = {
    {"the_generator_itself", [](engine::Random& parent) { return parent; }},
    {"a_split", [](engine::Random& parent) { return parent.Split(); }},
    {"a_named_stream", [](engine::Random& parent) { return parent.Stream("orders"); }},
};

class RandomStreamTest : public ::testing::TestWithParam<StreamCase> {};

INSTANTIATE_TEST_SUITE_P(Kinds, RandomStreamTest, ::testing::ValuesIn(STREAM_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(RandomStreamTest, OneSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    engine::Random first(2026), second(2026), other(2027);
    engine::Random a = GetParam().make(first);
    engine::Random b = GetParam().make(second);
    engine::Random c = GetParam().make(other);
    // Kept in a variable because `a` has moved on afterwards and could not repeat these draws for
    // the second comparison.
    const std::vector<int> drawn = Draws(a);
    EXPECT_EQ(drawn, Draws(b));
    EXPECT_NE(drawn, Draws(c));
}

TEST(RandomTest, ExtraDrawsInOneStreamDoNotMoveAnother) {
    // A split's draws leave its parent alone.
    engine::Random busy(5), quiet(5);
    engine::Random busySplit = busy.Split();
    // Splitting may itself advance the parent, so both generators split once and differ just in
    // the seven draws taken from `busySplit`.
    quiet.Split();
    Draws(busySplit, 7);
    EXPECT_EQ(Draws(busy), Draws(quiet));

    // A named stream follows the seed and its name alone, whatever its parent or a sibling drew.
    const engine::Random fresh(5);
    engine::Random busyOrders = busy.Stream("orders");
    Draws(busyOrders, 9);
    engine::Random busyStores = busy.Stream("stores");
    engine::Random freshStores = fresh.Stream("stores");
    EXPECT_EQ(Draws(busyStores), Draws(freshStores));

    engine::Random orders = fresh.Stream("orders");
    engine::Random stores = fresh.Stream("stores");
    EXPECT_NE(Draws(orders), Draws(stores)) << "each name gives a stream of its own";
}

TEST(RandomTest, TheSeedReplaysItsDrawsAndSmallSeedsKeepTheirSequence) {
    engine::Random device;
    engine::Random replay(device.GetSeed());
    EXPECT_EQ(Draws(device), Draws(replay));

    engine::Random seven(7);
    // This compares the whole engine state, so it has to come before anything is drawn from
    // `seven`.
    EXPECT_EQ(seven.Generator(), std::mt19937(7)) << "runs seeded before keep their draws";
    EXPECT_EQ(seven.GetSeed(), 7u);

    // The low 32 bits are 7, so a seed cut to 32 bits would replay the draws of `seven`.
    const std::uint64_t wide = (std::uint64_t{1} << 32) | 7u;
    engine::Random wideSeeded(wide);
    EXPECT_EQ(wideSeeded.GetSeed(), wide);
    EXPECT_NE(Draws(wideSeeded), Draws(seven)) << "every bit of a wide seed counts";

    // `seven` has already drawn 32 numbers here, so reseeding must also discard its progress.
    seven.Seed(9);
    engine::Random nine(9);
    EXPECT_EQ(seven.GetSeed(), 9u);
    EXPECT_EQ(Draws(seven), Draws(nine));
}

}  // namespace
