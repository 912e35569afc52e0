#pragma once
// What a flock grid holds: boids, volumes and perches. The grid hands out
// the id when the entry is added and stamps the entry each time a query
// returns it; the stamp sits in the entry itself, next to what the query
// reads anyway, so stamping costs no extra trip to memory.

#include <cstdint>

#include "engine/core/Math.h"

namespace canopy {

class IFlockGridEntry {
public:
    virtual ~IFlockGridEntry() = default;

    virtual int UniqueID() const = 0;
    virtual void SetUniqueID(int id) = 0;
    // The entry's current world position.
    virtual engine::Vector3 Position() const = 0;

    // The stamp of the last query that returned the entry (FlockQueryStamp).
    std::uint64_t ComputeHash = 0;
};

}  // namespace canopy
