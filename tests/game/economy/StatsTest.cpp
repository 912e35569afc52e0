/*
 * Checks counters that are kept per key and compared by address. Adding raises a counter up to an
 * optional cap, announces the key through a signal and marks it as changed until CheckChanges
 * clears the mark. Looking up a key must not create a counter, and must still be right when the
 * list is replaced from outside. The last test counts destroyed obstacles through Stats, which
 * uses such a tracker without a cap.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/Stats.h"
#include "game/economy/StatsTracker.h"
#include "game/world/DestructableType.h"

namespace {

using canopy::StatsTracker;

// The tracker only compares keys; any object serves as one.
struct Animal {};

// GoogleTest builds a new fixture for each test, so counters and announcements start empty. The
// listener records each announced key in order.
class StatsTrackerTest : public ::testing::Test {
protected:
    StatsTracker<Animal> tracker;
    Animal turtle, loris;
    std::vector<const Animal*> added;

    void SetUp() override {
        tracker.AmountAdded.AddListener([this](const Animal* key) { added.push_back(key); });
    }
};

TEST_F(StatsTrackerTest, AKeyNeverCountedIsZeroAndCreatesNothing) {
    EXPECT_EQ(tracker.GetAmount(&turtle), 0);
    EXPECT_EQ(tracker.GetTracker(&turtle), nullptr);
    EXPECT_FALSE(tracker.IsChanged(&turtle));
    // Even clearing the mark of an unknown key must not add a counter, or mere queries would fill
    // the list.
    tracker.CheckChanges(&turtle);
    EXPECT_TRUE(tracker.trackers.empty());
}

TEST_F(StatsTrackerTest, AddAmountCountsUpToItsCapAndAlwaysAnnounces) {
    struct Case {
        int start;
        int max;
        int after;
    };
    // A negative max means no cap. A count already above its cap is brought down to it (6 with max
    // 4 gives 4), and the largest int stays put instead of overflowing.
    const Case cases[] = {{0, 4, 1}, {3, 4, 4}, {4, 4, 4}, {6, 4, 4}, {0, 0, 0}, {7, -1, 8}, {std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE("start " + std::to_string(c.start) + ", max " + std::to_string(c.max));
        // The start value is set without announcement or mark, and leftovers of the previous case
        // are cleared, so the checks see AddAmount alone.
        tracker.SetAmount(&turtle, c.start, false, false);
        tracker.CheckChanges(&turtle);
        added.clear();
        tracker.AddAmount(&turtle, c.max);
        EXPECT_EQ(tracker.GetAmount(&turtle), c.after);
        EXPECT_TRUE(tracker.IsChanged(&turtle));
        EXPECT_EQ(added, std::vector<const Animal*>{&turtle});
    }
    EXPECT_EQ(tracker.trackers.size(), 1u);
}

TEST_F(StatsTrackerTest, CountersAreKeptPerKeyInCreationOrder) {
    tracker.AddAmount(&loris, -1);
    tracker.AddAmount(&turtle, -1);
    tracker.AddAmount(&loris, -1);
    ASSERT_EQ(tracker.trackers.size(), 2u);
    EXPECT_EQ(tracker.trackers[0].Type, &loris);
    EXPECT_EQ(tracker.trackers[0].Count, 2);
    EXPECT_EQ(tracker.trackers[1].Type, &turtle);
    EXPECT_EQ(tracker.GetAmount(&turtle), 1);

    EXPECT_TRUE(tracker.IsAnyChanged());
    tracker.CheckChanges(&loris);
    EXPECT_FALSE(tracker.IsChanged(&loris));
    EXPECT_TRUE(tracker.IsAnyChanged());
    tracker.CheckChanges(&turtle);
    EXPECT_FALSE(tracker.IsAnyChanged());
}

// The third argument asks for the announcement and the fourth for the mark. They work separately:
// the rise from 2 to 5 is marked but not announced.
TEST_F(StatsTrackerTest, SetAmountAnnouncesAndFlagsOnlyARiseAndOnlyWhenAsked) {
    tracker.SetAmount(&turtle, 3, true, true);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_TRUE(tracker.IsChanged(&turtle));
    tracker.CheckChanges(&turtle);
    tracker.SetAmount(&turtle, 2, true, true);
    EXPECT_EQ(tracker.GetAmount(&turtle), 2);
    EXPECT_EQ(added.size(), 1u) << "a fall is not announced";
    EXPECT_FALSE(tracker.IsChanged(&turtle));
    tracker.SetAmount(&turtle, 5, false, true);
    EXPECT_EQ(added.size(), 1u);
    EXPECT_TRUE(tracker.IsChanged(&turtle));
}

TEST_F(StatsTrackerTest, ACounterWithoutAKeyIsNeverFound) {
    // A saved key that no longer resolves loads as a counter without a key.
    tracker.trackers.emplace_back(nullptr);
    tracker.trackers.back().Count = 9;
    // The answer is 0 and not 9: a null key must not match the counter whose key is null.
    EXPECT_EQ(tracker.GetAmount(nullptr), 0);
    engine::MemoryLogSink sink;
    tracker.AddAmount(nullptr, -1);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "without a key"));
    EXPECT_TRUE(added.empty());
    EXPECT_EQ(tracker.trackers.size(), 1u);
}

TEST_F(StatsTrackerTest, TheLookupFollowsAListReplacedByALoad) {
    tracker.AddAmount(&turtle, -1);
    EXPECT_EQ(tracker.GetAmount(&turtle), 1);  // cached
    // The turtle moves from the first place to the second. A remembered answer would give the old
    // 1 or the loris's counter.
    tracker.trackers.clear();
    tracker.trackers.emplace_back(&loris);
    tracker.trackers.emplace_back(&turtle);
    tracker.trackers.back().Count = 6;
    EXPECT_EQ(tracker.GetAmount(&turtle), 6);
}

TEST(StatsTest, DestroyedObstaclesAreCountedPerKindWithoutACap) {
    canopy::Stats stats;
    canopy::DestructableType rock, log;
    stats.AddDestructableAmount(&rock);
    stats.AddDestructableAmount(&rock);
    stats.AddDestructableAmount(&log);
    EXPECT_EQ(stats.GetDestroyedAmount(&rock), 2);
    EXPECT_EQ(stats.GetDestroyedAmount(&log), 1);
    stats.destructableStatTrackers.SetAmount(&log, std::numeric_limits<int>::max(), false, false);
    stats.AddDestructableAmount(&log);
    EXPECT_EQ(stats.GetDestroyedAmount(&log), std::numeric_limits<int>::max()) << "stops at the 32-bit limit";
}

}  // namespace
