/*
 * Drives a NavAgent through a cycle of walking and resting. MoveToNextLocation draws a random
 * point, keeps it within the boxes and snaps it to the mesh; Head then sets off, after a turn if
 * one is wanted. LateUpdate notices the arrival, counts the rest and asks for the next point.
 * Configure has to come before Awake, since OnCreated copies the filter to the agent and starts
 * the first walk.
 */
#include "game/creatures/wandering/BaseRndNavmeshAgent.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/FlockMath.h"
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"

namespace canopy {
namespace {

const RndNavmeshBehaviourSettings& DefaultSettings() {
    static const RndNavmeshBehaviourSettings defaults;
    return defaults;
}

// Compared with a squared length, so an agent slower than 0.1 units per second counts as arrived.
constexpr float ARRIVED_SQUARED_SPEED = 0.01f;

}  // namespace

void BaseRndNavmeshAgent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "rotateBeforeMoving", rotateBeforeMoving);
    context.Read(fields, "rotationTime", rotationTime);
}

void BaseRndNavmeshAgent::Configure(const RndNavmeshBehaviourSettings* given, const engine::NavQueryFilter& givenFilter,
                                    const std::vector<BoidBoxCollider*>& boxes) {
    // The pointer is kept, not a copy, so the settings must outlive the agent. The boxes are held
    // by handle and may go earlier.
    settings = given;
    filter = givenFilter;
    bounds.assign(boxes.begin(), boxes.end());
}

engine::Random& BaseRndNavmeshAgent::Random() const { return GetRuntime().RandomStream("wanderers"); }

void BaseRndNavmeshAgent::Awake() {
    // Settings given by Configure win; otherwise the shared defaults step in, because OnCreated
    // reads them without a check.
    if (!settings) settings = &DefaultSettings();
    OnCreated();
}

void BaseRndNavmeshAgent::OnCreated() {
    agent = GetComponent<engine::NavAgent>();
    if (!agent) agent = GetSceneObject().AddComponent<engine::NavAgent>();
    agent->filter = filter;
    agent->radius = Random().Range(settings->RndObjectSizeMin, settings->RndObjectSizeMax);
    agent->speed = Random().Range(settings->RndSpeedMin, settings->RndSpeedMax);
    rotation = GetSceneObject().WorldRotation();
    // Comes last: the walk needs the agent, its filter and its speed in place.
    MoveToNextLocation();
}

float BaseRndNavmeshAgent::NormalizedVelocity() const {
    // Also keeps a speed of zero out of the division below. At a top speed of 2, a velocity of
    // length 1 gives 0.5.
    if (!agent || agent->speed <= 0.0f) return 0.0f;
    return std::clamp(glm::length(agent->Velocity()) / agent->speed, 0.0f, 1.0f);
}

engine::Vector3 BaseRndNavmeshAgent::ClampWithinBounds(const engine::Vector3& position) const {
    engine::Vector3 nearest = position;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& handle : bounds) {
        const BoidBoxCollider* box = handle.Get();
        if (!box) continue;
        engine::Vector3 clamped;
        // Clamp returns false when the point already lies in the box, which ends the search with
        // the point unchanged. Otherwise the smallest shift wins: with shifts of 3 and 1, the
        // second box's point is taken.
        if (!box->Clamp(position, clamped)) return position;
        const float distance = glm::distance(clamped, position);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = clamped;
        }
    }
    return nearest;
}

