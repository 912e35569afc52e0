// The runtime's random numbers: one seed replays the main generator, the
// named streams and the guids; streams draw apart from each other.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Guid.h"
#include "support/TestRuntime.h"

namespace {

struct RunDraws {
    std::vector<int> main;
    std::vector<int> orders;
    std::vector<int> stores;
    std::string guid;
    // Compares all members, so one check covers the three number lists and the guid.
    bool operator==(const RunDraws&) const = default;
};

// Takes the generator by reference, so the caller's stream moves on by count numbers.
std::vector<int> Draws(engine::Random& random, int count = 16) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.Range(0, 1000000));
    return draws;
}

// extraOrders draws go to the orders stream before anything is read.
RunDraws DrawAll(engine::Runtime& runtime, int extraOrders = 0) {
    // The extra numbers are thrown away. With 0 the stream is still asked for, so both kinds of
    // run use the streams in the same order.
    Draws(runtime.RandomStream("orders"), extraOrders);
    RunDraws run;
    run.stores = Draws(runtime.RandomStream("stores"));
    run.main = Draws(runtime.GetRandom());
    run.orders = Draws(runtime.RandomStream("orders"));
    run.guid = runtime.NewGuid();
    return run;
}

TEST(RuntimeRandomTest, OneSeedReplaysEveryStreamAndTheGuids) {
    testing_support::TestRuntime first, second, other;
    first.runtime->SeedRandom(31);
    second.runtime->SeedRandom(31);
    // A neighbouring seed must already give different numbers.
    other.runtime->SeedRandom(32);
    const RunDraws drawn = DrawAll(*first.runtime);
    EXPECT_EQ(drawn, DrawAll(*second.runtime));
    EXPECT_TRUE(engine::Guid::IsValidText(drawn.guid)) << drawn.guid;

    const RunDraws differs = DrawAll(*other.runtime);
    EXPECT_NE(drawn.main, differs.main);
    EXPECT_NE(drawn.stores, differs.stores);
    EXPECT_NE(drawn.guid, differs.guid);
}

TEST(RuntimeRandomTest, ExtraDrawsInOneStreamMoveNoOtherStream) {
    testing_support::TestRuntime quiet, busy;
    // Neither runtime is seeded here, so the comparison relies on test runtimes starting from the
    // same seed.
    const RunDraws calm = DrawAll(*quiet.runtime);
    const RunDraws moved = DrawAll(*busy.runtime, 5);
    // The busy run's list begins at the sixth number of the same sequence.
    EXPECT_NE(calm.orders, moved.orders);
    EXPECT_EQ(calm.stores, moved.stores);
    EXPECT_EQ(calm.main, moved.main);
    EXPECT_EQ(calm.guid, moved.guid);
}

TEST(RuntimeRandomTest, ReseedingRestartsTheStreamsAlreadyHandedOut) {
    testing_support::TestRuntime t;
    // Taken before the seeding on purpose: a caller may keep this reference, so seeding has to
    // reset the generator in place and not replace it.
    engine::Random& orders = t.runtime->RandomStream("orders");
    t.runtime->SeedRandom(8);
    const std::vector<int> first = Draws(orders);
    t.runtime->SeedRandom(8);
    // The first 16 draws moved the stream on, so equal numbers mean that it went back to the
    // start.
    EXPECT_EQ(Draws(orders), first);
    EXPECT_EQ(t.runtime->RandomSeed(), 8u);
    EXPECT_EQ(&t.runtime->RandomStream("orders"), &orders);
}

}  // namespace
