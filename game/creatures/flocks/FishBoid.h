#pragma once
// One fish of a school: it schools with the others inside the group's
// boxes, swims back when it leaves them and darts away from a tap, fast at
// first and turning hard, slowing to cruising speed as the scare ends.

#include <span>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseFlockingBoid.h"
#include "game/creatures/flocks/FishBoidSettings.h"
#include "game/creatures/flocks/IFlockGizmo.h"

namespace canopy {

class FishBoid : public BaseFlockingBoid, public IFlockGizmo {
public:
    using StateType = FishBoidSettings::StateType;

    FishBoid(const FishBoidSettings& settings, FlockGridManager* manager, FlockGrid<BaseBoid>* grid,
             std::span<BoidBoxCollider* const> bounds, engine::Random& random);

    const FishBoidSettings& Settings() const { return fishSettings; }

    StateType CurrentState() const { return currentState->Type; }
    void SetState(StateType type);
    // Flees horizontally away from the point; restarts a running scare.
    void Scare(const engine::Vector3& touchPoint);

    float StateTime() const { return currentStateTime; }
    float StateDuration() const { return currentStateDuration; }
    const engine::Vector3& FleeDirection() const { return stateScaredFleeDir; }

    engine::Vector4 GizmoColor() const override { return gizmoColor; }
    void DrawGizmos() const override {}

protected:
    bool ApplyBehaviour(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) override;

private:
    void StepScared(engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    void HandleNextState(float dt);

    const FishBoidSettings& fishSettings;
    engine::Random& random;
    const FishBoidSettings::State* currentState = nullptr;
    float currentStateTime = 0.0f;
    float currentStateDuration = 0.0f;
    engine::Vector3 stateBoundsCenter{0.0f};
    engine::Vector3 stateScaredFleeDir{0.0f};
    engine::Vector4 gizmoColor{1.0f};
};

}  // namespace canopy
