/*
 * Runs a butterfly as a timed state machine. Each Update first steers and moves for the current
 * state, then lets the clock pick the next one: flying leads to more flying or to a landing, a
 * landing to sitting, sitting to take-off and back to flying. An approach stops the clock through
 * stateBlocking and ends by arrival or time-out instead. A perch is claimed when the approach
 * starts and must be released on every way out, or it stays occupied for the others.
 */
#include "game/creatures/flocks/ButterflyBoid.h"

#include "game/core/MathHelper.h"
#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/BoidRandom.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

namespace {

constexpr engine::Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};

// Keeps the fallback when the direction yields no rotation, so a zero target leaves the
// butterfly's heading as it was.
engine::Quaternion Heading(const engine::Vector3& forward, const engine::Quaternion& fallback) {
    return FlockMath::LookRotation(forward, MathHelper::DoubleCross(forward, WORLD_UP)).value_or(fallback);
}

}  // namespace

// Speed and turn rate are drawn once and kept for life, which sets the butterflies of a group
// apart.
ButterflyBoid::ButterflyBoid(const ButterflyBoidSettings& settings, FlockGridManager* manager,
                             std::span<BoidBoxCollider* const> bounds, engine::Random& random)
    : BaseBoid(bounds), settings(settings), random(random) {
    rndMaxSpeed = random.Range(settings.RndVelocityMin, settings.RndVelocityMax);
    rndRotationSpeed = random.Range(settings.RndRotationSpeedMin, settings.RndRotationSpeedMax);
    SetState(State::Flying, manager);
}

void ButterflyBoid::SetRndStateDuration(float duration) {
    // The spread is a fraction of the duration: 2 s with 0.333 gives 1.334 to 2.666 s.
    const float spread = settings.RndStatePlusMinDurations;
    currentStateDuration = random.Range((1.0f - spread) * duration, (1.0f + spread) * duration);
}

// Leaves currentStateTime alone: HandleNextState zeroes it before each change it makes, and it
// stands still during an approach.
void ButterflyBoid::SetState(State state, FlockGridManager* manager) {
    currentState = state;
    switch (state) {
    case State::Flying: {
        engine::Vector3 dir = BoidRandom::OnUnitSphere(random);
        // Flattens the climb without normalizing again: with 0.5, (0.6, 0.8, 0) becomes (0.6, 0.4,
        // 0), a slope of 34 degrees instead of 53.
        dir.y *= settings.RndDirAxisY;
        stateFlyingDir = dir;
        return SetRndStateDuration(settings.StateDurationFlying);
    }
    case State::Landed: return SetRndStateDuration(settings.StateDurationLanded);
    case State::TakeOff: {
        Release();
        SetRndStateDuration(settings.StateDurationTakeOff);
        stateTakeOffDir = BoidRandom::TakeOffDirection(random, settings.TakeOffAngleMin, settings.TakeOffAngleMax);
        return;
    }
    case State::Landing: return StartLanding(manager);
    }
}

// Claims a free perch inside the boxes, or goes back to Flying when there is no manager or no
// match. That fallback cannot loop, as entering Flying never starts a landing.
void ButterflyBoid::StartLanding(FlockGridManager* manager) {
    if (manager)
        stateLandPoint = manager->LandingPoints().GetRandomItem(
            *this, settings.LandingSpotMaxDistance, random,
            [this](const BoidLandingPoint& point) {
                return !point.Occupied && CheckBoundsCollision(point.Position(), 0.0f);
            },
            [this](const BoidLandingPoint& point) { return RateLandingPoint(point); });
    if (!stateLandPoint) return SetState(State::Flying, manager);
    stateLandPoint->Claim();
    // The time-out counts from the claim, so each approach gets its full time.
    landingTime = 0.0f;
}

float ButterflyBoid::RateLandingPoint(const BoidLandingPoint& point) const {
    return static_cast<float>(point.UsedCount);
}

// May be called repeatedly: the pointer is cleared, so a perch is given back once per claim.
void ButterflyBoid::Release() {
    stateBlocking = false;
    if (!stateLandPoint) return;
    stateLandPoint->Release();
    stateLandPoint = nullptr;
}

