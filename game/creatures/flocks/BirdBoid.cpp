/*
 * Runs one bird as a timed state machine. Each ApplyBehaviour call first lets the current state
 * steer or place the bird, then advances the state's clock and, when its time is up, draws a
 * follower from the settings' table. Every change of state passes through EnterState, which also
 * decides whether a claimed perch is kept or freed. Landing holds the clock's transition back
 * through stateBlocking until the bird arrives or times out.
 */
#include "game/creatures/flocks/BirdBoid.h"

#include <algorithm>
#include <cmath>

#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/BoidRandom.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

// Entering a state here is required, since CurrentState dereferences currentState. That pointer
// leads into the settings' state list, so the list must not change while birds use it.
BirdBoid::BirdBoid(const BirdBoidSettings& settings, FlockGridManager* manager, FlockGrid<BaseBoid>* grid,
                   std::span<BoidBoxCollider* const> bounds, engine::Random& random)
    : BaseFlockingBoid(settings, manager, grid, bounds, random), birdSettings(settings), random(random) {
    SetState(StateType::Cruising);
}

// Can be called repeatedly. Clearing the pointer matters: a second call could otherwise free a
// perch that another bird has claimed since.
void BirdBoid::Release() {
    stateBlocking = false;
    perched = false;
    if (!stateLandPoint) return;
    stateLandPoint->Release();
    stateLandPoint = nullptr;
}

void BirdBoid::ForceTakeOff() {
    if (CurrentState() == StateType::IdleOnGround || CurrentState() == StateType::GroundHop)
        SetState(StateType::TakeOff);
}

bool BirdBoid::KeepsPerch(StateType type) const {
    return perched && (type == StateType::IdleOnGround || type == StateType::GroundHop);
}

// Sets up the clock before the state's own start code, because that code may enter another state
// at once; the nested call then overwrites these values and nothing here runs after it.
void BirdBoid::EnterState(StateType type, int retries) {
    currentState = &birdSettings.GetStateByType(type);
    currentStateTime = 0.0f;
    currentStateDuration = currentState->DrawDuration(random);
    gizmoColor = currentState->GizmoColor;
    // The old perch is freed before StartLanding looks for a new one. Only a perched bird that
    // goes on to sit or hop keeps its claim.
    if (KeepsPerch(type))
        stateBlocking = false;
    else
        Release();
    switch (type) {
    case StateType::GroundHop: return StartHop(retries);
    case StateType::TakeOff:
        takeOffDir = BoidRandom::TakeOffDirection(random, birdSettings.TakeOffAngleMin, birdSettings.TakeOffAngleMax);
        return;
    case StateType::Land: return StartLanding(retries);
    case StateType::CirclePoint: return StartCircle();
    default: return;
    }
}

// Picks evenly among the listed followers, so a state listed twice is twice as likely. An empty
// list leads to cruising.
void BirdBoid::DrawNextState(int retries) {
    const auto& next = currentState->NextTypes;
    if (next.empty()) return EnterState(StateType::Cruising, retries);
    const StateType drawn = next[random.Range(0, static_cast<int>(next.size()))];
    // After a landing that found no perch, sitting or hopping would be in mid-air: draw again.
    if (retries > 0 && !perched && (drawn == StateType::IdleOnGround || drawn == StateType::GroundHop))
        return StartLanding(retries);
    EnterState(drawn, retries);
}

// Hopping needs a perch marked as ground level; elsewhere the bird takes off instead, which frees
// the perch.
void BirdBoid::StartHop(int retries) {
    if (!stateHopIsAtGroundLevel) return EnterState(StateType::TakeOff, retries);
    stateHopSource = position;
    const engine::Vector3 r =
        BoidRandom::OnUnitSphere(random) * random.Range(birdSettings.GroundHopRadiusMin, birdSettings.GroundHopRadiusMax);
    // Dropping the vertical part keeps the target level with the source, so a hop can be shorter
    // than the drawn radius: (1.2, 1.6, 0) gives 1.2.
    stateHopTarget = stateHopSource + engine::Vector3(r.x, 0.0f, r.z);
    stateHopProgress = 0.0f;
}

