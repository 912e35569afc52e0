#pragma once
// A spawn point placed in a scene: it shows at most one animal (a copy of
// the kind's AnimalView template, a root object of the scene) and stages it
// in its own way (the kinds derive from it). An animal out of sight for more
// than OUT_OF_SIGHT_SECONDS is removed, unless the kind says it cannot be.
// Points join the scene's AnimalSpawnerView when they wake.
//
// Authored fields: "canBeUsedForSpotting" (false), "randomRotation" (false),
// "behaviourTypes" (list of AnimalBehaviourType names).

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/creatures/AnimalType.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class AnimalView;

class AnimalBehaviourView : public engine::Component {
public:
    static constexpr float OUT_OF_SIGHT_SECONDS = 3.0f;

    bool canBeUsedForSpotting = false;
    bool randomRotation = false;
    std::vector<AnimalBehaviourType> behaviourTypes;

    bool IsOccupied() const { return animalView.Get() != nullptr; }
    // Free, active and not under a standing fog of its area.
    virtual bool IsAvailable() const;
    bool UnderFog() const;
    bool Accepts(AnimalBehaviourType type) const;
    bool CanBeUsedForSpotting() const { return canBeUsedForSpotting; }
    const std::vector<AnimalBehaviourType>& BehaviourTypes() const { return behaviourTypes; }
    const AnimalType* CurrentAnimalType() const { return IsOccupied() ? currentAnimalType : nullptr; }
    AnimalView* CurrentAnimalView() const { return animalView.Get(); }
    float OutOfCameraTime() const { return outOfCameraTime; }

    // Shows the kind here, despawning a shown one first; the new view, or
    // none (reported) when the kind has no template with an AnimalView.
    AnimalView* SpawnAnimal(const AnimalType* type);
    void DespawnAnimal();
    virtual bool CanBeDespawned() const { return true; }
    // The point's own position seen by the rig's camera.
    bool InCameraFrustrum() const;
    // Authoring aid: a random accepted kind of AnimalType::All, facts aside.
    void SpawnRandomAnimalView();

    // Turns the object's forward axis along the direction; a zero or
    // vertical one keeps the heading it had.
    static void Face(engine::SceneObject& object, const engine::Vector3& direction);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    // The out-of-sight rule; false when it removed the animal.
    bool StepOutOfSight(float deltaTime);

private:
    const AnimalType* currentAnimalType = nullptr;
    engine::Handle<AnimalView> animalView;
    float outOfCameraTime = 0.0f;
};

}  // namespace canopy
