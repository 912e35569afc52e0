#pragma once
// An orderer building of the world: customers stand at its slots, each slot
// holding at most one order. While a slot is free the building makes a new
// order every RefillTime seconds of game time.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ScopedConnection.h"
#include "game/core/Signal.h"
#include "game/economy/Order.h"
#include "game/world/StaticEntity.h"

namespace canopy {

class ItemType;
class OrdererEntityType;
class ProgressionKey;

class OrdererEntity : public StaticEntity {
public:
    // For the save reader.
    OrdererEntity() = default;
    OrdererEntity(const canopy::OrdererEntityType* type, std::string viewGuid);

    // Empties slots whose orders can no longer be filled or are done, trims
    // the slots to the type's count, and starts listening to key changes.
    // Announces nothing.
    void Initialize() override;
    void Dispose() override;
    // Gathers time towards the next order while a slot is free; at most one
    // order per tick.
    void Tick(float elapsedTime) override;

    // The type; saved as the entity's type.
    const canopy::OrdererEntityType* OrdererEntityType() const;
    void SetOrdererEntityType(const canopy::OrdererEntityType* type);

    // The orders of the filled slots, in slot order.
    std::vector<std::shared_ptr<Order>> Orders() const;
    // The type's OrderItems that no current order asks for.
    std::vector<const ItemType*> AvailableOrderItems() const;
    // The order's slot, or -1.
    int GetSlotIndex(const Order* order) const;
    // The index is a slot and holds an order.
    bool IsSlotOccupied(int index) const;

    // Puts a new order into the first free slot (a new slot when none is).
    void CreateOrder();
    // Fills the order's lines and rewards from the type's settings.
    void FillOrder(Order& order) const;
    // Empties the order's slot, then announces the removal, the completion
    // with the slot index and the completion on the event bus.
    void CompleteOrder(Order* order);
    void OnProgressionKeySet(const ProgressionKey& key, bool isSet);

    Signal<Order*> OrderAddedSignal;
    Signal<Order*> OrderRemovedSignal;
    Signal<Order*, int> OrderCompletedSignal;

    // saved: OrdererEntityType (the entity's type), orderSlots, refillTime,
    // onboardingOrderIndex. An empty slot is none.
    std::vector<std::shared_ptr<Order>> orderSlots;
    float refillTime = 0.0f;
    // Read by nothing.
    int onboardingOrderIndex = 0;
    // Not saved: TotalSlots as it was at initialization.
    int currentSlots = 0;

private:
    engine::ScopedConnection keyChanges;
};

}  // namespace canopy
