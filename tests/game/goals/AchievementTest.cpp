// An achievement's ladder of tiers on one running total: the goals, the
// rewards, collecting tier after tier, and its texts.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/goals/Achievement.h"
#include "tests/game/goals/GoalsFixture.h"

namespace {

using namespace canopy;
using goals_test::GoalsFixture;

// One position on a ladder and what the achievement should report there. A goal of -1 also means
// that no current tier and no reward exist, so that one field drives several expectations.
struct LadderCase {
    const char* name;
    nlohmann::json tiers;
    // Written straight into the record, so a row can stand anywhere on the ladder without
    // collecting its way up.
    int timesCompleted;
    int goal;         // -1: no tier left
    int rewardWood;   // the tier's reward; 0 when no tier is left
};

TEST(AchievementTest, TheGoalOfEachTierIsARunningTotalOverTheLadder) {
    // Called through this alias, the function takes no default arguments, so the ladders below
    // name the goal, the number of uses and the wood for every tier.
    const auto tier = GoalsFixture::Tier;
    // The goals add up along the ladder: 10, 20, then 45, 70, 95 and so on, as -1 uses means
    // without end. After 4 completions the goal is 20 + 3 * 25 = 95.
    const nlohmann::json twiceThenForEver = {tier(10, 2, 1), tier(25, -1, 3)};
    // The entry with 0 uses is skipped, so one completion finishes this ladder.
    const nlohmann::json oneThenNone = {tier(5, 1, 2), tier(8, 0, 9)};
    const std::vector<LadderCase> cases = {
        {"first tier", twiceThenForEver, 0, 10, 1},
        {"second use of the first entry", twiceThenForEver, 1, 20, 1},
        {"repeating entry, first", twiceThenForEver, 2, 45, 3},
        {"repeating entry, third", twiceThenForEver, 4, 95, 3},
        {"a repeating entry never runs out", twiceThenForEver, 1'000'000, 20 + 999'999 * 25, 3},
        {"the goal stops at the 32-bit limit", twiceThenForEver, std::numeric_limits<int>::max(),
         std::numeric_limits<int>::max(), 3},
        {"one tier", oneThenNone, 0, 5, 2},
        {"an entry of no uses makes no tier", oneThenNone, 1, -1, 0},
        {"no ladder", nlohmann::json::array(), 0, -1, 0},
    };
    for (const LadderCase& c : cases) {
        GoalsFixture t;
        Achievement& record = t.Record(t.AchievementAsset("Ladder", "PlantAnyTreeAchievementType", c.tiers));
        record.TimesCompleted = c.timesCompleted;
        EXPECT_EQ(record.GetProgressionGoal(), c.goal) << c.name;
        EXPECT_EQ(record.IsCompleted(), c.goal == -1) << c.name;
        const auto current = record.GetProgressRewardWithAdditionalAsTotalProgress();
        ASSERT_EQ(current.has_value(), c.goal != -1) << c.name;
        ASSERT_EQ(record.Reward() != nullptr, c.goal != -1) << c.name;
        // The row without a tier ends here, since there is no value to look into below.
        if (!current) continue;
        // Despite the field's name this is the running total: 20 for the second use of the first
        // entry, not the 10 that its step adds.
        EXPECT_EQ(current->AdditionalProgressNeeded, c.goal) << c.name;
        EXPECT_EQ(current->Reward.amount, c.rewardWood) << c.name;
        EXPECT_EQ(record.Reward()->amount, c.rewardWood) << c.name;
        EXPECT_EQ(record.Reward()->Source, ItemSource::Challenge) << c.name;
    }
}

TEST(AchievementTest, ATotalPastSeveralGoalsCollectsThemOneAfterAnother) {
    GoalsFixture t;
    Achievement& record = t.Record(
        t.AchievementAsset("Ladder", "PlantAnyTreeAchievementType", {GoalsFixture::Tier(10, 2, 1), GoalsFixture::Tier(25, 1, 4)}),
        25);

    ASSERT_TRUE(record.IsReadyForCollection());
    // One call pays one tier, even though 25 is past both 10 and 20. The second tier takes a
    // second call, and together they pay 1 + 1 wood.
    EXPECT_TRUE(record.CollectReward());
    EXPECT_EQ(record.TimesCompleted, 1);
    EXPECT_EQ(record.Progression, 25) << "collecting never takes from the total";
    ASSERT_TRUE(record.IsReadyForCollection()) << "25 passes the second goal of 20 as well";
    EXPECT_TRUE(record.CollectReward());
    EXPECT_EQ(t.WoodHeld(), 2);

    // The next goal is 10 + 10 + 25 = 45, so the total of 25 falls short and the refused call must
    // leave count and wood unchanged.
    EXPECT_EQ(record.GetProgressionGoal(), 45);
    EXPECT_FALSE(record.IsReadyForCollection());
    EXPECT_FALSE(record.CollectReward()) << "a tier below its goal is not paid";
    EXPECT_EQ(record.TimesCompleted, 2);
    EXPECT_EQ(t.WoodHeld(), 2);
    EXPECT_TRUE(t.world->Collectables.empty()) << "every pickup was collected at once";

    // Reaching the goal exactly is enough. The last tier pays 4 wood on top of the 2 held, and
    // with its single use spent the ladder is finished.
    record.Progression = 45;
    EXPECT_TRUE(record.CollectReward());
    EXPECT_EQ(t.WoodHeld(), 6);
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_FALSE(record.IsReadyForCollection());
    EXPECT_FALSE(record.CollectReward()) << "a used-up ladder pays nothing more";
    EXPECT_EQ(record.TimesCompleted, 3);
}

TEST(AchievementTest, ProgressionAddsToTheWorldsRecordAndStopsAtTheLimit) {
    GoalsFixture t;
    const AchievementType* type = t.AchievementAsset("Planter", "PlantAnyTreeAchievementType");
    // Has to exist before the call below, so that the message about the missing record ends up in
    // it.
    engine::MemoryLogSink sink;
    type->AddProgression(3);
    EXPECT_EQ(sink.Entries().size(), 1u) << "no record to add to is reported";

    Achievement& record = t.Record(type, 4);
    type->AddProgression(3);
    EXPECT_EQ(record.Progression, 7);
    // 7 plus the largest int would overflow, so the sum is held at the limit instead of wrapping
    // to a negative total.
    type->AddProgression(std::numeric_limits<int>::max());
    EXPECT_EQ(record.Progression, std::numeric_limits<int>::max());
    // The lookup returns the world's own record and not a copy, and a null type finds nothing.
    EXPECT_EQ(t.world->GetAchievement(type), &record);
    EXPECT_EQ(t.world->GetAchievement(nullptr), nullptr);
}

TEST(AchievementTest, TextsShowTheCurrentGoalAndTheCompletedTotal) {
    GoalsFixture t;
    // Written before any text is asked for, as the asset's fields hold only keys into this table.
    t.content_.Write("Texts/English.json", {{"Planter/Title", "Plant {needed}"},
                                            {"Planter/Description", "Plant {needed} trees, {needed} in all."},
                                            {"Planter/Done", "trees planted"}});
    // The total of 7 is past the goal of 5, so the texts show whether {needed} stands for the goal
    // or for the total.
    Achievement& record = t.Record(t.AchievementAsset("Planter", "PlantAnyTreeAchievementType", {GoalsFixture::Tier(5, 1)},
                                                      {{"Title", "Planter/Title"},
                                                       {"Description", "Planter/Description"},
                                                       {"CompletedSuffix", "Planter/Done"}}),
                                   7);
    EXPECT_EQ(record.Title(), "Plant 5");
    EXPECT_EQ(record.Description(), "Plant 5 trees, 5 in all.");
    // Uses up the single tier, so no goal remains, while the completed text still shows the total
    // of 7.
    record.TimesCompleted = 1;
    EXPECT_EQ(record.Title(), "Plant -1") << "no tier left shows -1 as the goal";
    EXPECT_EQ(record.CompletedProgressText(), "7 trees planted");
}

}  // namespace
