#pragma once
// An animal that wanders on the navigation mesh: it picks a reachable point
// near itself inside its group's boxes, walks there, rests a while and tilts
// to the ground under it. Sits next to an engine NavAgent. An agent that
// finds no point in its settings' tries is disconnected for good.
//
// Authored fields: "rotateBeforeMoving" (false), "rotationTime" (0.3 s).

#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavQueryFilter.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class NavAgent;
class Random;
}  // namespace engine

namespace canopy {

class BoidBoxCollider;
class RndNavmeshBehaviourSettings;

class BaseRndNavmeshAgent : public engine::Component {
public:
    bool rotateBeforeMoving = false;
    float rotationTime = 0.3f;

    // What the group hands each copy before it is switched on.
    void Configure(const RndNavmeshBehaviourSettings* settings, const engine::NavQueryFilter& filter,
                   const std::vector<BoidBoxCollider*>& bounds);

    void MoveToNextLocation();
    // The point itself inside any box, else the nearest of its clamped
    // positions; unchanged without boxes.
    engine::Vector3 ClampWithinBounds(const engine::Vector3& position) const;

    engine::NavAgent* Agent() const { return agent; }
    // Aligned to the ground under the agent.
    const engine::Quaternion& Rotation() const { return rotation; }
    bool IsDisconnected() const { return disconnected; }
    bool IsIdle() const { return isIdle; }
    bool IsRotating() const { return isRotating; }
    // Speed over the agent's top speed, in [0, 1].
    float NormalizedVelocity() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    // The creation hook: the agent's size and speed, then the first walk.
    virtual void OnCreated();
    virtual void OnDestinationReached() {}

    const RndNavmeshBehaviourSettings* Settings() const { return settings; }
    engine::Random& Random() const;

private:
    void Head(const engine::Vector3& point);
    void AlignToGround();

    const RndNavmeshBehaviourSettings* settings = nullptr;
    engine::NavQueryFilter filter;
    std::vector<engine::Handle<BoidBoxCollider>> bounds;
    engine::NavAgent* agent = nullptr;
    engine::Quaternion rotation = engine::IdentityRotation();
    bool disconnected = false;
    bool isIdle = false;
    bool isRotating = false;
    float idleTime = 0.0f;
    float rndIdleTime = 0.0f;
};

}  // namespace canopy
