/*
 * Counts down an idle time and, once it has run out and the character is neither seen nor busy,
 * looks for a spot. A spot with a spline hands over to the walking state; any other is reached by
 * a teleport that switches on the spot's animation flag at its end.
 */
#include "game/creatures/CharacterViewIdleState.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewWalkingState.h"
#include "game/states/AbstractFSM.h"
#include "game/world/Character.h"

namespace canopy {

void CharacterViewIdleState::OnActivate() { characterView = Data.Get<CharacterView*>(0); }

void CharacterViewIdleState::OnActiveUpdate() {
    if (!characterView) return;
    idleTime -= GetRuntime().Time().DeltaTime();
    // The timer keeps falling below zero while the character is seen, so the move comes on the
    // first update that allows it.
    if (idleTime >= 0.0f || characterView->IsVisible() || characterView->IsBusy()) return;
    SearchSpot();
    // The upper bound is exclusive, so Range(5, 10) gives whole seconds from 5 to 9.
    idleTime = static_cast<float>(GetRuntime().GetRandom().Range(MIN_IDLE_SECONDS, MAX_IDLE_SECONDS + 1));
}

void CharacterViewIdleState::SearchSpot() {
    const Character* character = characterView->GetCharacter();
    CharacterSpotComponent* next = character ? CharacterSpotComponent::FindSpotForCharacter(character->Type) : nullptr;
    if (!next) return;
    // Clears the old spot's flag before its key is replaced below.
    characterView->SetAnimationFlag(animationKey, false);
    if (next->HasSpline()) {
        fsm()->GotoState<CharacterViewWalkingState>(characterView, next);
        return;
    }
    animationKey = next->AnimationKey;
    spot = next;
    // Leaving a carrying spot for a plain one must not keep the old parent.
    characterView->Unparent();
    if (next->SetCharacterAsChild) characterView->ParentTo(&next->GetSceneObject());
    const engine::SceneObject& place = next->GetSceneObject();
    characterView->TeleportTo(place.WorldPosition(), place.WorldRotation(), false, [this] {
        // The state may have been left while the teleport ran.
        if (IsActiveState() && characterView) characterView->SetAnimationFlag(animationKey, true);
    });
}

void CharacterViewIdleState::OnDeactivate() {
    if (characterView) {
        characterView->SetAnimationFlag(animationKey, false);
        characterView->Unparent();
    }
    spot = nullptr;
    idleTime = 0.0f;
}

}  // namespace canopy
