#pragma once
// The scene's one owner of the flock grids: the volumes, the perches and one
// boid grid per animal group that is switched on. Every frame it re-bins the
// volumes and boid grids, then steps every boid once. It must be created
// before the groups, volumes and perches of its scene.

#include <memory>
#include <vector>

#include "game/core/ComponentSingleton.h"
#include "game/creatures/flocks/FlockGrid.h"

namespace canopy {

class BaseBoid;
class BaseBoidCollider;
class BoidLandingPoint;

class FlockGridManager : public SerializedComponentSingleton<FlockGridManager> {
public:
    float cellSizeColliders = 5.0f;
    float cellSizeLandingPoints = 10.0f;

    // Both do nothing for no grid, a grid already listed or one not listed.
    void AddBoidGrid(FlockGrid<BaseBoid>* grid);
    void RemoveBoidGrid(FlockGrid<BaseBoid>* grid);
    bool HasBoidGrid(const FlockGrid<BaseBoid>* grid) const;
    const std::vector<FlockGrid<BaseBoid>*>& BoidGrids() const { return boidGrids; }

    FlockGrid<BaseBoidCollider>& Colliders();
    FlockGrid<BoidLandingPoint>& LandingPoints();

    // One frame of the flocks; a zero or negative frame time steps nothing.
    void Step(float deltaTime);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void MakeGrids();

    std::vector<FlockGrid<BaseBoid>*> boidGrids;
    std::unique_ptr<FlockGrid<BaseBoidCollider>> colliders;
    std::unique_ptr<FlockGrid<BoidLandingPoint>> landingPoints;
};

}  // namespace canopy
