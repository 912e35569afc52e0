/*
 * Keeps the list of boid grids and drives one frame of them: bins are refreshed first, then the
 * boids are stepped. The boid grids are borrowed pointers, so a group must take its grid out
 * before destroying it, while the collider and landing point grids are owned here and made on
 * first use. Step does not re-bin the landing points.
 */
#include "game/creatures/flocks/FlockGridManager.h"

#include <algorithm>

#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/BaseBoidCollider.h"
#include "game/creatures/flocks/BoidLandingPoint.h"

namespace canopy {

void FlockGridManager::AddBoidGrid(FlockGrid<BaseBoid>* grid) {
    if (grid && !HasBoidGrid(grid)) boidGrids.push_back(grid);
}

void FlockGridManager::RemoveBoidGrid(FlockGrid<BaseBoid>* grid) {
    if (grid) std::erase(boidGrids, grid);
}

bool FlockGridManager::HasBoidGrid(const FlockGrid<BaseBoid>* grid) const {
    return std::ranges::find(boidGrids, grid) != boidGrids.end();
}

FlockGrid<BaseBoidCollider>& FlockGridManager::Colliders() {
    MakeGrids();
    return *colliders;
}

FlockGrid<BoidLandingPoint>& FlockGridManager::LandingPoints() {
    MakeGrids();
    return *landingPoints;
}

void FlockGridManager::Step(float deltaTime) {
    // Written as a negation so that a NaN frame time steps nothing either.
    if (!(deltaTime > 0.0f)) return;
    // Re-binning comes before any boid moves, so queries made during the steps find entries by
    // their bins from the start of the frame.
    Colliders().Update();
    for (FlockGrid<BaseBoid>* grid : boidGrids)
        if (grid->RequiresUpdate) grid->Update();
    // by index: a boid's step may switch a group off
    for (std::size_t g = 0; g < boidGrids.size(); ++g)
        for (std::size_t i = 0; g < boidGrids.size() && i < boidGrids[g]->Count(); ++i)
            boidGrids[g]->EntryAt(i)->Update(deltaTime, *this);
}

void FlockGridManager::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "cellSizeColliders", cellSizeColliders);
    context.Read(fields, "cellSizeLandingPoints", cellSizeLandingPoints);
}

void FlockGridManager::Awake() {
    SerializedComponentSingleton<FlockGridManager>::Awake();
    MakeGrids();
}

void FlockGridManager::Update() { Step(GetRuntime().Time().DeltaTime()); }

// A grid's cell size is fixed when it is made, so sizes read after the first call change nothing.
void FlockGridManager::MakeGrids() {
    if (!colliders) colliders = std::make_unique<FlockGrid<BaseBoidCollider>>(cellSizeColliders);
    if (!landingPoints) landingPoints = std::make_unique<FlockGrid<BoidLandingPoint>>(cellSizeLandingPoints);
}

}  // namespace canopy
