/*
 * Puts a character on a spot. The view and the spot arrive as data slots 0 and 1; the spot's
 * animation flag is raised and its named state, if it has one, is played. A spot with a spline is
 * handed on to CharacterViewWalkingState, and other spots get the character placed on them.
 */
#include "game/creatures/CharacterViewTeleportToSpotState.h"

#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewWalkingState.h"
#include "game/states/AbstractFSM.h"

namespace canopy {

void CharacterViewTeleportToSpotState::OnActivate() {
    characterView = Data.Get<CharacterView*>(0);
    auto* spot = Data.Get<CharacterSpotComponent*>(1);
    if (!characterView || !spot) return;
    // Kept as a copy so that OnDeactivate can clear the same flag without the spot.
    animationKey = spot->AnimationKey;
    characterView->SetAnimationFlag(animationKey, true);
    if (!spot->AnimationStateName.empty()) characterView->PlayAnimationState(spot->AnimationStateName);
    if (spot->HasSpline()) {
        fsm()->GotoState<CharacterViewWalkingState>(characterView, spot);
        return;
    }
    // Drops an earlier parent first, so a spot that takes no child leaves the character free. The
    // teleport comes after the parenting because it sets the final world pose.
    characterView->Unparent();
    if (spot->SetCharacterAsChild) characterView->ParentTo(&spot->GetSceneObject());
    const engine::SceneObject& place = spot->GetSceneObject();
    characterView->TeleportTo(place.WorldPosition(), place.WorldRotation(), false);
}

void CharacterViewTeleportToSpotState::OnDeactivate() {
    if (!characterView) return;
    characterView->SetAnimationFlag(animationKey, false);
    characterView->Unparent();
}

}  // namespace canopy
