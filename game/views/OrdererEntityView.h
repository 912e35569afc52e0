#pragma once
// The view of an orderer building: customers stand at its order slots, each
// slot with the icon of its order above it. A tap on the building itself
// raises nothing; the customers and the icons take the taps.
//
// The order icons show while the view is out of fog, unlocked and their kind
// is in the overlay's mask; they go with their orders and with the view.
//
// Authored fields: "orderCustomers" (one object with an
// OrdererCustomerComponent per order slot, in slot order).

#include <utility>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class Order;
class OrderWorldIcon;
class OrdererCustomerComponent;
class OrdererEntity;
class OrdererEntityType;

class OrdererEntityView : public StaticEntityView {
public:
    OrdererEntity* GetOrdererEntity() const;
    const OrdererEntityType* GetOrdererEntityType() const;

    // Where the order's customers stand (their icon anchor); the view's job
    // target, logged, when the order holds no slot with customers.
    engine::Vector3 GetOrderPosition(const Order& order) const;

    void LinkModel(std::shared_ptr<Entity> entity) override;
    void SetCustomerOrder(OrdererCustomerComponent& customers, Order* order) const;
    // The customers of the slot; none, logged, for an index outside the groups.
    OrdererCustomerComponent* CustomersAt(int slot) const;
    std::size_t CustomerGroups() const { return orderCustomers.size(); }
    // The icons of the orders shown now, in the order they came.
    std::vector<OrderWorldIcon*> OrderIcons() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::vector<engine::Handle<engine::SceneObject>> orderCustomers;

protected:
    void OnDestroy() override;
    void OnUpdate() override;
    void OnClicked() override {}

private:
    struct ShownIcon {
        engine::Handle<OrderWorldIcon> icon;
        Order* order = nullptr;
        engine::ScopedConnection click;
    };

    void OnOrderAdded(Order* order);
    void AddOrderIcon(Order* order, engine::SceneObject* target);
    void OnOrderRemoved(Order* order);
    void OnOrderCompleted(Order* order, int slot);
    void RemoveAllOrderIcons();
    bool IconsAllowed() const;

    std::vector<ShownIcon> worldIcons;
    engine::ConnectionGroup ordererChanges;
};

}  // namespace canopy