void ButterflyBoid::Update(float deltaTime, FlockGridManager& manager) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(deltaTime > 0.0f)) return;
    // Must run before HandleNextState, because StepLanding sets stateBlocking here and thereby
    // keeps the clock from ending the approach.
    HandleCurrentState(deltaTime, manager);
    HandleNextState(deltaTime, manager);
}

void ButterflyBoid::HandleCurrentState(float dt, FlockGridManager& manager) {
    // These defaults hold heading and speed, for a step in which the state changes or has no perch
    // to follow.
    engine::Vector3 targetForward = forward;
    float targetVelocity = velocity;
    float thrust = acceleration;
    switch (currentState) {
    case State::Flying:
        // Outside the boxes the random direction is ignored and the butterfly heads for the centre
        // of the closest one.
        targetForward = CheckBoundsCollision(position, settings.ObjectRadius)
                            ? stateFlyingDir
                            : FlockMath::Normalize(GetClosestBoundsCenter(position) - position);
        targetVelocity = rndMaxSpeed;
        thrust = settings.Acceleration;
        break;
    case State::Landing: StepLanding(dt, targetForward, targetVelocity, thrust, manager); break;
    case State::Landed:
        if (!stateLandPoint) break;
        // Taken anew each step, so a sitting butterfly turns with its perch; the zeroed speeds
        // keep it from moving.
        forward = stateLandPoint->Forward();
        targetForward = forward;
        targetVelocity = velocity = thrust = 0.0f;
        break;
    case State::TakeOff:
        targetForward = stateTakeOffDir;
        targetVelocity = rndMaxSpeed;
        thrust = settings.Acceleration;
        break;
    }
    TurnAndMove(dt, targetForward, targetVelocity, thrust);
}

void ButterflyBoid::StepLanding(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust,
                                FlockGridManager& manager) {
    landingTime += dt;
    if (!stateLandPoint || landingTime > settings.LandTimeout) {
        // Its perch was taken from it (the group went off mid-approach) or is out of reach: fly on.
        Release();
        return SetState(State::Flying, &manager);
    }
    const engine::Vector3 offset = stateLandPoint->Position() - position;
    const float distance = glm::length(offset);
    // Tested before the division below, which a distance of zero would break.
    if (distance < settings.LandDistanceBias) {
        stateBlocking = false;
        return SetState(State::Landed, &manager);
    }
    stateBlocking = true;
    targetForward = offset / distance;
    targetVelocity = rndMaxSpeed;
    thrust = settings.Acceleration;
}

void ButterflyBoid::TurnAndMove(float dt, const engine::Vector3& targetForward, float targetVelocity, float thrust) {
    const engine::Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion current = Heading(forward, identity);
    // The turn is capped per step: a rate of 180 over 0.02 s allows 3.6 degrees. Moving comes
    // after it and so follows the new heading.
    current = FlockMath::RotateTowards(current, Heading(targetForward, current), rndRotationSpeed * dt);
    forward = current * engine::Vector3(0.0f, 0.0f, 1.0f);
    up = current * engine::Vector3(0.0f, 1.0f, 0.0f);
    velocity = FlockMath::MoveTowards(velocity, targetVelocity, thrust * dt);
    position += forward * (velocity * dt);
}

void ButterflyBoid::HandleNextState(float dt, FlockGridManager& manager) {
    if (stateBlocking) return;
    currentStateTime += dt;
    if (currentStateTime <= currentStateDuration) return;
    currentStateTime = 0.0f;
    // Freed before the next state is entered, so that a new claim cannot overwrite a perch still
    // held.
    if (stateLandPoint) {
        stateLandPoint->Release();
        stateLandPoint = nullptr;
    }
    switch (currentState) {
    case State::TakeOff: return SetState(State::Flying, &manager);
    case State::Landed: return SetState(State::TakeOff, &manager);
    case State::Flying:
        // A failed draw enters Flying again, which picks a new direction and duration.
        return SetState(random.Value() <= settings.ProbablityTryLand ? State::Landing : State::Flying, &manager);
    // An approach is ended by StepLanding, not by the clock.
    case State::Landing: return;
    }
}

}  // namespace canopy
