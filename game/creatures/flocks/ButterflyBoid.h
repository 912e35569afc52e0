#pragma once
// One butterfly: it flutters in random directions inside its group's boxes,
// now and then settles on a free perch inside them (the least used first),
// sits with folded wings and takes off again. Butterflies do not flock. An
// approach that outlasts the settings' time-out, or whose perch was taken
// away, gives up and flies on.

#include <span>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/ButterflyBoidSettings.h"

namespace canopy {

class BoidLandingPoint;

class ButterflyBoid : public BaseBoid {
public:
    enum class State { Flying = 0, Landing = 1, Landed = 2, TakeOff = 3 };

    ButterflyBoid(const ButterflyBoidSettings& settings, FlockGridManager* manager,
                  std::span<BoidBoxCollider* const> bounds, engine::Random& random);

    engine::Vector3 up{0.0f, 1.0f, 0.0f};

    State CurrentState() const { return currentState; }
    // manager may be null (no perches then).
    void SetState(State state, FlockGridManager* manager);
    void Release();
    float RateLandingPoint(const BoidLandingPoint& point) const;
    void SetRndStateDuration(float duration);
    void HandleDisabled() { Release(); }
    void Update(float deltaTime, FlockGridManager& manager) override;

    const BoidLandingPoint* LandPoint() const { return stateLandPoint; }
    float StateDuration() const { return currentStateDuration; }
    float MaxSpeed() const { return rndMaxSpeed; }
    const engine::Vector3& FlyingDirection() const { return stateFlyingDir; }

private:
    void StartLanding(FlockGridManager* manager);
    void HandleCurrentState(float dt, FlockGridManager& manager);
    void StepLanding(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust,
                     FlockGridManager& manager);
    void TurnAndMove(float dt, const engine::Vector3& targetForward, float targetVelocity, float thrust);
    void HandleNextState(float dt, FlockGridManager& manager);

    const ButterflyBoidSettings& settings;
    engine::Random& random;
    State currentState = State::Flying;
    float rndMaxSpeed = 0.0f;
    float rndRotationSpeed = 0.0f;
    float acceleration = 0.0f;
    float currentStateTime = 0.0f;
    float currentStateDuration = 0.0f;
    bool stateBlocking = false;
    float landingTime = 0.0f;
    engine::Vector3 stateFlyingDir{0.0f, 0.0f, 1.0f};
    engine::Vector3 stateTakeOffDir{0.0f, 0.0f, 1.0f};
    BoidLandingPoint* stateLandPoint = nullptr;
};

}  // namespace canopy
