/*
 * Runs the panel of a static entity while its exhaustion timer is above zero. Activation reads the
 * view from parameter 0, fills the screen, selects the view and starts listening; deactivation
 * undoes each of these. The ways out all meet in one method that goes to the idle state.
 */
#include "game/states/StaticEntitySelectedState.h"

#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/panels/StaticEntitySelectedScreen.h"
#include "game/views/StaticEntityView.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void StaticEntitySelectedState::OnActivate() {
    // Held through a handle, so each later use asks for the view again and copes with null.
    view = Data.Get<StaticEntityView*>(0);
    StaticEntityView* shown = view.Get();
    if (StaticEntitySelectedScreen* screen = StaticEntitySelectedScreen::Instance()) {
        if (shown) screen->Setup(*shown);
        screen->Show();
        screenClicks += screen->BackClickSignal.Connect(this, &StaticEntitySelectedState::OnBackClicked);
    }
    if (shown) shown->Select();
    input.Listen([this] { ReturnToDefault(); }, [this] { OnCameraDragged(); });
}

void StaticEntitySelectedState::OnDeactivate() {
    if (StaticEntitySelectedScreen* screen = StaticEntitySelectedScreen::Instance()) screen->Hide();
    screenClicks.Reset();
    input.Stop();
    if (StaticEntityView* shown = view.Get()) shown->Deselect();
}

// The timer is polled every update. A lost view or entity counts as recovered, so the panel cannot
// outlive what it describes.
void StaticEntitySelectedState::OnActiveUpdate() {
    const StaticEntityView* shown = view.Get();
    const StaticEntity* entity = shown ? shown->GetStaticEntity() : nullptr;
    if (!entity || entity->ExhaustedTimer <= 0.0f) ReturnToDefault();
}

void StaticEntitySelectedState::OnBackClicked() { ReturnToDefault(); }

// A drag alone does not close the panel; the job target must have left the view. Without a target
// the panel stays.
void StaticEntitySelectedState::OnCameraDragged() {
    const StaticEntityView* shown = view.Get();
    const engine::SceneObject* target = shown ? shown->JobTarget() : nullptr;
    if (target && PanelStateInput::IsOutOfView(target->WorldPosition())) ReturnToDefault();
}

void StaticEntitySelectedState::ReturnToDefault() {
    // Several exits can fire close together; once the state is no longer active, the later ones
    // must not change state again.
    if (IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

}  // namespace canopy
