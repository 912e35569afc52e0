#pragma once
// What a completed raid pays: each entry of its type's pool gets a random
// share of its own amount, draw i / the draws' sum, rounded to the nearest
// whole (halves to the even neighbour). Every draw 0 gives equal shares
// rather than dividing by zero.

#include <vector>

#include "game/economy/ItemReward.h"

namespace engine {
class Random;
}

namespace canopy {

class RaidRewardDraw {
public:
    // One amount per entry, in order; draws and amounts pair up by index.
    static std::vector<int> Amounts(const std::vector<float>& draws, const std::vector<int>& amounts);
    // Fresh draws in [0, 1] over the pool; only the entries above 0 are paid,
    // each as raid pay.
    static std::vector<ItemReward> Payout(const std::vector<ItemReward>& pool, engine::Random& random);
};

}  // namespace canopy
