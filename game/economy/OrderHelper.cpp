/*
 * Turns an experience level into a random budget and fills it with units of the offered items
 * until their worth passes it. CreateOrderItems first draws the budget through
 * CalculateOrderValue, then fixes the offered items and their values for the whole call. Its
 * result is empty whenever no order can be made, so callers must test for that.
 */
#include "game/economy/OrderHelper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/FloatToInt.h"
#include "game/core/IListExtension.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererSettingsType.h"

namespace canopy {

int OrderHelper::CalculateOrderValue(int level, const OrdererSettingsType& settings) {
    const float spread = std::isfinite(settings.Randomness) ? settings.Randomness : 0.0f;
    // Ordering the bounds lets a negative Randomness work: -0.2 gives 1.2 and 0.8, swapped to 0.8
    // and 1.2, so a max value of 50 yields about 40 to 60. A Randomness above 1 can yield a
    // negative budget.
    const float low = std::min(1.0f - spread, 1.0f + spread);
    const float high = std::max(1.0f - spread, 1.0f + spread);
    const float factor = engine::Runtime::Current().GetRandom().Range(low, high);
    return FloatToInt::Truncate(factor * static_cast<float>(settings.CalculateMaxItemValue(level)));
}

std::vector<std::shared_ptr<OrderItem>> OrderHelper::CreateOrderItems(
    int level, ItemSource source, const OrdererSettingsType& settings,
    const std::unordered_set<const ItemType*>& forbidden) {
    std::vector<std::shared_ptr<OrderItem>> lines;
    const int value = CalculateOrderValue(level, settings);
    if (value < 0) return lines;

    // Values are taken once: each is computed through the recipes.
    std::vector<std::pair<const ItemType*, int>> offered;
    for (const ItemType* item : settings.OrderableItems()) offered.emplace_back(item, item->HardCurrencyValue());
    if (offered.empty()) return lines;
    // Stays empty when every offered item is forbidden; picks then fall back to the whole offer.
    std::vector<std::pair<const ItemType*, int>> allowed;
    for (const auto& entry : offered)
        if (!forbidden.contains(entry.first)) allowed.push_back(entry);

    engine::Random& random = engine::Runtime::Current().GetRandom();
    std::int64_t sum = 0;
    int units = 0;
    // Every unit is worth at least 1, so the sum passes any budget in the end.
    while (sum <= value) {
        std::pair<const ItemType*, int> pick;
        if (static_cast<int>(lines.size()) < MAX_LINES) {
            pick = IListExtension::Random(allowed.empty() ? offered : allowed, random);
        } else {
            // Forbidden items play no part here. The search below always finds the type, because
            // each line was built from an entry of the offer.
            const std::shared_ptr<OrderItem> line = IListExtension::Random(lines, random);
            const auto found = std::find_if(offered.begin(), offered.end(),
                                            [&](const auto& entry) { return entry.first == line->ItemType; });
            pick = *found;
        }
        // The upper bound is exclusive: one or two units.
        const int count = random.Range(1, 3);
        for (int i = 0; i < count; ++i) {
            const auto line = std::find_if(lines.begin(), lines.end(),
                                           [&](const auto& held) { return held->ItemType == pick.first; });
            if (line != lines.end())
                ++(*line)->Amount;
            else
                lines.push_back(std::make_shared<OrderItem>(pick.first, 1, source));
            sum += pick.second;
            if (++units > MAX_UNITS) {
                engine::Log::Warning("OrderHelper: a budget of " + std::to_string(value) + " needs more than " +
                                     std::to_string(MAX_UNITS) + " units; no order is made");
                return {};
            }
            // Meeting the budget exactly ends this pass but not the outer loop. With a budget of
            // 10 and units worth 5, two units make 10, then another pass adds one and ends at 15.
            if (sum >= value) break;
        }
    }
    return lines;
}

}  // namespace canopy
