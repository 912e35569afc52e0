/*
 * Moves a character along a spot's spline in alternating walks and stands. Activation draws a
 * random start, direction and first walk time, then asks for a teleport; updates do nothing until
 * its callback sets hasTeleported. After that each frame counts walkTime down, places the figure
 * and mirrors isMoving into the move flag.
 */
#include "game/creatures/CharacterViewWalkingState.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/BezierSplineComponent.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewIdleState.h"
#include "game/states/AbstractFSM.h"

namespace canopy {
namespace {

constexpr int LENGTH_ACCURACY = 100;
constexpr int MIN_WALK_SECONDS = 5;
constexpr int MAX_WALK_SECONDS = 14;
constexpr int MIN_STAND_SECONDS = 3;
constexpr int MAX_STAND_SECONDS = 5;

// Draws a whole number of seconds; the callers turn it into the float countdown walkTime.
int WholeSeconds(int from, int to) { return engine::Runtime::Current().GetRandom().Range(from, to + 1); }

}  // namespace

void CharacterViewWalkingState::OnActivate() {
    characterView = Data.Get<CharacterView*>(0);
    spot = Data.Get<CharacterSpotComponent*>(1);
    const BezierSplineComponent* path = spot ? spot->Spline() : nullptr;
    if (!characterView || !path) return;
    engine::Random& random = GetRuntime().GetRandom();
    splineLength = path->GetApproximateLength(LENGTH_ACCURACY);
    splinePosition = random.Value();
    walkTime = static_cast<float>(WholeSeconds(MIN_WALK_SECONDS, MAX_WALK_SECONDS));
    isMoving = true;
    inverseDirection = random.Value() > 0.5f;
    hasTeleported = false;
    characterView->TeleportTo(path->GetPoint(splinePosition), CharacterView::Facing(path->GetTangent(splinePosition)),
                              true, [this] {
                                  // The callback may arrive after the state has been left, so it
                                  // counts only while this state is still the active one.
                                  if (IsActiveState()) hasTeleported = true;
                              });
}

// Expects t already wrapped into 0 to 1 and a living spot with a spline, which OnActiveUpdate
// checks first. Walking backwards negates the tangent so that the figure faces the way it goes.
void CharacterViewWalkingState::PlaceAt(float t) {
    const BezierSplineComponent* path = spot->Spline();
    engine::SceneObject& object = characterView->GetSceneObject();
    object.SetWorldPosition(path->GetPoint(t));
    const engine::Vector3 tangent = path->GetTangent(t);
    object.SetWorldRotation(CharacterView::Facing(inverseDirection ? -tangent : tangent));
}

void CharacterViewWalkingState::OnActiveUpdate() {
    if (!characterView || !hasTeleported || !spot || !spot->Spline()) return;
    const float seconds = GetRuntime().Time().DeltaTime();
    walkTime -= seconds;
    // The new phase gets a fresh full duration; the small overshoot below zero is dropped.
    if (walkTime < 0.0f) {
        isMoving = !isMoving;
        walkTime = static_cast<float>(isMoving ? WholeSeconds(MIN_WALK_SECONDS, MAX_WALK_SECONDS)
                                               : WholeSeconds(MIN_STAND_SECONDS, MAX_STAND_SECONDS));
    }
    if (isMoving) {
        // splinePosition itself runs on unwrapped and only its fraction is used. Subtracting the
        // floor works both ways: 1.25 gives 0.25, and -0.25 gives -0.25 + 1 = 0.75.
        PlaceAt(splinePosition - std::floor(splinePosition));
        // Turns a distance into a share of the path: speed 2 for 0.5 seconds on a length of 10 is
        // a step of 0.1. A path of zero length gives no step instead of a division by zero.
        const float step = splineLength > 0.0f ? characterView->WalkSpeed() * seconds / splineLength : 0.0f;
        splinePosition += inverseDirection ? -step : step;
    } else if (!characterView->IsVisible()) {
        fsm()->GotoState<CharacterViewIdleState>(characterView);
        // The character now belongs to the idle state, so the flag below is left alone;
        // OnDeactivate clears it.
        return;
    }
    characterView->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, isMoving);
}

void CharacterViewWalkingState::OnDeactivate() {
    if (characterView) characterView->SetAnimationFlag(CharacterView::MOVE_ANIMATION_KEY, false);
}

}  // namespace canopy
