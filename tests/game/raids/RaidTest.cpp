// The raid model: its states over the calls of Progress, the ticking of the
// active node only, a failure's one cancellation of the opponents' jobs,
// and the opponents' clear jobs.

#include <gtest/gtest.h>

#include "tests/game/raids/RaidFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;

class RaidTest : public ::testing::Test {
protected:
    RaidFixture t;
};

TEST_F(RaidTest, ANewRaidHasOneNodePerScenarioWithItsUnitsAndFullTime) {
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE, guids::NO_VINES});
    EXPECT_EQ(raid->ViewGuid, guids::RAID_VIEW);
    EXPECT_EQ(raid->Type, t.Get<RaidType>(guids::GROVE));
    ASSERT_EQ(raid->Nodes().size(), 3u);
    // One entry per node in the order given to MakeRaid; the counts and times are those the
    // fixture set for each scenario.
    const std::vector<std::size_t> unitCounts{2, 1, 0};
    const std::vector<float> times{100.0f, 50.0f, 30.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        const RaidNode& node = *raid->Nodes()[i];
        // The inactive spare view of each template builds no unit.
        ASSERT_EQ(node.UnitEntities.size(), unitCounts[i]) << i;
        for (const auto& unit : node.UnitEntities) {
            EXPECT_EQ(unit->RaidEntityType, t.Get<RaidUnitEntityType>(guids::VINE));
            EXPECT_EQ(unit->EntityType, unit->RaidEntityType);
            EXPECT_FALSE(unit->IsBeaten);
            // Units point back to their node and nodes to their raid, and each node knows its
            // index.
            EXPECT_EQ(unit->RaidNode(), &node);
        }
        EXPECT_EQ(node.TimeLeft, times[i]);
        EXPECT_EQ(node.Raid(), raid.get());
        EXPECT_EQ(node.IndexInRaid(), static_cast<int>(i));
    }
}

TEST_F(RaidTest, ProgressWalksTheStatesOfATwoNodeRaid) {
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE});
    int statusChanges = 0;
    raid->RaidStatusChanged.AddListener([&] { ++statusChanges; });
    const engine::DateTime completedAt = engine::DateTime::Utc(2026, 3, 14, 9, 30, 0);

    struct Row {
        int activeIndex;
        bool started, completed, pendingReward;
        int activeNode;  // -1: none
        bool node0Locked, node1Locked;
    };
    // The row number is the number of calls made so far. ActiveIndex starts at -1 and grows by one
    // each time; at 2, the node count, the raid is completed. A node is locked while its index is
    // above ActiveIndex, so both stay unlocked after the end.
    const Row rows[] = {
        {-1, false, false, false, -1, true, true},
        {0, true, false, false, 0, false, true},
        {1, true, false, false, 1, false, false},
        {2, true, true, true, -1, false, false},
    };
    // The first pass makes no call and checks the new raid.
    for (int calls = 0; calls < 4; ++calls) {
        if (calls > 0) {
            // The clock is set just before the completing call, so the date checked at the end
            // must come from completion, not from the start.
            if (calls == 3) t.clock->SetUtc(completedAt);
            raid->Progress();
        }
        const Row& row = rows[calls];
        SCOPED_TRACE("after " + std::to_string(calls) + " calls of Progress");
        EXPECT_EQ(raid->ActiveIndex, row.activeIndex);
        EXPECT_EQ(raid->IsStarted(), row.started);
        EXPECT_EQ(raid->IsCompleted(), row.completed);
        EXPECT_FALSE(raid->HasFailed());
        EXPECT_EQ(raid->HasPendingReward, row.pendingReward);
        EXPECT_EQ(raid->ActiveNode(), row.activeNode < 0 ? nullptr : raid->GetNodeAtIndex(row.activeNode));
        EXPECT_EQ(raid->Nodes()[0]->IsLocked(), row.node0Locked);
        EXPECT_EQ(raid->Nodes()[1]->IsLocked(), row.node1Locked);
        EXPECT_EQ(raid->Nodes()[0]->IsActive(), row.activeNode == 0);
        // Each call raises the signal once, the completing one included.
        EXPECT_EQ(statusChanges, calls);
    }
    EXPECT_EQ(raid->CompletedDate, t.world->ServerDate());
    EXPECT_EQ(raid->CompletedDate.ToUtc(), completedAt);
}

