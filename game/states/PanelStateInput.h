#pragma once
// What closes a panel state: a tap on the world (not over the interface)
// and camera drags, heard from activation to deactivation. The state says
// what each means; this only subscribes and unsubscribes.

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Object.h"

namespace canopy {

class CameraView;

class PanelStateInput {
public:
    PanelStateInput() = default;
    PanelStateInput(const PanelStateInput&) = delete;
    PanelStateInput& operator=(const PanelStateInput&) = delete;
    ~PanelStateInput() { Stop(); }

    // The world tap is a simple tap unless another kind is given (the tree
    // panels close at the first touch down).
    void Listen(std::function<void()> onWorldTap, std::function<void()> onCameraDragged,
                engine::GestureKind tapKind = engine::GestureKind::SimpleTap);
    // Stops listening and releases the camera.
    void Stop();
    // The camera rig can no longer see the point (false without a rig).
    static bool IsOutOfView(const engine::Vector3& worldPoint);

private:
    void OnDragged();

    engine::GestureRecognizer::ListenerId tapListener = 0;
    engine::Handle<CameraView> camera;
    engine::ScopedConnection cameraDrags;
    std::function<void()> worldTap;
    std::function<void()> cameraDragged;
};

}  // namespace canopy
