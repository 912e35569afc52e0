#pragma once
// Treats its object as a transient: a played spawn shows it for
// activeDuration seconds of real time; every other operation hides it.
//
// Authored field: "activeDuration" (seconds).

#include "engine/routine/Routine.h"
#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

class SpawnActivationComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { Hide(); }
    void PlaySpawnAnimation() override;
    void CompleteSpawnAnimation(bool) override { Hide(); }
    void PlayDespawnAnimation() override { Hide(); }
    void CompleteDespawnAnimation() override { Hide(); }

    float activeDuration = 0.0f;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void Hide();
    engine::RoutineHandle routine;
};

}  // namespace canopy
