#pragma once
// One order of items placed on an entity.

#include <vector>

namespace canopy {

class ItemType;

class Order {
public:
    virtual ~Order() = default;
    // The item types its lines ask for.
    std::vector<const ItemType*> ItemTypes;
};

}  // namespace canopy
