/*
 * Converts waiting time and missing items into hard-currency prices, and works out what the
 * world's inventory lacks for a cost. The list from GetMissingResources can be passed to
 * GetHardCurrencyPrice, which asks each ItemType for its value; unless overridden, that value in
 * turn includes GetHardcurrencyFromTime. No state is kept between calls.
 */
#include "game/economy/MonetizationHelper.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "game/economy/ItemType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// 2^31: every float below it converts to an int.
constexpr float INT_LIMIT_AS_FLOAT = 2147483648.0f;

}  // namespace

int MonetizationHelper::GetHardcurrencyFromTime(float seconds) {
    // Also catches NaN; a negative base would give a NaN power.
    if (!(seconds > 0.0f)) return 0;
    // The exponent below 1 makes long waits cheaper per minute: one hour gives 60 ^ 0.45, about
    // 6.3, so 7, while two hours give about 8.6, so 9.
    const float minutes = seconds / 60.0f;
    const float curved = std::pow(minutes, 0.45f);
    const float price = std::ceil(curved);
    // Converting a float outside the int range is undefined, so the limit is tested before the
    // cast; an infinite price ends here too.
    if (!(price < INT_LIMIT_AS_FLOAT)) return std::numeric_limits<int>::max();
    return static_cast<int>(price);
}

std::vector<ItemReward> MonetizationHelper::GetMissingResources(const std::vector<ItemReward>& needed) {
    std::vector<ItemReward> missing;
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Error("MonetizationHelper: no world whose inventory to check");
        return missing;
    }
    // Summed first: a list naming one item twice is short by both amounts.
    for (const ItemReward& pair : ItemReward::SumByType(needed)) {
        const int held = world->Inventory.GetAmount(pair.itemType);
        // With 6 held and a cost naming the item as 5 and 3, the sum is 8 and 2 are missing;
        // tested separately, both pairs would have passed.
        if (held < pair.amount) missing.emplace_back(pair.itemType, pair.amount - held, ItemSource::BoughtWithHardCurrency);
    }
    return missing;
}

std::vector<ItemReward> MonetizationHelper::GetMissingResources(const ItemType* itemType, int amount) {
    return GetMissingResources(std::vector<ItemReward>{ItemReward(itemType, amount, ItemSource::BoughtWithHardCurrency)});
}

// An empty list still costs 1, so a caller for whom nothing is missing has to notice that before
// asking for a price.
int MonetizationHelper::GetHardCurrencyPrice(const std::vector<ItemReward>& missing) {
    // A 32-bit float holds whole numbers exactly only up to 16777216; larger totals may be
    // rounded.
    float sum = 0.0f;
    for (const ItemReward& pair : missing)
        if (pair.itemType)
            sum += static_cast<float>(pair.itemType->HardCurrencyValue()) * static_cast<float>(pair.amount);
    const float whole = std::trunc(sum);
    // Also catches NaN: the price is never below 1.
    if (!(whole >= 1.0f)) return 1;
    if (!(whole < INT_LIMIT_AS_FLOAT)) return std::numeric_limits<int>::max();
    return static_cast<int>(whole);
}

std::string MonetizationHelper::CreateMissingResources(const std::string& actionDescription, int missingAmount,
                                                       const std::string& currencyName) {
    return "Unable to speed up " + actionDescription + ".\n\n Missing " + std::to_string(missingAmount) + "x " +
           currencyName;
}

}  // namespace canopy
