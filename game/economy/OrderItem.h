#pragma once
// One line of an order: so many units of an item type, delivered from the
// inventory once.

#include "game/core/Signal.h"
#include "game/services/ItemSource.h"

namespace canopy {

class ItemType;

class OrderItem {
public:
    // For the save reader.
    OrderItem() = default;
    OrderItem(const canopy::ItemType* itemType, int amount, ItemSource source)
        : ItemType(itemType), Amount(amount), Source(source) {}
    // Listeners know a line by address.
    OrderItem(const OrderItem&) = delete;
    OrderItem& operator=(const OrderItem&) = delete;

    // The inventory holds the line's amount.
    bool CanComplete() const;
    // Marks the line done and takes its amount from the inventory with the
    // line's source. It does not test the inventory: callers test CanComplete.
    void Complete();
    void Reset() { IsCompleted = false; }

    Signal<> OrderItemCompletedSignal;

    // saved: ItemType, Amount, Source, IsCompleted
    const canopy::ItemType* ItemType = nullptr;
    int Amount = 0;
    ItemSource Source = ItemSource::Unknown;
    bool IsCompleted = false;
};

}  // namespace canopy
