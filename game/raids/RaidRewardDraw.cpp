/*
 * Turns a pool of rewards into the amounts paid. Payout takes one random draw per pool entry and
 * passes draws and amounts to Amounts, which scales each amount by its draw's part of the sum.
 */
#include "game/raids/RaidRewardDraw.h"

#include <cmath>
#include <numeric>

#include "engine/core/Random.h"

namespace canopy {

std::vector<int> RaidRewardDraw::Amounts(const std::vector<float>& draws, const std::vector<int>& amounts) {
    const std::size_t count = std::min(draws.size(), amounts.size());
    const double sum = std::accumulate(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(count), 0.0);
    std::vector<int> paid;
    paid.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Draws 0.25 and 0.75 over amounts 10 and 10 give 2.5 and 7.5, paid as 2 and 8.
        const double share = sum > 0.0 ? draws[i] / sum : 1.0 / static_cast<double>(count);
        // nearbyint rounds halves to the even neighbour in the default mode.
        paid.push_back(static_cast<int>(std::nearbyint(share * amounts[i])));
    }
    return paid;
}

std::vector<ItemReward> RaidRewardDraw::Payout(const std::vector<ItemReward>& pool, engine::Random& random) {
    std::vector<float> draws;
    std::vector<int> amounts;
    for (const ItemReward& entry : pool) {
        draws.push_back(random.Value());
        amounts.push_back(entry.Amount());
    }
    const std::vector<int> paid = Amounts(draws, amounts);
    std::vector<ItemReward> payout;
    // One draw was made per entry, so paid has the pool's length and index i means the same entry
    // in both.
    for (std::size_t i = 0; i < paid.size(); ++i)
        if (paid[i] > 0) payout.emplace_back(pool[i].GetItemType(), paid[i], ItemSource::Raid);
    return payout;
}

}  // namespace canopy
