/*
 * Tests an order line against the world's inventory and delivers it from there.
 */
#include "game/economy/OrderItem.h"

#include "engine/core/Log.h"
#include "game/world/World.h"

namespace canopy {

bool OrderItem::CanComplete() const {
    const auto& world = World::Instance();
    return world && world->Inventory.Contains(ItemType, Amount);
}

void OrderItem::Complete() {
    // Set before the signal goes out, so its listeners already find the line done.
    IsCompleted = true;
    if (const auto& world = World::Instance())
        world->Inventory.Remove(ItemType, Amount, Source);
    else
        engine::Log::Error("OrderItem: no world whose inventory delivers the line");
    OrderItemCompletedSignal.Dispatch();
}

}  // namespace canopy
