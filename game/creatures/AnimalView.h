#pragma once
// The scene object of one animal shown at a spawn point: it fades in through
// the teleport material when it appears, passes taps on to the event bus and
// carries the movement tuning that moving spawn points read. The spawn point
// that made it destroys it.
//
// Authored fields: "MovementSpeed" (1: units per second at curve value 1),
// "SpeedOverMovement" (curve over a movement phase, 0 to 1; unset: 1),
// "MoveTime" (4), "IdleTime" (4; 0 or less: no rests), "Randomness" (1.5),
// "mainRenderer" (path of the object with the renderer whose visibility
// counts; none: the first renderer below), "animator" (path, may be empty).

#include <memory>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class AnimalType;

class AnimalView : public engine::Component {
public:
    static constexpr float FADE_OUT_SECONDS = 0.35f;
    static constexpr float FADE_IN_SECONDS = 0.65f;
    static constexpr const char* MOVEMENT_SPEED_PARAMETER = "MovementSpeed";

    float MovementSpeed = 1.0f;
    engine::Curve SpeedOverMovement;
    float MoveTime = 4.0f;
    float IdleTime = 4.0f;
    float Randomness = 1.5f;

    const canopy::AnimalType* AnimalType() const { return animalType; }
    void SetAnimalType(const canopy::AnimalType* type) { animalType = type; }
    void Setup(const canopy::AnimalType* type) { animalType = type; }

    engine::MeshRenderer* MainRenderer() const;
    // The main renderer stands inside the rig camera's view.
    bool InCameraFrustrum() const;
    // The speed factor at a phase's normalized time; 1 where none was drawn.
    float SpeedAt(float normalizedTime) const { return SpeedOverMovement.Evaluate(normalizedTime, 1.0f); }
    void SetAnimationMovementSpeed(float movementSpeed);

    // Fades the figure out and in again through the teleport material.
    engine::Routine TeleportRoutine();
    void OnSpawned();
    bool IsAppearing() const { return appearing; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void GatherFigure();
    void ShowMaterial(const std::shared_ptr<engine::Material>& material);
    void RestoreMaterials();
    void SetOpacity(float opacity);
    engine::Tween Fade(float opacity, float seconds);

    const canopy::AnimalType* animalType = nullptr;
    engine::Handle<engine::SceneObject> mainRendererObject;
    engine::Handle<engine::SceneObject> animatorObject;
    // Every renderer of the figure with its own material, so all parts fade together.
    struct FigurePart {
        engine::Handle<engine::MeshRenderer> renderer;
        std::shared_ptr<engine::Material> material;
    };
    std::vector<FigurePart> figure;
    engine::ConnectionGroup clicks;
    engine::RoutineHandle appearance;
    bool appearing = false;
};

}  // namespace canopy
