#include "game/creatures/spawning/JumpTreeAnimalBehaviourView.h"

#include <cmath>
#include <numbers>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "game/creatures/AnimalView.h"
#include "game/views/TreeEntityView.h"

namespace canopy {

void JumpTreeAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimalBehaviourView::ReadFields(fields, context);
    context.ReferenceObject(fields, "floorTransform", floorTransform);
}

void JumpTreeAnimalBehaviourView::Start() {
    neighboringTrees.clear();
    const engine::Vector3 here = GetSceneObject().WorldPosition();
    for (engine::Collider* collider : GetRuntime().Physics().OverlapSphere(here, TREE_REACH)) {
        engine::SceneObject& object = collider->GetSceneObject();
        if (object.GetComponentInParent<TreeEntityView>()) neighboringTrees.push_back(object.WorldPosition());
    }
}

engine::Vector3 JumpTreeAnimalBehaviourView::RandomUnitVector() {
    engine::Random& random = GetRuntime().RandomStream("animals");
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return engine::Vector3(ring * std::cos(angle), ring * std::sin(angle), z);
}

void JumpTreeAnimalBehaviourView::OnSpawned() {
    AnimalView* view = CurrentAnimalView();
    if (!view) return;
    engine::SceneObject& animal = view->GetSceneObject();
    const engine::SceneObject* floor = floorTransform.Get();
    const engine::Vector3 centre = floor ? floor->WorldPosition() : GetSceneObject().WorldPosition();
    const engine::Vector3 unit = RandomUnitVector();
    currentTarget = centre + engine::Vector3(unit.x, 0.0f, unit.z) * LANDING_RADIUS;
    const engine::Vector3 away = animal.WorldPosition() - currentTarget;
    Face(animal, away);
    const float seconds = glm::length(away) / JUMP_SPEED;
    GetRuntime()
        .Tweens()
        .Move(&animal, currentTarget, seconds)
        .SetEase(engine::Ease::InSine)
        .OnComplete([this] { DespawnAnimal(); });
}

void JumpTreeAnimalBehaviourView::OnDespawned() {
    if (AnimalView* view = CurrentAnimalView()) GetRuntime().Tweens().KillTweensOf(view->GetSceneObject());
}

}  // namespace canopy
