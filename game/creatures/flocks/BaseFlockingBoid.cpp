/*
 * Steps one flocking boid per frame. Update offers the current heading and speed to the kind's
 * ApplyBehaviour, Steer turns and moves the boid toward the answer, and Measure derives turn rate
 * and acceleration from the change. HandleCruising fills in the same targets from nearby siblings.
 */
#include "game/creatures/flocks/BaseFlockingBoid.h"

#include <algorithm>

#include "game/core/MathHelper.h"
#include "game/creatures/flocks/BaseFlockingBoidSettings.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

using engine::Quaternion;
using engine::Vector3;

namespace {

const Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};

// Empty when the heading gives no usable rotation, so callers must check the result.
std::optional<Quaternion> HeadingRotation(const Vector3& forward) {
    return FlockMath::LookRotation(forward, MathHelper::DoubleCross(forward, WORLD_UP));
}

}  // namespace

BaseFlockingBoid::BaseFlockingBoid(const BaseFlockingBoidSettings& settings, FlockGridManager* manager,
                                   FlockGrid<BaseBoid>* grid, std::span<BoidBoxCollider* const> bounds,
                                   engine::Random& random)
    : BaseBoid(bounds), settings(settings), parent(manager), grid(grid) {
    // Drawn once per boid, so members of a group keep their own pace and turn rate.
    rndSpeedMultiplier = random.Range(settings.MultiplierRndMin, settings.MultiplierRndMax);
    rndSteerSpeed = random.Range(settings.SteerSpeedRndMin, settings.SteerSpeedRndMax);
}

void BaseFlockingBoid::SetHeading(const Vector3& heading) {
    const auto rotation = HeadingRotation(heading);
    // A heading without a rotation leaves both forward and up as they were, so the two always
    // change as a pair.
    if (!rotation) return;
    forward = *rotation * Vector3(0.0f, 0.0f, 1.0f);
    up = *rotation * Vector3(0.0f, 1.0f, 0.0f);
}

void BaseFlockingBoid::Update(float deltaTime, FlockGridManager& /*manager*/) {
    // Written as a negation so that NaN is skipped too; Measure divides by this time.
    if (!(deltaTime > 0.0f)) return;
    Vector3 targetForward = forward;
    float targetVelocity = velocity;
    float thrust = 0.0f;
    const Vector3 oldForward = forward;
    if (ApplyBehaviour(deltaTime, targetForward, targetVelocity, thrust))
        Steer(deltaTime, targetForward, targetVelocity, thrust);
    // Also runs when the behaviour placed the boid itself, so the measured values cover that
    // movement as well.
    Measure(deltaTime, oldForward);
}

void BaseFlockingBoid::Steer(float deltaTime, const Vector3& targetForward, float targetVelocity, float thrust) {
    // A heading straight up or down (or none) has no yaw to turn by: keep the one we have.
    std::optional<Quaternion> current = HeadingRotation(forward);
    if (!current) current = FlockMath::LookRotation(forward, up);
    if (current) {
        const std::optional<Quaternion> target = HeadingRotation(targetForward);
        // Limits the turn by time: a rate of 90 over 0.02 seconds with multiplier 1 allows 1.8 in
        // this frame. Without a usable target the boid keeps its current rotation.
        const Quaternion turned =
            target ? FlockMath::RotateTowards(*current, *target, rndSteerSpeed * deltaTime * steerSpeedMultiplier)
                   : *current;
        forward = turned * Vector3(0.0f, 0.0f, 1.0f);
        up = turned * Vector3(0.0f, 1.0f, 0.0f);
    }
    velocity = FlockMath::MoveTowards(velocity, targetVelocity, thrust * deltaTime);
    // The personal multiplier scales the distance only, not the stored velocity that siblings read
    // and match.
    position += forward * (velocity * deltaTime * rndSpeedMultiplier);
}

void BaseFlockingBoid::Measure(float deltaTime, const Vector3& oldForward) {
    // Flattens the old heading onto the plane of the new up, so the angle measures turning about
    // up and not pitch.
    const Vector3 from = FlockMath::Normalize(FlockMath::ProjectOnPlane(oldForward, up));
    angularVelocity = FlockMath::Angle(from, forward) / deltaTime;
    // Gives the turn its sign. With up +Y, turning from +X to +Z makes the cross product -X, the
    // dot product -1 and the rate negative; the opposite turn is positive.
    if (glm::dot(from, glm::cross(forward, up)) < 0.0f) angularVelocity = -angularVelocity;
    acceleration = (velocity - prevVelocity) / deltaTime;
    prevVelocity = velocity;
}

void BaseFlockingBoid::HandleCruising(Vector3& targetForward, float& targetVelocity, float& thrust,
                                      FlockGrid<BaseBoid>& siblings) {
    const BaseFlockingBoidSettings& s = settings;
    targetVelocity = s.BaseVelocity;
    thrust = s.BaseAcceleration;
    int counter = 0;
    siblings.GetItemsInGrid(*this, [&](BaseBoid& sibling) {
        const Vector3 offset = sibling.position - position;
        const float d = glm::length(offset);
        // The boid may meet itself in the grid; a distance of zero has no direction and would
        // divide by zero. Such an entry is not counted as a sample.
        if (d == 0.0f) return true;
        const Vector3 dir = offset / d;
        // The bands are tested from the nearest outward, so each sibling has one effect at most.
        // Repelling resets the target speed to the base, but a later sibling can raise it again,
        // so visiting order matters; the sprint thrust stays.
        if (d < s.RepelRadius) {
            targetForward += -dir * s.RepelStrength;
            targetVelocity = s.BaseVelocity;
            thrust = s.SprintAcceleration;
        } else if (d < s.AlignRadius) {
            const Vector3 heading(sibling.forward.x, sibling.forward.y * s.AlignInfluenceY, sibling.forward.z);
            // Weighted by how far ahead the sibling is: straight ahead counts fully, 60 degrees
            // off counts half, and beside or behind counts nothing.
            targetForward += heading * (s.AlignStrength * std::max(0.0f, glm::dot(forward, dir)));
            targetVelocity = std::max(targetVelocity, sibling.velocity);
        } else if (d < s.AttractRadius) {
            targetForward += dir * (s.AttractStrength * std::max(0.0f, glm::dot(forward, dir)));
            targetVelocity = std::max(targetVelocity, s.BaseVelocity * 1.5f);
        }
        // Checked before counting: with a limit of 10 the twelfth sibling finds the counter at 11
        // and ends the walk after its own effect. Siblings beyond all the radii use up samples
        // too.
        if (counter > s.MaxSiblingSampling) return false;
        ++counter;
        return true;
    });
    targetForward = FlockMath::Normalize(targetForward);
}

}  // namespace canopy
