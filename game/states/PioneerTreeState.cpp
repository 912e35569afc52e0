/*
 * Sets the panel up from the tree before showing it, and undoes that on deactivation. Listening
 * for a way out starts even without a screen or tree, so the state can still be left.
 */
#include "game/states/PioneerTreeState.h"

#include "game/ui/panels/PioneerTreeScreen.h"
#include "game/world/TreeEntity.h"

namespace canopy {

void PioneerTreeState::OnActivate() {
    TreeEntity* tree = ReadTree();
    if (PioneerTreeScreen* screen = PioneerTreeScreen::Instance(); screen && tree) {
        screen->Setup(*tree, TargetOf(*tree));
        backClick = screen->BackClickSignal.Connect([this] { ReturnToDefault(); });
        screen->Show();
    }
    ListenToLeave();
}

void PioneerTreeState::OnDeactivate() {
    backClick.Reset();
    if (PioneerTreeScreen* screen = PioneerTreeScreen::Existing()) screen->Hide();
    StopListening();
}

}  // namespace canopy
