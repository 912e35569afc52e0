#include "game/economy/OrderManager.h"

#include <algorithm>

namespace canopy {

void OrderManager::Tick(float /*elapsedTime*/) {}

void OrderManager::RemoveOrder(const Order* order) {
    const auto it = std::find_if(activeOrders.begin(), activeOrders.end(),
                                 [&](const auto& held) { return held.get() == order; });
    if (it != activeOrders.end()) activeOrders.erase(it);
}

}  // namespace canopy
