// What the job panels write: costs owned over needed in red or green, the
// rewards with the random ones as "?", and the progress panel's price.

#include <gtest/gtest.h>

#include "game/states/StatesFixture.h"
#include "game/ui/panels/JobStartScreen.h"
#include "game/world/Job.h"

namespace {

using canopy::ItemReward;
using canopy::JobStartScreen;

class JobPanelsTest : public ::testing::Test, protected states_test::StatesFixture {};

TEST_F(JobPanelsTest, CostsShowOwnedOverNeededRedWhileShortAndGreenWhenHeld) {
    world->Inventory.Add(Item(WOOD), 2, canopy::ItemSource::Unknown);
    const std::vector<ItemReward> costs = {ItemReward(Item(WOOD), 3, canopy::ItemSource::Unknown),
                                           ItemReward(Item(STONE), 0, canopy::ItemSource::Unknown)};
    const std::string lines = JobStartScreen::CostLines(costs);
    EXPECT_NE(lines.find("<color=#C0392B>"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" 2/3</color>"), std::string::npos) << lines;
    EXPECT_NE(lines.find("<color=#2E7D32>"), std::string::npos) << lines;
    world->Inventory.Add(Item(WOOD), 1, canopy::ItemSource::Unknown);
    EXPECT_EQ(JobStartScreen::CostLines(costs).find("#C0392B"), std::string::npos);
    EXPECT_EQ(JobStartScreen::CostLines({}), "");
}

TEST_F(JobPanelsTest, RewardsListItemsThenRandomOnesThenExperience) {
    const canopy::JobType* job =
        Job("Clear", 0, 2,
            {{"rewards", {{"items", {{{"itemType", STONE}, {"amount", 2}}}}, {"experience", 5}}},
             {"singleRandomItemRewards", {{{"itemType", SEED}, {"amount", 1}}}}});
    const std::string lines = JobStartScreen::RewardLines(*job);
    const auto stone = lines.find(" x2");
    const auto seed = lines.find(" ?");
    const auto experience = lines.find(" x5");
    ASSERT_NE(stone, std::string::npos) << lines;
    ASSERT_NE(seed, std::string::npos) << lines;
    ASSERT_NE(experience, std::string::npos) << lines;
    EXPECT_LT(stone, seed);
    EXPECT_LT(seed, experience);
    EXPECT_EQ(JobStartScreen::RewardLines(*Job("Nothing", 0, 0, {{"rewards", nlohmann::json::object()}})), "");
}

}  // namespace
