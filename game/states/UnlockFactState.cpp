/*
 * Unlocks a fact on activation, reports the animal, and plays the reveal. The end of the animation
 * picks the next state by whether the animal still has facts to find.
 */
#include "game/states/UnlockFactState.h"

#include "game/creatures/AnimalType.h"
#include "game/goals/FactablesLibrary.h"
#include "game/services/Analytics.h"
#include "game/states/AbstractFSM.h"
#include "game/states/AnimalReturnedState.h"
#include "game/states/DefaultState.h"
#include "game/states/EncyclopediaState.h"
#include "game/ui/screens/UnlockFactScreen.h"
#include "game/views/EntityView.h"

namespace canopy {

void UnlockFactState::OnActivate() {
    entityView = Data.HasParameterAtIndex(0) ? Data.Get<EntityView*>(0) : nullptr;
    // The fact is unlocked before the screen is looked up, so it counts even when no screen can
    // show it.
    unlockedAnimalType = FactablesLibrary::UnlockNextFact();
    if (unlockedAnimalType) Analytics::Service().DispatchAnimalGathered(unlockedAnimalType);
    UnlockFactScreen* screen = unlockedAnimalType ? UnlockFactScreen::Instance() : nullptr;
    if (!screen) {
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    // Connected before Show, so the completion signal cannot be missed.
    animationCompleted = screen->UnlockAnimationCompletedSignal.Connect(this, &UnlockFactState::OnAnimationCompleted);
    screen->Show(*unlockedAnimalType);
}

void UnlockFactState::OnDeactivate() {
    if (UnlockFactScreen* screen = UnlockFactScreen::Existing()) screen->Hide();
    animationCompleted.Reset();
}

// An animal whose last fact was just found gets the returned state, along with the order's view,
// which may be null by now. Otherwise the encyclopedia opens at the animal.
void UnlockFactState::OnAnimationCompleted() {
    const AnimalType* animal = unlockedAnimalType;
    if (animal && animal->AllFactsDiscovered())
        GetFSM()->GotoState<AnimalReturnedState>(animal, entityView.Get());
    else
        GetFSM()->GotoState<EncyclopediaState>(animal);
}

}  // namespace canopy
