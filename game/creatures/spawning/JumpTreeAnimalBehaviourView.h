#pragma once
// A spawn point up in a tree: the animal glides down to a random spot
// within LANDING_RADIUS of the floor point and is gone when it lands.
//
// Authored field: "floorTransform" (path of the object at the centre of the
// landing area), besides the spawn point's.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"

namespace canopy {

class JumpTreeAnimalBehaviourView : public AnimalBehaviourView {
public:
    static constexpr float LANDING_RADIUS = 3.0f;
    static constexpr float JUMP_SPEED = 3.5f;
    static constexpr float TREE_REACH = 10.0f;

    const std::vector<engine::Vector3>& NeighboringTrees() const { return neighboringTrees; }
    const engine::Vector3& CurrentTarget() const { return currentTarget; }
    engine::SceneObject* FloorTransform() const { return floorTransform.Get(); }
    void SetFloorTransform(engine::SceneObject* floor) { floorTransform = floor; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;
    void OnSpawned() override;
    void OnDespawned() override;

private:
    engine::Vector3 RandomUnitVector();

    engine::Handle<engine::SceneObject> floorTransform;
    std::vector<engine::Vector3> neighboringTrees;
    engine::Vector3 currentTarget{0.0f};
};

}  // namespace canopy