void BaseRndNavmeshAgent::MoveToNextLocation() {
    if (!agent || disconnected) return;
    engine::SceneObject& object = GetSceneObject();
    // Each try draws a new direction and distance, so one miss off the mesh does not end the walk.
    for (int attempt = 0; attempt < settings->MaxSampleAttempts; ++attempt) {
        engine::Vector3 direction = FlockMath::InsideUnitSphere(Random());
        direction.y = 0.0f;
        direction = FlockMath::Normalize(direction);
        // The limits are put in order first, so settings with minimum and maximum swapped still
        // give a proper range.
        const float distance = Random().Range(std::min(settings->MoveRangeMin, settings->MoveRangeMax),
                                              std::max(settings->MoveRangeMin, settings->MoveRangeMax));
        // Turned and scaled by the agent's own frame.
        const engine::Vector3 offset = engine::Vector3(object.LocalToWorld() * engine::Vector4(direction * distance, 0.0f));
        const engine::Vector3 wanted = ClampWithinBounds(object.WorldPosition() + offset);
        const auto sample = engine::NavMeshSurface::SamplePosition(GetRuntime(), wanted, settings->MaxSampleDistance, filter);
        if (!sample) continue;
        Head(sample->hit.position);
        // The length of the coming rest is drawn at departure, and its clock is reset here for
        // LateUpdate to run once the agent has arrived.
        rndIdleTime = Random().Range(settings->IdleDurationMin, settings->IdleDurationMax);
        idleTime = 0.0f;
        isIdle = false;
        return;
    }
    // Reached when no try found the mesh, or at once if MaxSampleAttempts is zero or less. The
    // flag is not cleared again, so later calls return at the top and LateUpdate stops as well.
    disconnected = true;
    agent->ResetPath();
}

void BaseRndNavmeshAgent::Head(const engine::Vector3& point) {
    if (!rotateBeforeMoving) {
        agent->SetDestination(point);
        return;
    }
    // While this is set, LateUpdate does not take the standing agent for one that has arrived.
    isRotating = true;
    agent->updateRotation = false;
    engine::SceneObject& object = GetSceneObject();
    const auto facing = FlockMath::LookRotation(point - object.WorldPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
    // The callback runs after the turn, when the agent may be gone, so it holds a handle and
    // checks it instead of capturing this.
    engine::Handle<BaseRndNavmeshAgent> self(this);
    GetRuntime().Tweens().Rotate(&object, facing.value_or(object.WorldRotation()), rotationTime).OnComplete([self, point] {
        BaseRndNavmeshAgent* agent = self.Get();
        if (!agent || !agent->agent) return;
        agent->agent->updateRotation = true;
        agent->isRotating = false;
        agent->agent->SetDestination(point);
    });
}

void BaseRndNavmeshAgent::LateUpdate() {
    if (disconnected || !agent) return;
    const float deltaTime = GetRuntime().Time().DeltaTime();
    if (isIdle) {
        idleTime += std::max(deltaTime, 0.0f);
        // Strictly greater: with a rest of 2 s and frames of 0.5 s, the fourth frame reaches 2.0
        // and still waits, and the fifth moves on.
        if (idleTime > rndIdleTime) MoveToNextLocation();
    } else if (!isRotating && (agent->isStopped || !agent->HasPath() ||
                               glm::dot(agent->Velocity(), agent->Velocity()) < ARRIVED_SQUARED_SPEED)) {
        isIdle = true;
        OnDestinationReached();
    }
    AlignToGround();
}

void BaseRndNavmeshAgent::AlignToGround() {
    engine::SceneObject& object = GetSceneObject();
    const engine::Quaternion current = object.WorldRotation();
    const engine::Vector3 up = current * engine::Vector3(0.0f, 1.0f, 0.0f);
    // The ray starts above the agent along its own up axis and runs back down that axis, so it
    // also finds the surface under an agent standing on a slope or a wall.
    const engine::Ray ray{object.WorldPosition() + up * settings->RaycastStartOffset, -up};
    const auto hit = GetRuntime().Physics().Raycast(ray, settings->RaycastDistance, settings->RaycastMask);
    // Projecting the forward axis onto the ground plane keeps the heading while the up axis takes
    // the ground's normal.
    const auto aligned = hit ? FlockMath::LookRotation(FlockMath::ProjectOnPlane(current * engine::Vector3(0.0f, 0.0f, 1.0f), hit->normal),
                                                       hit->normal)
                             : std::nullopt;
    // Without a hit or a usable direction the object's own rotation is kept. The result is read
    // through Rotation() and is not written to the object here.
    rotation = aligned.value_or(current);
}

void BaseRndNavmeshAgent::OnDestroy() {
    // A turn under way must not call back into a freed agent.
    GetRuntime().Tweens().KillTweensOf(GetSceneObject());
}

}  // namespace canopy
