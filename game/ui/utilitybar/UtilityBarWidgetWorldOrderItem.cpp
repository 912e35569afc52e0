/*
 * Shows the check mark from the order list passed to each refresh, with a static test the orderer
 * buttons share.
 */
#include "game/ui/utilitybar/UtilityBarWidgetWorldOrderItem.h"

#include <algorithm>

#include "game/economy/Order.h"

namespace canopy {

// An empty list gives false, and null entries are skipped.
bool UtilityBarWidgetWorldOrderItem::AnyCanBeFilled(const std::vector<std::shared_ptr<Order>>& orders) {
    return std::any_of(orders.begin(), orders.end(), [](const auto& order) { return order && order->CanBeFilled(); });
}

void UtilityBarWidgetWorldOrderItem::Refresh(const std::vector<std::shared_ptr<Order>>& activeOrders) {
    ShowNode(GetSceneObject(), "Button/Checkmark", AnyCanBeFilled(activeOrders));
}

}  // namespace canopy
