#pragma once
// The order generator: a value budget that grows with the experience level,
// filled with units of the items the settings offer.

#include <memory>
#include <unordered_set>
#include <vector>

#include "game/economy/OrderItem.h"
#include "game/services/ItemSource.h"

namespace canopy {

class ItemType;
class OrdererSettingsType;

class OrderHelper {
public:
    OrderHelper() = delete;

    // At most three lines; more units go to existing lines.
    static constexpr int MAX_LINES = 3;
    // A budget is never filled with more units than this; a larger one gives up.
    static constexpr int MAX_UNITS = 10000;

    // The max item value of the level times a factor drawn from
    // [1 - Randomness, 1 + Randomness], truncated.
    static int CalculateOrderValue(int level, const OrdererSettingsType& settings);

    // Lines worth more than a drawn budget. Each pass picks an item (a new
    // line while there are fewer than three, preferring items not forbidden;
    // else an existing line) and adds one or two units, stopping early once
    // the budget is reached; passes repeat while the sum is within the
    // budget. No lines for a negative budget, or when the settings offer no
    // item that is available and worth at least 1.
    static std::vector<std::shared_ptr<OrderItem>> CreateOrderItems(
        int level, ItemSource source, const OrdererSettingsType& settings,
        const std::unordered_set<const ItemType*>& forbidden);
};

}  // namespace canopy
