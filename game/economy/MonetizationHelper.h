#pragma once
// Hard-currency prices: the one curve that turns a waiting time into a
// price, and what a cost still lacks.

#include <string>
#include <vector>

#include "game/economy/ItemReward.h"

namespace canopy {

class ItemType;

class MonetizationHelper {
public:
    MonetizationHelper() = delete;

    // ceil((seconds / 60) ^ 0.45) in 32-bit floats; 0 for no time, a negative
    // time or NaN.
    static int GetHardcurrencyFromTime(float seconds);

    // For each pair in order that the world's inventory holds less of, the
    // difference, tagged BoughtWithHardCurrency. Pairs are not merged.
    static std::vector<ItemReward> GetMissingResources(const std::vector<ItemReward>& needed);
    static std::vector<ItemReward> GetMissingResources(const ItemType* itemType, int amount);

    // The price of buying missing items: the float sum of value x amount,
    // truncated, at least 1.
    static int GetHardCurrencyPrice(const std::vector<ItemReward>& missing);

    // "Unable to speed up <action>.\n\n Missing <amount>x <currency>"
    static std::string CreateMissingResources(const std::string& actionDescription, int missingAmount,
                                              const std::string& currencyName);
};

}  // namespace canopy
