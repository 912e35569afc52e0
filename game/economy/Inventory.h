#pragma once
// The player's item counts. Every gain and loss names its source.

#include <map>

#include "game/services/Analytics.h"

namespace canopy {

class ItemType;

class Inventory {
public:
    // Adds the amount (0 or less adds nothing) and announces the change.
    void Add(const ItemType* itemType, int amount, Analytics::ItemSource source);
    int GetAmount(const ItemType* itemType) const;

private:
    std::map<const ItemType*, int> amounts;
};

}  // namespace canopy
