/*
 * Checks how experience points become levels and what a level pays. The authored library supplies
 * overrides and rewards per level, and a formula fills in where there is no override. Points enter
 * through AddExperience, which adds them and marks at most one level-up as pending;
 * ProcessPendingExperienceLevelIncrease later applies it and subtracts the cost. The library must
 * be authored before Instance() or a world call first reads it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/ItemType.h"
#include "game/world/World.h"
#include "game/economy/EconomyFixture.h"

namespace {

using canopy::ExperienceLibrary;

// Index 0 of ExperienceOverrides belongs to level 1, but index 0 of Levels belongs to level 2,
// because a world starts at level 1 and is paid nothing for it.
class ExperienceTest : public economy_test::EconomyFixture {
protected:
    // Writes the library; write it before anything reads it.
    void Library(nlohmann::json overrides, nlohmann::json levels = nlohmann::json::array()) {
        t.AddResource("ExperienceLibrary", {{"$type", "ExperienceLibrary"},
                                            {"guid", NextGuid()},
                                            {"ExperienceOverrides", std::move(overrides)},
                                            {"Levels", std::move(levels)}});
    }
};

TEST_F(ExperienceTest, TheFormulaRoundsInThirtyTwoBitFloatsWithHalvesToEven) {
    // Entry level - 1 holds the points that lead from that level to the next, so 306 is the price
    // of going from 1 to 2.
    const int needs[] = {306, 624, 955, 1299, 1656, 2027, 2412, 2812, 3227, 3657};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(ExperienceLibrary::FormulaExperienceNeededForLevel(level), needs[level - 1]) << "level " << level;
    EXPECT_EQ(ExperienceLibrary::FormulaExperienceNeededForLevel(20), 8916);
    EXPECT_EQ(ExperienceLibrary::FormulaExperienceNeededForLevel(0), 0);
    // Far past any table the float is out of the int range: clamped, not undefined.
    EXPECT_EQ(ExperienceLibrary::FormulaExperienceNeededForLevel(std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max());
    EXPECT_EQ(ExperienceLibrary::FormulaExperienceNeededForLevel(5000), std::numeric_limits<int>::max());
}

TEST_F(ExperienceTest, AnOverrideAboveZeroReplacesTheFormula) {
    Library({0, 500});
    const ExperienceLibrary* library = ExperienceLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->ExperienceNeededForLevel(1), 306) << "an override of 0 is none";
    EXPECT_EQ(library->ExperienceNeededForLevel(2), 500);
    EXPECT_EQ(library->ExperienceNeededForLevel(3), 955) << "past the overrides";
    EXPECT_EQ(library->ExperienceNeededForLevel(0), 0);
    // A negative level must not become an index into the overrides, so it has to give what the
    // formula gives.
    EXPECT_EQ(library->ExperienceNeededForLevel(-3), ExperienceLibrary::FormulaExperienceNeededForLevel(-3));
}

TEST_F(ExperienceTest, RewardsForLevelStartAtLevelTwo) {
    const canopy::ItemType* coins = Item("Coins", {{"InventoryType", "None"}});
    Library(nlohmann::json::array(), {{{"Rewards", {{"items", {Pair(coins, 5)}}}}},
                                      {{"Rewards", {{"items", {Pair(coins, 8)}}, {"experience", 3}}}}});
    const auto second = ExperienceLibrary::RewardsForLevel(2);
    ASSERT_EQ(second.ItemRewards().size(), 1u);
    EXPECT_EQ(second.ItemRewards()[0].itemType, coins);
    EXPECT_EQ(second.ItemRewards()[0].amount, 5);
    EXPECT_EQ(ExperienceLibrary::RewardsForLevel(3).ItemRewards()[0].amount, 8);
    EXPECT_EQ(ExperienceLibrary::RewardsForLevel(3).ExperienceReward().Amount(), 3);
    EXPECT_TRUE(ExperienceLibrary::RewardsForLevel(4).IsEmpty()) << "one level beyond the table";
    EXPECT_TRUE(ExperienceLibrary::RewardsForLevel(1).IsEmpty());
    // Subtracting 2 from the smallest int would overflow, so the level has to be checked before it
    // is turned into an index.
    EXPECT_TRUE(ExperienceLibrary::RewardsForLevel(std::numeric_limits<int>::min()).IsEmpty());
}

TEST_F(ExperienceTest, WithoutALibraryTheFormulaHoldsAndNoRewardsArePaid) {
    EXPECT_TRUE(ExperienceLibrary::RewardsForLevel(2).IsEmpty());
    // No library is authored here. 306 is exactly the formula's need for level 1, so meeting the
    // need is enough.
    world->AddExperience(306);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 1);
}

TEST_F(ExperienceTest, ALevelUpWaitsUntilItIsProcessed) {
    Library(nlohmann::json::array());
    world->Experience = 300;
    // 300 + 10 = 310 passes the 306 of level 1, and processing leaves 310 - 306 = 4.
    world->AddExperience(10);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 1);
    EXPECT_EQ(world->ExperienceLevel, 1) << "not applied when the points arrive";
    world->ProcessPendingExperienceLevelIncrease();
    EXPECT_EQ(world->ExperienceLevel, 2);
    EXPECT_EQ(world->Experience, 4);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 0);
}

TEST_F(ExperienceTest, OneCallCountsAtMostOneLevelUp) {
    Library(nlohmann::json::array());
    world->AddExperience(1000);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 1) << "1000 covers two levels, but one call counts one";
    // Adding 0 still runs the check again, now with the pending level paid for: 1000 - 306 = 694,
    // which covers 624.
    world->AddExperience(0);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 2) << "1000 against the 624 of level 2";
    world->AddExperience(0);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 2)
        << "the 70 left after the pending levels are short of the 955 of level 3";
    world->ProcessPendingExperienceLevelIncrease();
    world->ProcessPendingExperienceLevelIncrease();
    EXPECT_EQ(world->ExperienceLevel, 3);
    EXPECT_EQ(world->Experience, 1000 - 306 - 624);
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 0);
}

TEST_F(ExperienceTest, PendingLevelsNeverLeaveTheExperienceBelowZero) {
    Library(nlohmann::json::array());
    world->AddExperience(955);  // reaches the 306 of level 1
    world->AddExperience(0);    // 649 left reaches the 624 of level 2
    world->AddExperience(0);    // 25 left: short of the 955 of level 3
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 2);
    // Points reserved for pending levels are deducted first: 955 + 954 - 306 - 624 = 979. Without
    // that a third level could become pending too early, and processing it would end below zero.
    world->AddExperience(954);  // 979 left reaches it
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 3);
    for (int i = 0; i < 3; ++i) world->ProcessPendingExperienceLevelIncrease();
    EXPECT_EQ(world->ExperienceLevel, 4);
    EXPECT_EQ(world->Experience, 955 + 954 - 306 - 624 - 955);
}

TEST_F(ExperienceTest, ExperienceStopsAtTheThirtyTwoBitLimit) {
    Library(nlohmann::json::array());
    world->Experience = std::numeric_limits<int>::max() - 5;
    world->AddExperience(100);
    EXPECT_EQ(world->Experience, std::numeric_limits<int>::max());
    EXPECT_EQ(world->PendingExperienceLevelIncrease, 1);
}

TEST_F(ExperienceTest, TheLevelWithProgressShowsTheShareOfTheNextNeed) {
    // A single number in braces still becomes a JSON array, so level 1 needs 100 and 25 points are
    // a quarter. Level 2 has no override, and 312 is half of its 624.
    Library({100});
    world->Experience = 25;
    EXPECT_FLOAT_EQ(world->ExperienceLevelWithProgress(), 1.25f);
    world->ExperienceLevel = 2;
    world->Experience = 312;
    EXPECT_FLOAT_EQ(world->ExperienceLevelWithProgress(), 2.5f);
}

TEST_F(ExperienceTest, PrintExperienceTableLogsTheFirstNineLevels) {
    Library({50});
    const ExperienceLibrary* library = ExperienceLibrary::Instance();
    ASSERT_NE(library, nullptr);
    // The library is fetched before the sink opens, so nothing logged while loading can count
    // among the nine entries.
    engine::MemoryLogSink sink;
    library->PrintExperienceTable();
    ASSERT_EQ(sink.Entries().size(), 9u);
    EXPECT_EQ(sink.Entries()[0].message, "1: 50");
    EXPECT_EQ(sink.Entries()[8].message, "9: 3227");
}

TEST_F(ExperienceTest, BadOverridesAreReportedByIndex) {
    Library({100, "many", 300});
    // The sink opens before the first Instance() call because the bad entry is reported while the
    // library loads.
    engine::MemoryLogSink sink;
    const ExperienceLibrary* library = ExperienceLibrary::Instance();
    ASSERT_NE(library, nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "ExperienceOverrides[1]"));
    // The bad entry turns into 0 and keeps its place. Dropping it would move 300 from level 3 to
    // level 2.
    EXPECT_EQ(library->ExperienceOverrides, (std::vector<int>{100, 0, 300}));
}

}  // namespace