TEST_F(RaidTest, OnlyTheActiveNodeOfARunningRaidCountsDown) {
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE});
    t.world->Tick(40.0f);
    EXPECT_EQ(raid->Nodes()[0]->TimeLeft, 100.0f) << "an unstarted raid keeps its time";

    raid->Progress();
    // Node 0 goes from 100 to 60 while node 1 keeps its 50. After the next Progress the roles
    // change: node 0 stays at 60 and node 1 goes from 50 to 40.
    t.world->Tick(40.0f);
    EXPECT_EQ(raid->Nodes()[0]->TimeLeft, 60.0f);
    EXPECT_EQ(raid->Nodes()[1]->TimeLeft, 50.0f);

    raid->Progress();
    t.world->Tick(10.0f);
    EXPECT_EQ(raid->Nodes()[0]->TimeLeft, 60.0f);
    EXPECT_EQ(raid->Nodes()[1]->TimeLeft, 40.0f);

    raid->Progress();
    t.world->Tick(100.0f);
    EXPECT_EQ(raid->Nodes()[1]->TimeLeft, 40.0f) << "a completed raid keeps its time";
}

TEST_F(RaidTest, TheActiveNodesOpponentsWorkOffTheirJobsInTheTick) {
    auto raid = t.MakeRaid({guids::TWO_VINES});
    raid->Progress();
    RaidUnitEntity& vine = *raid->Nodes()[0]->UnitEntities[0];
    t.StartClearJob(vine);
    t.world->Tick(25.0f);
    // The job's 60 less the tick of 25. The node's limit of 100 is not reached, so the job goes on
    // running.
    EXPECT_EQ(vine.CurrentJob->DurationLeft, 35.0f);
}

TEST_F(RaidTest, AFailureCancelsTheActiveNodesJobsInThatTickOnly) {
    auto maraja = t.AddMaraja();
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE});
    raid->Progress();
    RaidNode& node = *raid->Nodes()[0];
    // A short time makes a single tick overshoot: 5 less 100 is -95, and the negative value is
    // kept, not raised to zero.
    node.TimeLeft = 5.0f;
    RaidUnitEntity& first = *node.UnitEntities[0];
    RaidUnitEntity& second = *node.UnitEntities[1];
    t.StartClearJob(first);
    // Assigning the job to the unit also gives it to the character, and both hold the same job
    // object.
    ASSERT_EQ(maraja->Job, first.CurrentJob);
    int released = 0;
    // Counts how often the character is released; a cancellation repeated in later ticks would
    // raise it above 1.
    maraja->JobCompletedSignal.AddListener([&] { ++released; });

    t.world->Tick(100.0f);
    EXPECT_EQ(node.TimeLeft, -95.0f);
    EXPECT_TRUE(raid->HasFailed());
    EXPECT_TRUE(node.HasFailed());
    EXPECT_EQ(first.CurrentJob, nullptr);
    // The second vine never had a job, so the cancellation has to cope with an opponent without
    // one.
    EXPECT_EQ(second.CurrentJob, nullptr);
    EXPECT_EQ(maraja->Job, nullptr);
    EXPECT_EQ(released, 1);

    // A failed raid no longer ticks: not its time, not its opponents' jobs.
    t.StartClearJob(second);
    // A new job started after the failure keeps its full 60 through two ticks of 10. It is neither
    // worked off nor cancelled, since the cancellation belongs to the tick in which the raid
    // failed.
    t.world->Tick(10.0f);
    t.world->Tick(10.0f);
    EXPECT_EQ(node.TimeLeft, -95.0f);
    ASSERT_NE(second.CurrentJob, nullptr);
    EXPECT_EQ(second.CurrentJob->DurationLeft, 60.0f);
    EXPECT_EQ(released, 1);
}