// The retry count travels through DrawNextState and EnterState back to here, which bounds the
// recursion. With MaxLandRetries 3, at most four searches (retries 0 to 3) happen before the bird
// cruises.
void BirdBoid::StartLanding(int retries) {
    if (parent)
        stateLandPoint = parent->LandingPoints().GetRandomItem(
            *this, birdSettings.LandingSpotMaxDistance, random, [](const BoidLandingPoint& p) { return !p.Occupied; });
    if (!stateLandPoint) {
        // No perch within reach: draw again a few times, then cruise on.
        if (retries < birdSettings.MaxLandRetries) return DrawNextState(retries + 1);
        return EnterState(StateType::Cruising, retries + 1);
    }
    stateLandPoint->Claim();
    stateHopIsAtGroundLevel = stateLandPoint->IsAtGroundLevel;
}

// Puts the centre to the left or right of the bird with equal chance. The 2D point stores world x
// and z, so its y is a z coordinate.
void BirdBoid::StartCircle() {
    const float radius = random.Range(birdSettings.CircleRadiusRndMin, birdSettings.CircleRadiusRndMax);
    engine::Vector3 v = glm::cross(forward, up) * radius;
    if (random.Value() <= 0.5f) v = -v;
    stateCirclePoint = {position.x + v.x, position.z + v.z};
}

bool BirdBoid::ApplyBehaviour(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    // Written this way the test also rejects NaN. A zero step changes neither the bird nor its
    // clock.
    if (!(dt > 0.0f)) return false;
    const bool result = StepState(dt, targetForward, targetVelocity, thrust);
    HandleNextState(dt);
    gizmoForward = targetForward;
    return result;
}

void BirdBoid::HandleNextState(float dt) {
    // The clock runs on while blocked, because StepLand measures its timeout with it.
    currentStateTime += dt;
    if (!stateBlocking && currentStateTime >= currentStateDuration) SetNextRndState();
}

bool BirdBoid::StepState(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    switch (CurrentState()) {
    case StateType::IdleOnGround:
        velocity = 0.0f;
        targetVelocity = 0.0f;
        thrust = 0.0f;
        return false;
    case StateType::TakeOff:
        targetForward = takeOffDir;
        targetVelocity = birdSettings.MaxVelocity;
        thrust = birdSettings.SprintAcceleration;
        return true;
    case StateType::Land: return StepLand(targetForward, targetVelocity, thrust);
    case StateType::GroundHop: return StepHop(dt, targetForward, targetVelocity, thrust);
    case StateType::Cruising: return StepCruising(targetForward, targetVelocity, thrust);
    case StateType::CirclePoint: HandleCirclePoint(targetForward, targetVelocity, thrust); return true;
    case StateType::AvoidWall:
        targetForward = FlockMath::Normalize(stateBoundsCenter - position);
        targetVelocity = birdSettings.MaxVelocity;
        thrust = birdSettings.SprintAcceleration;
        return true;
    }
    return false;
}

bool BirdBoid::StepLand(engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    // Reached when Release was called during an approach: the perch is gone, so the bird moves on.
    if (!stateLandPoint) {
        SetNextRndState();
        return false;
    }
    if (currentStateTime >= birdSettings.LandTimeout) {
        // The perch could not be reached (a tight turn around it): give it up.
        SetState(StateType::Cruising);
        return true;
    }
    if (!HandleMoveToLandingPoint(stateLandPoint->Position(), targetForward, targetVelocity, thrust)) {
        // Set before HandleNextState runs in the same step, so a short state duration cannot cut
        // off the approach.
        stateBlocking = true;
        return true;
    }
    Perch(targetForward, targetVelocity, thrust);
    return false;
}

// Stops the bird and takes over the perch's pose. The perched flag must be set before the next
// state is drawn, otherwise KeepsPerch would fail and sitting or hopping would free the perch.
void BirdBoid::Perch(engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    thrust = 0.0f;
    velocity = 0.0f;
    targetVelocity = 0.0f;
    forward = stateLandPoint->Forward();
    targetForward = forward;
    up = stateLandPoint->Up();
    stateBlocking = false;
    perched = true;
    SetNextRndState();
}

