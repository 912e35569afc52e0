#pragma once
// One bird of a flock: it cruises with the flock inside the group's boxes,
// turns back at their walls, circles, lands on a free perch, sits or hops
// there and takes off again. Which state follows which is the settings'
// state table.
//
// A bird that lands keeps its perch while it sits or hops there and gives it
// up when it takes off, so no two birds ever sit on one perch. It arrives
// once it is within the stop bias of the perch (in 3D), and gives the perch
// up when the approach takes longer than the settings allow.

#include <span>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseFlockingBoid.h"
#include "game/creatures/flocks/BirdBoidSettings.h"
#include "game/creatures/flocks/IFlockGizmo.h"

namespace canopy {

class BoidLandingPoint;

class BirdBoid : public BaseFlockingBoid, public IFlockGizmo {
public:
    using StateType = BirdBoidSettings::StateType;

    BirdBoid(const BirdBoidSettings& settings, FlockGridManager* manager, FlockGrid<BaseBoid>* grid,
             std::span<BoidBoxCollider* const> bounds, engine::Random& random);

    const BirdBoidSettings& Settings() const { return birdSettings; }

    StateType CurrentState() const { return currentState->Type; }
    void SetState(StateType type) { EnterState(type, 0); }
    void SetNextRndState() { DrawNextState(0); }
    // Gives up the claimed perch.
    void Release();
    // Idle or hopping birds take off; others go on.
    void ForceTakeOff();
    void HandleDisabled() { Release(); }

    const BoidLandingPoint* LandPoint() const { return stateLandPoint; }
    bool IsPerched() const { return perched; }
    bool StateBlocking() const { return stateBlocking; }
    float StateTime() const { return currentStateTime; }
    float StateDuration() const { return currentStateDuration; }

    engine::Vector4 GizmoColor() const override { return gizmoColor; }
    void DrawGizmos() const override {}

protected:
    bool ApplyBehaviour(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) override;

private:
    // retries: how many landings found no perch on the way here.
    void EnterState(StateType type, int retries);
    void DrawNextState(int retries);
    void StartHop(int retries);
    void StartLanding(int retries);
    void StartCircle();
    bool KeepsPerch(StateType type) const;

    bool StepState(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    bool StepLand(engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    bool StepHop(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    bool StepCruising(engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    void HandleCirclePoint(engine::Vector3& targetForward, float& targetVelocity, float& thrust) const;
    // True once the bird is within the stop bias of the point.
    bool HandleMoveToLandingPoint(const engine::Vector3& point, engine::Vector3& targetForward,
                                  float& targetVelocity, float& thrust) const;
    void Perch(engine::Vector3& targetForward, float& targetVelocity, float& thrust);
    void HandleNextState(float dt);

    const BirdBoidSettings& birdSettings;
    engine::Random& random;
    const BirdBoidSettings::State* currentState = nullptr;
    float currentStateDuration = 0.0f;
    float currentStateTime = 0.0f;
    engine::Vector3 stateBoundsCenter{0.0f};
    bool stateBlocking = false;
    engine::Vector2 stateCirclePoint{0.0f};
    BoidLandingPoint* stateLandPoint = nullptr;
    bool perched = false;
    bool stateHopIsAtGroundLevel = false;
    engine::Vector3 stateHopSource{0.0f};
    engine::Vector3 stateHopTarget{0.0f};
    float stateHopProgress = 0.0f;
    engine::Vector3 takeOffDir{0.0f, 0.0f, 1.0f};
    engine::Vector3 gizmoForward{0.0f, 0.0f, 1.0f};
    engine::Vector4 gizmoColor{1.0f};
};

}  // namespace canopy
