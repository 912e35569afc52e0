/*
 * Plays a timed camera sequence around one eco point view and then returns to the idle state.
 * Activation schedules three independent delays, so the order of focusing, turning green and
 * zooming back rests solely on the times the view supplies. The first two steps depend on the view
 * still existing, the last only on this state.
 */
#include "game/states/EcoState.h"

#include "game/core/RoutineHost.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/views/EcoPointView.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void EcoState::OnActivate() {
    EcoPointView* view = Data.Get<EcoPointView*>(0);
    // The return matters: everything below dereferences the view.
    if (!view) {
        if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
        return;
    }
    // Cleared at the start, so the flag is already false when the idle state is entered again.
    view->PendingGreenification = false;
    // Read before FocusOn changes the zoom, so ZoomBack can restore the player's own level.
    const float zoom = CameraView::Exists() ? CameraView::Instance()->NormalizedZoom() : 0.0f;
    // The view may go before the sequence ends; the steps then skip it.
    const engine::Handle<EcoPointView> target(view);
    const engine::Handle<EcoState> self(this);
    RoutineHost::Delay(view->TransformationCameraZoomStartTime(), [target] {
        if (const EcoPointView* point = target.Get()) FocusOn(*point);
    });
    RoutineHost::Delay(view->TransformationTime(), [target] {
        if (EcoPointView* point = target.Get()) TurnGreen(*point);
    });
    RoutineHost::Delay(
        view->TransformationCameraZoomOutStartTime(),
        [self, zoom] {
            if (EcoState* state = self.Get()) state->ZoomBack(zoom);
        },
        true);
}

void EcoState::FocusOn(const EcoPointView& view) {
    if (!CameraView::Exists()) return;
    CameraView* camera = CameraView::Instance();
    camera->Focus(view.CameraFocusPosition(), FOCUS_TIME);
    camera->TweenZoom(view.CameraFocusZoom(), ZOOM_TIME);
}

void EcoState::TurnGreen(EcoPointView& view) {
    if (CameraView::Exists()) CameraView::Instance()->Punch();
    view.BecomeGreen();
}

void EcoState::ZoomBack(float zoom) {
    if (CameraView::Exists()) {
        CameraView* camera = CameraView::Instance();
        camera->Unfocus();
        camera->TweenZoom(zoom, ZOOM_TIME);
    }
    // Outside the camera check, so the state is left even when no camera exists.
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
