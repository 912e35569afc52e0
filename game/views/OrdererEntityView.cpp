#include "game/views/OrdererEntityView.h"

#include "engine/scene/SceneObject.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"

namespace canopy {

OrdererEntity* OrdererEntityView::GetOrdererEntity() const { return dynamic_cast<OrdererEntity*>(GetEntity()); }

const OrdererEntityType* OrdererEntityView::GetOrdererEntityType() const {
    return dynamic_cast<const OrdererEntityType*>(type);
}

engine::Vector3 OrdererEntityView::GetOrderPosition(const Order&) const { return GetSceneObject().WorldPosition(); }

}  // namespace canopy
