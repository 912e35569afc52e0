/*
 * Holds one tap subscription and one camera drag connection for a panel state and forwards both to
 * the callbacks given to Listen. Stop undoes everything, also from the destructor, and calling it
 * again does nothing.
 */
#include "game/states/PanelStateInput.h"

#include "engine/input/Gesture.h"
#include "engine/runtime/Runtime.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void PanelStateInput::Listen(std::function<void()> onWorldTap, std::function<void()> onCameraDragged,
                             engine::GestureKind tapKind) {
    // Drops an earlier subscription first, so a second Listen replaces the callbacks instead of
    // hearing each tap twice.
    Stop();
    worldTap = std::move(onWorldTap);
    cameraDragged = std::move(onCameraDragged);
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) {
        tapListener = runtime->Gestures().Subscribe(tapKind, [this](const engine::Gesture& gesture) {
            // The panel's own buttons must keep working.
            if (!gesture.overUI && worldTap) worldTap();
        });
    }
    if (CameraView::Exists()) {
        camera = CameraView::Instance();
        cameraDrags = camera->DraggedSignal.Connect(this, &PanelStateInput::OnDragged);
    }
}

void PanelStateInput::Stop() {
    // An id of 0 means that no tap is subscribed.
    if (tapListener != 0) {
        if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) runtime->Gestures().Unsubscribe(tapListener);
        tapListener = 0;
    }
    cameraDrags.Reset();
    // The handle is set only when Listen found a camera, so Stop without one unfocuses nothing.
    if (CameraView* view = camera.Get()) view->Unfocus();
    camera = nullptr;
}

bool PanelStateInput::IsOutOfView(const engine::Vector3& worldPoint) {
    return CameraView::Exists() && !CameraView::Instance()->CanCameraSeeWorldPoint(worldPoint);
}

void PanelStateInput::OnDragged() {
    if (cameraDragged) cameraDragged();
}

}  // namespace canopy
