#pragma once
// Shows or hides a target object after a delay of real time (at once for a
// delay of 0 or less); the complete operations act at once.
//
// Authored fields: "target" (path; none: this object), "showDelay",
// "hideDelay" (seconds).

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/views/SpawnAnimationComponent.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class SpawnVisibilityAnimationComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { SetShown(false, 0.0f); }
    void PlaySpawnAnimation() override { SetShown(true, showDelay); }
    void CompleteSpawnAnimation(bool) override { SetShown(true, 0.0f); }
    void PlayDespawnAnimation() override { SetShown(false, hideDelay); }
    void CompleteDespawnAnimation() override { SetShown(false, 0.0f); }

    float showDelay = 0.0f;
    float hideDelay = 0.0f;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void SetShown(bool shown, float delay);

    engine::Handle<engine::SceneObject> target;
    engine::RoutineHandle delayRoutine;
};

}  // namespace canopy
