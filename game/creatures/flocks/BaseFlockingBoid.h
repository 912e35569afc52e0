#pragma once
// The steering step shared by birds and fish: the kind's behaviour names a
// heading, a speed and a thrust, and the boid turns toward the heading at
// its own turn rate, eases its speed and moves. HandleCruising is the
// flocking rule (separation, alignment and cohesion over the siblings of
// the group's grid) a behaviour calls while cruising.

#include <span>

#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/FlockGrid.h"

namespace canopy {

class BaseFlockingBoidSettings;

class BaseFlockingBoid : public BaseBoid {
public:
    BaseFlockingBoid(const BaseFlockingBoidSettings& settings, FlockGridManager* manager, FlockGrid<BaseBoid>* grid,
                     std::span<BoidBoxCollider* const> bounds, engine::Random& random);

    // A zero or negative frame time skips the step.
    void Update(float deltaTime, FlockGridManager& manager) override;
    // Sets the heading (and its up) directly, as a group's placement does.
    void SetHeading(const engine::Vector3& heading);

    engine::Vector3 up{0.0f, 1.0f, 0.0f};
    float acceleration = 0.0f;
    // Signed, degrees per second.
    float angularVelocity = 0.0f;
    float steerSpeedMultiplier = 1.0f;
    float rndSpeedMultiplier = 1.0f;
    float rndSteerSpeed = 90.0f;

    const BaseFlockingBoidSettings& Settings() const { return settings; }
    FlockGrid<BaseBoid>* Grid() const { return grid; }
    FlockGridManager* Parent() const { return parent; }

protected:
    // The kind's behaviour; false when it placed the boid itself.
    virtual bool ApplyBehaviour(float deltaTime, engine::Vector3& targetForward, float& targetVelocity,
                                float& thrust) = 0;
    // Steers by the siblings: at most MaxSiblingSampling + 2 are sampled.
    void HandleCruising(engine::Vector3& targetForward, float& targetVelocity, float& thrust,
                        FlockGrid<BaseBoid>& siblings);

    const BaseFlockingBoidSettings& settings;
    FlockGridManager* parent;
    FlockGrid<BaseBoid>* grid;

private:
    void Steer(float deltaTime, const engine::Vector3& targetForward, float targetVelocity, float thrust);
    void Measure(float deltaTime, const engine::Vector3& oldForward);

    float prevVelocity = 0.0f;
};

}  // namespace canopy
