/*
 * Finds a place on the navigation mesh for a new creature and stands it there. FilterOf turns a
 * group's settings into the query filter, FindSpot tries points from PointInBounds until one lies
 * near enough to matching mesh, and Place turns the hit into a position and a rotation. Nothing is
 * kept between calls.
 */
#include "game/creatures/wandering/WanderingPlacement.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAreas.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

engine::NavQueryFilter WanderingPlacement::FilterOf(int agentTypeId, const std::string& areaName, const std::string& owner) {
    const int area = engine::NavAreas::IndexOf(areaName);
    if (area < 0) {
        engine::Log::Error("The wandering group " + owner + " names the unknown navigation area '" + areaName + "'");
        return engine::NavQueryFilter{agentTypeId, 0u};
    }
    return engine::NavQueryFilter{agentTypeId, engine::NavAreas::MaskOf(area)};
}

engine::Vector3 WanderingPlacement::PointInBounds(const std::vector<BoidBoxCollider*>& bounds, engine::Random& random) {
    // The list must not be empty, which FindSpot checks before calling. The box is picked without
    // regard to size, so a small one gets as many tries as a large one.
    const BoidBoxCollider* box = bounds[static_cast<std::size_t>(random.Range(0, static_cast<int>(bounds.size())))];
    // Halving the unit sphere gives a radius of 0.5, which fits a local box running from -0.5 to
    // 0.5.
    return box->LocalToWorld(FlockMath::InsideUnitSphere(random) / 2.0f);
}

std::optional<engine::NavMeshSurface::Sample> WanderingPlacement::FindSpot(engine::Runtime& runtime,
                                                                           const std::vector<BoidBoxCollider*>& bounds,
                                                                           float sampleDistance, const engine::NavQueryFilter& filter,
                                                                           int attempts) {
    if (bounds.empty()) return std::nullopt;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const engine::Vector3 point = PointInBounds(bounds, runtime.RandomStream("wanderers"));
        if (auto sample = engine::NavMeshSurface::SamplePosition(runtime, point, sampleDistance, filter)) return sample;
    }
    return std::nullopt;
}

void WanderingPlacement::Place(engine::SceneObject& object, const engine::NavHit& spot, float offset, engine::Random& random) {
    object.SetWorldPosition(spot.position + spot.normal * offset);
    const engine::Vector3 way = FlockMath::Normalize(FlockMath::ProjectOnPlane(FlockMath::InsideUnitSphere(random), spot.normal));
    // If the random direction runs along the normal, nothing is left of it on the ground plane;
    // without a facing the object keeps its rotation.
    if (const auto facing = FlockMath::LookRotation(way, spot.normal)) object.SetWorldRotation(*facing);
}

}  // namespace canopy
