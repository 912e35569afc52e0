/*
 * Shows the status panel of one raid node and frames the node with the camera. Back, a camera drag
 * and the check on each update all end in Leave, while the cleanup sits in OnDeactivate.
 */
#include "game/states/RaidNodeStatusState.h"

#include "game/raids/RaidNode.h"
#include "game/states/RaidFlow.h"
#include "game/ui/screens/RaidNodeStatusScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/views/raids/RaidNodeView.h"

namespace canopy {

void RaidNodeStatusState::OnActivate() {
    raidNodeView = Data.Get<RaidNodeView*>(0);
    RaidNodeView* view = raidNodeView.Get();
    if (!view || !view->Node()) return Leave();
    if (RaidNodeStatusScreen* screen = RaidNodeStatusScreen::Instance()) {
        screen->Setup(*view);
        screen->Show();
        listeners += screen->BackClickSignal.Connect(this, &RaidNodeStatusState::Leave);
    }
    RaidFlow::FocusCamera(view->WorldIconTarget());
    if (CameraView::Exists()) listeners += CameraView::Instance()->DraggedSignal.Connect(this, &RaidNodeStatusState::Leave);
}

void RaidNodeStatusState::OnDeactivate() {
    if (RaidNodeStatusScreen* screen = RaidNodeStatusScreen::Existing()) screen->Hide();
    listeners.Reset();
    RaidFlow::ReleaseCamera();
}

// The view is looked up through the handle on every update, so a view or node that is gone ends
// the state just as TimeLeft reaching 0 does.
void RaidNodeStatusState::OnActiveUpdate() {
    const RaidNodeView* view = raidNodeView.Get();
    const RaidNode* node = view ? view->Node() : nullptr;
    if (!node || node->TimeLeft <= 0.0f) Leave();
}

void RaidNodeStatusState::Leave() { RaidFlow::GoIdle(*this); }

}  // namespace canopy
