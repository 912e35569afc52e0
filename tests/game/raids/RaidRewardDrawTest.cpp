/*
 * Checks how a raid's rewards are split by random draws and that a payout drops entries that come
 * to nothing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "game/economy/ItemType.h"
#include "game/raids/RaidRewardDraw.h"

namespace {

using canopy::RaidRewardDraw;

TEST(RaidRewardDraw, EachEntryGetsItsDrawsShareOfItsOwnAmount) {
    struct Case {
        std::vector<float> draws;
        std::vector<int> amounts;
        std::vector<int> paid;
    };
    // Where the draws add up to 1, each amount is multiplied by its own draw: 0.3 of 10 is 3 and
    // 0.7 of 10 is 7.
    const Case cases[] = {
        {{0.3f, 0.7f}, {10, 10}, {3, 7}},
        // 0.5 rounds to 0 and 1.5 to 2: halves go to the even neighbour.
        {{0.25f, 0.75f}, {2, 2}, {0, 2}},
        // Every draw 0: equal shares, no division by zero.
        {{0.0f, 0.0f}, {10, 6}, {5, 3}},
        {{0.0f, 0.0f, 0.0f, 0.0f}, {8, 8, 8, 8}, {2, 2, 2, 2}},
        {{0.0f}, {4}, {4}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RaidRewardDraw::Amounts(c.draws, c.amounts), c.paid);
}

TEST(RaidRewardDraw, ThePayoutLeavesOutWhatRoundsToNothing) {
    canopy::ItemType wood;
    canopy::ItemType stone;
    engine::Random random(7);
    // Stone's amount of 0 gives 0 whatever its draw, so it must be missing from the payout. The
    // source starts as Unknown to show that the payout sets it to Raid.
    const std::vector<canopy::ItemReward> pool{{&wood, 100, canopy::ItemSource::Unknown}, {&stone, 0, canopy::ItemSource::Unknown}};
    const auto payout = RaidRewardDraw::Payout(pool, random);
    ASSERT_EQ(payout.size(), 1u);
    EXPECT_EQ(payout[0].GetItemType(), &wood);
    EXPECT_GT(payout[0].Amount(), 0);
    EXPECT_EQ(payout[0].Source, canopy::ItemSource::Raid);
}

}  // namespace
