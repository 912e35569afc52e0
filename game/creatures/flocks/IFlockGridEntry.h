#pragma once
// What a flock grid holds: boids, volumes and perches. The grid hands out
// the id when the entry is added.

#include "engine/core/Math.h"

namespace canopy {

class IFlockGridEntry {
public:
    virtual ~IFlockGridEntry() = default;

    virtual int UniqueID() const = 0;
    virtual void SetUniqueID(int id) = 0;
    // The entry's current world position.
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace canopy