TEST_F(RaidTest, AnOpponentOffersItsClearJobUntilThatJobBeatsIt) {
    auto raid = t.MakeRaid({guids::ONE_VINE, guids::ONE_VINE});
    raid->Progress();
    RaidNode& node = *raid->Nodes()[0];
    // OneVine allows 50 but the job takes 60, so without more time the tick below would fail the
    // raid and cancel the job.
    node.TimeLeft = 1000.0f;
    RaidUnitEntity& vine = *node.UnitEntities[0];
    EXPECT_EQ(vine.AvailableJob(), t.Get<JobType>(guids::CUT_VINE));
    EXPECT_FALSE(node.AreAllUnitsBeaten());
    int beaten = 0;
    vine.BeatenSignal.AddListener([&] { ++beaten; });

    t.StartClearJob(vine);
    t.world->Tick(60.0f);
    // The tick finishes the job but does not beat the vine; that takes the call of CompleteJob.
    ASSERT_TRUE(vine.CurrentJob->IsDone);
    vine.CompleteJob();
    EXPECT_TRUE(vine.IsBeaten);
    EXPECT_EQ(beaten, 1);
    EXPECT_EQ(vine.AvailableJob(), nullptr);
    EXPECT_FALSE(vine.HasJobAvailable());
    EXPECT_TRUE(node.AreAllUnitsBeaten());
    // The second node holds an unbeaten vine of the same type, which shows that beating counts per
    // node.
    EXPECT_FALSE(raid->Nodes()[1]->AreAllUnitsBeaten());
}

TEST_F(RaidTest, ANodeWithoutOpponentsCountsAsBeaten) {
    auto raid = t.MakeRaid({guids::NO_VINES});
    raid->Progress();
    // With an empty unit list nothing is left to beat, so the answer is true from the start.
    EXPECT_TRUE(raid->ActiveNode()->AreAllUnitsBeaten());
}

TEST_F(RaidTest, TheWorldListsRaidOpponentsLastAmongItsJobEntities) {
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE});
    const auto entities = t.world->Entities();
    // The two vines of node 0 and the one of node 1 are the entire list here: the order is by
    // node, then by unit within the node.
    ASSERT_EQ(entities.size(), 3u);
    EXPECT_EQ(entities[0], raid->Nodes()[0]->UnitEntities[0].get());
    EXPECT_EQ(entities[1], raid->Nodes()[0]->UnitEntities[1].get());
    EXPECT_EQ(entities[2], raid->Nodes()[1]->UnitEntities[0].get());
}

TEST_F(RaidTest, TheRenewalFollowsTheLocalCalendarDate) {
    auto raid = t.MakeRaid({guids::ONE_VINE});
    // The hour defaults to noon, so cases that name just a date compare the same time of day.
    const auto local = [](int year, int month, int day, int hour = 12) { return engine::DateTime::Local(year, month, day, hour, 0, 0, 60); };
    raid->CompletedDate = local(2026, 3, 5);
    EXPECT_FALSE(raid->IsDueForRenewal(local(2026, 3, 6))) << "an unfinished raid is never renewed";
    // For a raid of one node, index 1 means completed. Setting it directly keeps the date given
    // above, which a completing Progress would overwrite.
    raid->ActiveIndex = 1;
    struct Case {
        engine::DateTime now;
        bool due;
    };
    // Same day (later that day too), next day, the same day of the next
    // month and of the next year, another day of the next month.
    const Case cases[] = {{local(2026, 3, 5), false}, {local(2026, 3, 5, 23), false}, {local(2026, 3, 6, 0), true},
                          {local(2026, 4, 5), true},  {local(2027, 3, 5), true},      {local(2026, 4, 4), true}};
    for (const Case& c : cases) EXPECT_EQ(raid->IsDueForRenewal(c.now), c.due) << c.now.ToIso8601();
}

}  // namespace
