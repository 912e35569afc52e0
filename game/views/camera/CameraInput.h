#pragma once
// The camera rig's input: one finger drags the world (with inertia after it
// lets go), a pinch or the wheel zooms. Drags over the UI, over a blocking
// layer or while the rig has a focus leave the camera alone.

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/LayerMask.h"

namespace canopy {

class CameraView;

class CameraInput {
public:
    explicit CameraInput(CameraView& owner) : owner(owner) {}

    // One frame of inertia damping.
    static engine::Vector3 DampVelocity(const engine::Vector3& velocity, float deadzone);

    void Subscribe();
    void Unsubscribe();
    // Zooms by the wheel's steps since the last frame.
    void ApplyWheel();
    // Carries the rig on by its velocity for one frame, then damps it.
    void Coast(float unscaledDeltaTime);

    bool IsPinching() const { return isPinching; }
    const engine::Vector3& Velocity() const { return velocity; }
    void SetVelocity(const engine::Vector3& value) { velocity = value; }
    void EnableBlockingLayer(engine::LayerMask mask);
    void DisableBlockingLayer() { blockingLayerSet = false; }

private:
    bool IsBlocked(const engine::Gesture& gesture) const;
    bool IsLastFinger(const engine::Gesture& gesture) const { return gesture.fingerIndex + 1 >= gesture.touchCount; }

    void OnTouchDown(const engine::Gesture& gesture);
    void OnDragStart(const engine::Gesture& gesture);
    void OnDrag(const engine::Gesture& gesture);
    void OnDragEnd(const engine::Gesture& gesture);
    void OnPinch(const engine::Gesture& gesture);
    void OnPinchEnd(const engine::Gesture& gesture);
    void OnWheel(const engine::Gesture& gesture) { wheelDelta += gesture.wheelDelta.y; }

    CameraView& owner;
    engine::Vector3 velocity{0.0f};
    bool isPinching = false;
    bool blockingLayerSet = false;
    engine::LayerMask blockingLayerMask = 0;
    int previousTouchCount = 0;
    engine::Vector3 dragStartPosition{0.0f};
    engine::Vector3 dragVelocity{0.0f};
    float wheelDelta = 0.0f;
    engine::GestureRecognizer* recognizer = nullptr;
    std::vector<engine::GestureRecognizer::ListenerId> subscriptions;
};

}  // namespace canopy
