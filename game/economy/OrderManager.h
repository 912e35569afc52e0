#pragma once
// The animal orders of the world.

#include <memory>
#include <vector>

#include "game/economy/Order.h"

namespace canopy {

class OrderManager {
public:
    virtual ~OrderManager() = default;
    virtual void Tick(float elapsedTime);

    const std::vector<std::shared_ptr<Order>>& ActiveOrders() const { return activeOrders; }
    void AddOrder(std::shared_ptr<Order> order) { activeOrders.push_back(std::move(order)); }
    void RemoveOrder(const Order* order);

private:
    std::vector<std::shared_ptr<Order>> activeOrders;
};

}  // namespace canopy
