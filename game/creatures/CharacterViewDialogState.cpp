/*
 * Holds a character in place while a dialog runs, then hands it on. Each update asks the view
 * whether it is busy; once it is not, a pending job decides between the job state and the idle
 * state.
 */
#include "game/creatures/CharacterViewDialogState.h"

#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewIdleState.h"
#include "game/creatures/CharacterViewJobState.h"
#include "game/states/AbstractFSM.h"
#include "game/world/Character.h"

namespace canopy {

void CharacterViewDialogState::OnActivate() { characterView = Data.Get<CharacterView*>(0); }

void CharacterViewDialogState::OnActiveUpdate() {
    if (!characterView || characterView->IsBusy()) return;
    const Character* character = characterView->GetCharacter();
    if (character && character->Job)
        fsm()->GotoState<CharacterViewJobState>(characterView);
    else
        fsm()->GotoState<CharacterViewIdleState>(characterView);
}

}  // namespace canopy