// Chooses between speeding up and braking from the distance still ahead, and leaves the actual
// movement to the caller.
bool BirdBoid::HandleMoveToLandingPoint(const engine::Vector3& point, engine::Vector3& targetForward,
                                        float& targetVelocity, float& thrust) const {
    const engine::Vector3 offset = point - position;
    targetForward = FlockMath::Normalize(offset);
    const float bias = birdSettings.StopDistanceBias;
    if (glm::dot(offset, offset) <= bias * bias) return true;
    const float ahead = glm::dot(offset, forward);
    if (ahead > bias) {
        // The deceleration that stops the bird over the distance ahead, v² / 2d. At speed 1.5 and
        // 1 ahead it is 1.125, above the default minimum of 0.5, so the bird brakes; at 3 ahead it
        // is 0.375 and the bird heads on at LandVelocity.
        const float need = velocity * velocity / (2.0f * ahead);
        if (need > birdSettings.MinBrakeForce) {
            thrust = std::max(thrust, std::clamp(need, birdSettings.MinBrakeForce, birdSettings.MaxBrakeForce));
            targetVelocity = 0.0f;
        } else {
            thrust = birdSettings.SprintAcceleration;
            targetVelocity = birdSettings.LandVelocity;
        }
        return false;
    }
    // Beside or behind the bird: turn back at the landing speed.
    thrust = birdSettings.MaxBrakeForce;
    targetVelocity = std::min(birdSettings.LandVelocity, birdSettings.MaxVelocity);
    return false;
}

// Moves the bird directly along a line with bounces added, leaving speed and thrust at zero. A
// zero-length hop is skipped, which also avoids dividing by zero below.
bool BirdBoid::StepHop(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    targetVelocity = 0.0f;
    thrust = 0.0f;
    const engine::Vector3 offset = stateHopTarget - stateHopSource;
    const float length = glm::length(offset);
    if (length <= 0.0f) {
        SetNextRndState();
        return false;
    }
    // Rounding up to a whole number brings the height back to zero at progress 1. A length of 1.2
    // with hop distance 0.5 gives 3, and the absolute sine makes two bounces of each, six in all.
    const float arcs = std::ceil(length / birdSettings.GroundHopHopDistance);
    const float height =
        std::abs(std::sin(2.0f * glm::pi<float>() * arcs * stateHopProgress)) * birdSettings.GroundHopHopHeight;
    position = FlockMath::Lerp(stateHopSource, stateHopTarget, stateHopProgress) + engine::Vector3(0.0f, height, 0.0f);
    forward = offset / length;
    targetForward = forward;
    // Dividing by the length makes the ground speed constant: 1.2 at speed 0.5 takes 2.4 s. At 1
    // the bird waits at the target until the state's time is up.
    stateHopProgress = std::min(1.0f, stateHopProgress + birdSettings.GroundHopMoveSpeed / length * dt);
    return false;
}

bool BirdBoid::StepCruising(engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    if (CheckBoundsCollision(position, birdSettings.ObjectRadius)) {
        if (grid) HandleCruising(targetForward, targetVelocity, thrust, *grid);
        return true;
    }
    // The centre is stored for AvoidWall, which steers towards it from the next step until its
    // duration ends.
    stateBoundsCenter = GetClosestBoundsCenter(position);
    SetState(StateType::AvoidWall);
    return true;
}

// Steers at right angles to the line from the centre, level and always in the same turning sense:
// 4 along +x from the centre gives (0, 0, -4).
void BirdBoid::HandleCirclePoint(engine::Vector3& targetForward, float& targetVelocity, float& thrust) const {
    const float dx = position.x - stateCirclePoint.x;
    const float dz = position.z - stateCirclePoint.y;
    targetForward = {dz, 0.0f, -dx};
    targetVelocity = birdSettings.BaseVelocity;
    thrust = birdSettings.BaseAcceleration;
}

}  // namespace canopy
