#include "game/economy/Inventory.h"

#include <limits>

#include "game/core/EventBus.h"

namespace canopy {

void Inventory::Add(const ItemType* itemType, int amount, Analytics::ItemSource /*source*/) {
    if (!itemType || amount <= 0) return;
    int& held = amounts[itemType];
    // Counts are 32-bit in saves; stop at the top instead of wrapping.
    held = amount > std::numeric_limits<int>::max() - held ? std::numeric_limits<int>::max() : held + amount;
    EventBus::InventoryChangedSignal.Dispatch();
}

int Inventory::GetAmount(const ItemType* itemType) const {
    const auto found = amounts.find(itemType);
    return found == amounts.end() ? 0 : found->second;
}

}  // namespace canopy
