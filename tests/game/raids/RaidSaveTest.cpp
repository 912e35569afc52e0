// Raids in the save: every saved member comes back, and the reward of a
// completed raid that was not yet paid survives a quit.

#include <string>

#include <gtest/gtest.h>


#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/save/SnapshotMigrator.h"
#include "tests/game/raids/RaidFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;

class RaidSaveTest : public ::testing::Test {
protected:
    // Goes through the whole snapshot at the current migration version, so the text loads without
    // needing an older save's upgrade.
    std::string Save() const {
        return Serialization::Serialize(Snapshot(t.world, SnapshotMigrator::CURRENT_MIGRATION_VERSION));
    }
    // Returns the world's shared pointer, which keeps it alive after the snapshot around it is
    // gone.
    static std::shared_ptr<World> Load(const std::string& text) { return Serialization::DeserializeSnapshot(text)->World; }

    RaidFixture t;
};

TEST_F(RaidSaveTest, ARaidComesBackWithItsNodesOpponentsAndPendingReward) {
    auto raid = t.MakeRaid({guids::TWO_VINES, guids::ONE_VINE});
    t.clock->SetUtc(engine::DateTime::Utc(2026, 5, 7, 18, 0, 0));
    raid->Progress();
    // Beats the second vine and leaves the first, so swapped units or a flag left at its default
    // would show after loading.
    raid->Nodes()[0]->UnitEntities[1]->IsBeaten = true;
    t.StartClearJob(*raid->Nodes()[0]->UnitEntities[0]);
    // 12.5 has an exact binary form, so the test can compare for equality after the trip through
    // text.
    raid->Nodes()[0]->TimeLeft = 12.5f;
    // The two calls move the index from 0 to 1 and then to 2, the node count, which completes the
    // raid. Progress does not ask for beaten opponents, so the first vine keeps its running job
    // for the save.
    raid->Progress();
    raid->Progress();
    ASSERT_TRUE(raid->HasPendingReward);

    const auto loaded = Load(Save());
    ASSERT_EQ(loaded->Raids.size(), 1u);
    const Raid& back = *loaded->Raids[0];
    EXPECT_EQ(back.ViewGuid, guids::RAID_VIEW);
    EXPECT_EQ(back.ActiveIndex, 2);
    EXPECT_EQ(back.CompletedDate, raid->CompletedDate);
    EXPECT_EQ(back.Type, t.Get<RaidType>(guids::GROVE));
    EXPECT_TRUE(back.HasPendingReward);
    ASSERT_EQ(back.Nodes().size(), 2u);
    const RaidNode& first = *back.Nodes()[0];
    EXPECT_EQ(first.Scenario, t.Get<RaidScenarioType>(guids::TWO_VINES));
    EXPECT_EQ(first.TimeLeft, 12.5f);
    ASSERT_EQ(first.UnitEntities.size(), 2u);
    EXPECT_FALSE(first.UnitEntities[0]->IsBeaten);
    EXPECT_TRUE(first.UnitEntities[1]->IsBeaten);
    EXPECT_EQ(first.UnitEntities[1]->RaidEntityType, t.Get<RaidUnitEntityType>(guids::VINE));
    ASSERT_NE(first.UnitEntities[0]->CurrentJob, nullptr);
    EXPECT_EQ(first.UnitEntities[0]->CurrentJob->Type, t.Get<JobType>(guids::CUT_VINE));
    EXPECT_EQ(back.Nodes()[1]->UnitEntities.size(), 1u);
}

TEST_F(RaidSaveTest, ASaveWithoutThePendingRewardReadsItAsNotDue) {
    auto raid = t.MakeRaid({guids::ONE_VINE});
    raid->Progress();
    // With one node the second call completes the raid, so the saved member is true, which the
    // search below relies on.
    raid->Progress();
    const std::string text = Save();
    // The member as an older save lacks it: cut from the comma before it to its value.
    std::string older = text;
    const std::size_t member = older.find("\"HasPendingReward\"");
    if (member != std::string::npos) {
        const std::size_t from = older.rfind(',', member);
        const std::size_t to = older.find("true", member);
        // The erased part runs from the comma through the four letters of "true". Taking the comma
        // along keeps the object valid JSON.
        if (from != std::string::npos && to != std::string::npos) older.erase(from, to + 4 - from);
    }
    // Without this check a renamed member would leave the text uncut, and the test would no longer
    // be about a save that lacks it.
    ASSERT_NE(older, text);
    const auto loaded = Load(older);
    ASSERT_EQ(loaded->Raids.size(), 1u);
    EXPECT_TRUE(loaded->Raids[0]->IsCompleted());
    EXPECT_FALSE(loaded->Raids[0]->HasPendingReward);
}

}  // namespace
