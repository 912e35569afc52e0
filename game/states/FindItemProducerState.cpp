/*
 * Shows the player where an item comes from: it searches the world for a producer, moves the
 * camera there and displays a guide text. The search runs on activation and its result feeds a
 * routine that waits for the camera before speaking. Dismissing the text leads back to the idle
 * state.
 */
#include "game/states/FindItemProducerState.h"

#include "game/economy/ItemType.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/GuideLine.h"
#include "game/states/ItemProducerSearch.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/views/camera/CameraView.h"
#include "engine/tween/WaitForTween.h"
#include "game/world/World.h"

namespace canopy {

void FindItemProducerState::OnActivate() {
    if (BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Existing()) popup->Hide();
    const ItemType* item = Data.HasParameterAtIndex(0) ? Data.Get<const ItemType*>(0) : nullptr;
    // Starts as a failed search, so a missing item or world still yields a text to show.
    ItemProducerSearch::Finding found{nullptr, ItemProducerSearch::FAIL_TERM, {}};
    if (item && World::Exists()) found = ItemProducerSearch::Find(*World::Instance(), item);
    StartRoutine(ShowAndSay(found.entity, found.Text(), this));
}

// The text is taken by value because the routine outlives the caller's temporary string.
engine::Routine FindItemProducerState::ShowAndSay(Entity* entity, std::string text, AbstractState* state) {
    JobEntityView* view = entity && EntityView::HasView(entity) ? EntityView::FindView(entity) : nullptr;
    if (view && CameraView::Exists()) {
        CameraView* camera = CameraView::Instance();
        camera->TweenZoom(ZOOM, 1.0f);
        // Only the move is awaited; the zoom runs alongside it. With no view or camera, the text
        // appears at once.
        co_await engine::WaitForTween{camera->TweenTo(*view, MOVE_TIME)};
    }
    GuideLine::Say(text, [state] {
        AbstractFSM* machine = state->GetFSM();
        // A callback arriving after another state took over must not pull the game back to idle.
        if (machine && state->IsActiveState()) machine->GotoState<DefaultState>();
    });
}

void FindItemProducerState::OnDeactivate() {
    GuideLine::Hide();
}

}  // namespace canopy
