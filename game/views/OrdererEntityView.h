#pragma once
// The view of an orderer building: customers stand at its order slots, each
// slot with the icon of its order above it. A tap on the building itself
// raises nothing; the customers and the icons take the taps.

#include "engine/core/Math.h"
#include "game/views/StaticEntityView.h"

namespace canopy {

class Order;
class OrdererEntity;
class OrdererEntityType;

class OrdererEntityView : public StaticEntityView {
public:
    OrdererEntity* GetOrdererEntity() const;
    const OrdererEntityType* GetOrdererEntityType() const;

    // Where the order's customers stand (their icon anchor); the view's own
    // position when the order holds no slot of this orderer.
    engine::Vector3 GetOrderPosition(const Order& order) const;

protected:
    void OnClicked() override {}
};

}  // namespace canopy
