/*
 * Adds three states to the flocking base: cruising with the school, returning to the boxes and
 * fleeing a tap. ApplyBehaviour fills in the heading, speed and thrust wanted for a step and then
 * advances the clock. Cruising has no time limit; the other two run for a drawn duration and fall
 * back to it.
 */
#include "game/creatures/flocks/FishBoid.h"

#include <algorithm>

#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

FishBoid::FishBoid(const FishBoidSettings& settings, FlockGridManager* manager, FlockGrid<BaseBoid>* grid,
                   std::span<BoidBoxCollider* const> bounds, engine::Random& random)
    : BaseFlockingBoid(settings, manager, grid, bounds, random), fishSettings(settings), random(random) {
    // Sets currentState, which CurrentState dereferences without a check.
    SetState(StateType::Cruising);
}

void FishBoid::SetState(StateType type) {
    currentState = &fishSettings.GetStateByType(type);
    currentStateTime = 0.0f;
    currentStateDuration = currentState->DrawDuration(random);
    gizmoColor = currentState->GizmoColor;
}

void FishBoid::Scare(const engine::Vector3& touchPoint) {
    const engine::Vector3 away = position - touchPoint;
    // Height is dropped before normalizing, so an offset of (3, 5, 4) flees along (0.6, 0, 0.8).
    stateScaredFleeDir = FlockMath::Normalize({away.x, 0.0f, away.z});
    SetState(StateType::Scared);
}

bool FishBoid::ApplyBehaviour(float dt, engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    if (!(dt > 0.0f)) return false;
    switch (CurrentState()) {
    case StateType::Scared: StepScared(targetForward, targetVelocity, thrust); break;
    case StateType::AvoidWall:
        targetForward = FlockMath::Normalize(stateBoundsCenter - position);
        targetVelocity = fishSettings.BaseVelocity;
        thrust = fishSettings.BaseAcceleration;
        break;
    case StateType::Cruising:
        if (CheckBoundsCollision(position, fishSettings.ObjectRadius)) {
            if (grid) HandleCruising(targetForward, targetVelocity, thrust, *grid);
        } else {
            // The centre is fixed on leaving the boxes and kept for the whole return; steering
            // towards it starts with the next step.
            stateBoundsCenter = GetClosestBoundsCenter(position);
            SetState(StateType::AvoidWall);
        }
        break;
    }
    // Advancing the clock last lets the first step of a scare run at its full strength, with t at
    // 0.
    HandleNextState(dt);
    return true;
}

void FishBoid::StepScared(engine::Vector3& targetForward, float& targetVelocity, float& thrust) {
    // A scare of no duration is over at once.
    const float t =
        currentStateDuration > 0.0f ? std::clamp(currentStateTime / currentStateDuration, 0.0f, 1.0f) : 1.0f;
    // Straight above the tap there is no way away: keep the heading.
    if (glm::dot(stateScaredFleeDir, stateScaredFleeDir) > 0.0f) targetForward = stateScaredFleeDir;
    // Written straight to velocity, so the dash starts at once instead of building up through
    // thrust. Half way through, the speed lies midway between the two, and a steer multiplier of 3
    // has dropped to 2.
    velocity = FlockMath::Lerp(fishSettings.MaxVelocity, fishSettings.BaseVelocity, t);
    targetVelocity = velocity;
    steerSpeedMultiplier = FlockMath::Lerp(fishSettings.StateScaredSteerSpeedMultiplier, 1.0f, t);
    thrust = fishSettings.BaseAcceleration;
}

void FishBoid::HandleNextState(float dt) {
    if (CurrentState() == StateType::Cruising) return;
    currentStateTime += dt;
    // A fish still outside the boxes is sent back to AvoidWall by its next cruising step, with a
    // fresh centre.
    if (currentStateDuration <= currentStateTime) SetState(StateType::Cruising);
}

}  // namespace canopy
