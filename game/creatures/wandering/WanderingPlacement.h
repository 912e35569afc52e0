#pragma once
// The steps a wandering group takes to put an agent on the mesh: its query
// filter from the area's name, a random point in its boxes, and the pose of
// a new agent standing on a mesh point.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavQueryFilter.h"

namespace engine {
class Random;
class Runtime;
class SceneObject;
}  // namespace engine

namespace canopy {

class BoidBoxCollider;

class WanderingPlacement {
public:
    WanderingPlacement() = delete;

    // Agent type = the settings index; one area bit; an unknown area is
    // reported and matches nothing.
    static engine::NavQueryFilter FilterOf(int agentTypeId, const std::string& areaName, const std::string& owner);
    // A random point of the ellipsoid inscribed in a random box.
    static engine::Vector3 PointInBounds(const std::vector<BoidBoxCollider*>& bounds, engine::Random& random);
    // The mesh point nearest to a random point in the boxes, tried `attempts` times.
    static std::optional<engine::NavMeshSurface::Sample> FindSpot(engine::Runtime& runtime, const std::vector<BoidBoxCollider*>& bounds,
                                                                  float sampleDistance, const engine::NavQueryFilter& filter,
                                                                  int attempts);
    // Stands the object on the spot, raised along its normal, facing a random way.
    static void Place(engine::SceneObject& object, const engine::NavHit& spot, float offset, engine::Random& random);
};

}  // namespace canopy
