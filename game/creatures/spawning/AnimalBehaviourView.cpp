#include "game/creatures/spawning/AnimalBehaviourView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/creatures/spawning/CameraSight.h"
#include "game/views/AreaComponent.h"
#include "game/views/fog/FogView.h"

namespace canopy {

void AnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "canBeUsedForSpotting", canBeUsedForSpotting);
    context.Read(fields, "randomRotation", randomRotation);
    behaviourTypes.clear();
    const nlohmann::json* list = context.List(fields, "behaviourTypes", "a list of behaviour type names");
    if (!list) return;
    for (const nlohmann::json& entry : *list) {
        const auto type = entry.is_string() ? AnimalType::BehaviourTypeFromString(entry.get<std::string>()) : std::nullopt;
        if (type)
            behaviourTypes.push_back(*type);
        else
            context.Error("behaviourTypes", "unknown behaviour type " + entry.dump());
    }
}

void AnimalBehaviourView::Awake() {
    if (AnimalSpawnerView* spawner = AnimalSpawnerView::Find()) spawner->Register(this);
}

void AnimalBehaviourView::OnDestroy() {
    DespawnAnimal();
    if (AnimalSpawnerView* spawner = AnimalSpawnerView::Find()) spawner->Unregister(this);
}

bool AnimalBehaviourView::IsAvailable() const {
    return !IsOccupied() && GetSceneObject().ActiveInHierarchy() && !UnderFog();
}

bool AnimalBehaviourView::UnderFog() const {
    // An animal staged in the mist would be shown to no one.
    const engine::SceneObject& point = GetSceneObject();
    const AreaComponent* area = point.GetComponentInParent<AreaComponent>(true);
    if (!area) return false;
    std::vector<FogView*> fogs;
    area->GetSceneObject().GetComponentsInChildren(fogs, true);
    return std::any_of(fogs.begin(), fogs.end(), [&point](const FogView* fog) { return fog->Covers(point); });
}

bool AnimalBehaviourView::Accepts(AnimalBehaviourType type) const {
    return std::find(behaviourTypes.begin(), behaviourTypes.end(), type) != behaviourTypes.end();
}

bool AnimalBehaviourView::InCameraFrustrum() const { return CameraSight::Sees(GetSceneObject().WorldPosition()); }

AnimalView* AnimalBehaviourView::SpawnAnimal(const AnimalType* type) {
    DespawnAnimal();
    if (!type) return nullptr;
    engine::SceneObject& point = GetSceneObject();
    engine::SceneObject* copy = GetRuntime().Templates().Instantiate(type->ViewTemplate, nullptr);
    AnimalView* view = copy ? copy->GetComponentInChildren<AnimalView>(true) : nullptr;
    if (!view) {
        engine::Log::Error("No animal view in the template '" + type->ViewTemplate + "' of " + type->Name());
        if (copy) engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    copy->SetWorldPosition(point.WorldPosition());
    copy->SetWorldRotation(point.WorldRotation());
    view->Setup(type);
    currentAnimalType = type;
    animalView = view;
    outOfCameraTime = 0.0f;
    if (randomRotation) {
        const int degrees = GetRuntime().RandomStream("animals").Range(-180, 180);
        point.SetWorldRotation(glm::angleAxis(glm::radians(static_cast<float>(degrees)), engine::Vector3(0.0f, 1.0f, 0.0f)));
    }
    OnSpawned();
    // OnSpawned may have ended the stay at once.
    if (AnimalView* shown = animalView.Get()) shown->OnSpawned();
    return animalView.Get();
}

void AnimalBehaviourView::DespawnAnimal() {
    AnimalView* view = animalView.Get();
    if (!view) {
        currentAnimalType = nullptr;
        return;
    }
    OnDespawned();
    animalView = nullptr;
    currentAnimalType = nullptr;
    engine::SceneObject::Destroy(&view->GetSceneObject());
}

void AnimalBehaviourView::Face(engine::SceneObject& object, const engine::Vector3& direction) {
    const float flat = std::hypot(direction.x, direction.z);
    if (!std::isfinite(flat) || flat < 1e-4f) return;
    object.SetWorldRotation(glm::quatLookAtLH(glm::normalize(direction), engine::Vector3(0.0f, 1.0f, 0.0f)));
}

void AnimalBehaviourView::Update() { StepOutOfSight(GetRuntime().Time().DeltaTime()); }

bool AnimalBehaviourView::StepOutOfSight(float deltaTime) {
    const AnimalView* view = animalView.Get();
    if (!view) return false;
    if (view->InCameraFrustrum()) {
        outOfCameraTime = 0.0f;
        return true;
    }
    if (!CanBeDespawned()) return true;
    outOfCameraTime += deltaTime;
    if (outOfCameraTime <= OUT_OF_SIGHT_SECONDS) return true;
    outOfCameraTime = 0.0f;
    DespawnAnimal();
    return false;
}

void AnimalBehaviourView::SpawnRandomAnimalView() {
    DespawnAnimal();
    std::vector<const AnimalType*> matching;
    for (const AnimalType* type : AnimalType::All())
        if (Accepts(type->BehaviourType)) matching.push_back(type);
    if (const AnimalType* type = IListExtension::Random(matching, GetRuntime().RandomStream("animals"))) SpawnAnimal(type);
}

}  // namespace canopy
