/*
 * Turns gestures into changes of the camera rig's position, velocity and zoom. The owner's Update
 * calls ApplyWheel each frame, but Coast only when no drag, pinch or focus holds the rig and it is
 * within its bounds. A drag fixes a ground point when it starts, moves the rig to keep that point
 * under the finger, and leaves a smoothed velocity for Coast when it ends.
 */
#include "game/views/camera/CameraInput.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

engine::Vector3 CameraInput::DampVelocity(const engine::Vector3& value, float deadzone) {
    // Each call takes off 2 percent, and a further 20 percent below the deadzone: with a deadzone
    // of 1, a speed of 0.5 becomes 0.49 and then 0.392.
    engine::Vector3 damped = value * 0.98f;
    if (glm::dot(damped, damped) < deadzone * deadzone) damped *= 0.8f;
    return damped;
}

void CameraInput::Subscribe() {
    recognizer = &owner.GetRuntime().Gestures();
    using engine::GestureKind;
    auto add = [this](GestureKind kind, void (CameraInput::*handler)(const engine::Gesture&)) {
        // The listener captures this, so Unsubscribe has to run before this object goes away.
        subscriptions.push_back(recognizer->Subscribe(kind, [this, handler](const engine::Gesture& g) { (this->*handler)(g); }));
    };
    add(GestureKind::TouchDown, &CameraInput::OnTouchDown);
    add(GestureKind::DragStart, &CameraInput::OnDragStart);
    add(GestureKind::Drag, &CameraInput::OnDrag);
    add(GestureKind::DragEnd, &CameraInput::OnDragEnd);
    add(GestureKind::Pinch, &CameraInput::OnPinch);
    add(GestureKind::PinchEnd, &CameraInput::OnPinchEnd);
    add(GestureKind::Wheel, &CameraInput::OnWheel);
}

void CameraInput::Unsubscribe() {
    // Null before Subscribe and after Unsubscribe, so a repeated call does nothing.
    if (!recognizer) return;
    for (auto id : subscriptions) recognizer->Unsubscribe(id);
    subscriptions.clear();
    recognizer = nullptr;
}

void CameraInput::ApplyWheel() {
    if (wheelDelta == 0.0f) return;
    owner.zoomDistance = std::clamp(owner.zoomDistance - owner.scrollSensitivity * wheelDelta, owner.minZoom, owner.maxZoom);
    // The steps add up between frames, so they are cleared once used or they would zoom again next
    // frame.
    wheelDelta = 0.0f;
}

void CameraInput::Coast(float unscaledDeltaTime) {
    engine::SceneObject& rig = owner.GetSceneObject();
    // Unscaled time keeps the glide going at its own pace when game time is slowed.
    rig.SetWorldPosition(rig.WorldPosition() + velocity * unscaledDeltaTime);
    velocity = DampVelocity(velocity, owner.velocityDeadzone);
}

void CameraInput::EnableBlockingLayer(engine::LayerMask mask) {
    blockingLayerSet = true;
    blockingLayerMask = mask;
}

bool CameraInput::IsBlocked(const engine::Gesture& gesture) const {
    if (!blockingLayerSet) return false;
    // Over nothing there is no layer to block.
    const engine::SceneObject* picked = gesture.PickedObject();
    return picked && engine::InLayerMask(blockingLayerMask, picked->Layer());
}

void CameraInput::OnTouchDown(const engine::Gesture&) { velocity = engine::Vector3(0.0f); }

void CameraInput::OnDragStart(const engine::Gesture& gesture) {
    if (!IsLastFinger(gesture) || IsBlocked(gesture)) return;
    if (gesture.overUI || (CameraView::IsPointerOverUI && CameraView::IsPointerOverUI(gesture.position)) ||
        !owner.EnableDragging)
        return;
    velocity = engine::Vector3(0.0f);
    owner.IsDragging = true;
    dragStartPosition = owner.ShootRay(gesture.position);
    previousTouchCount = gesture.touchCount;
    owner.StartDragSignal.Dispatch();
}

void CameraInput::OnDrag(const engine::Gesture& gesture) {
    if (!IsLastFinger(gesture) || owner.HasFocus() || IsBlocked(gesture) || !owner.IsDragging || !owner.EnableDragging)
        return;
    engine::SceneObject& rig = owner.GetSceneObject();
    const CameraBounds::Pull pull = owner.bounds.DragPull();
    // When a finger lifts, another one may lead the drag; taking a new anchor under it prevents a
    // jump.
    if (gesture.touchCount < previousTouchCount) dragStartPosition = owner.ShootRay(gesture.position);
    previousTouchCount = gesture.touchCount;
    owner.GetRuntime().Tweens().KillTweensOf(rig);
    // The anchor stays fixed because the camera moves with the rig. With the anchor at x 2 and the
    // finger now over x 3, the rig moves by -1 and the finger is over x 2 again.
    const engine::Vector3 displacement = (owner.ShootRay(gesture.position) - dragStartPosition) * pull.factor + pull.push;
    rig.SetWorldPosition(rig.WorldPosition() - displacement);
    // A running average that favours recent steps: from rest, two steps of 1 give 0.5 and then
    // 0.75.
    dragVelocity = (dragVelocity + displacement) / 2.0f;
    owner.DraggedSignal.Dispatch();
}

void CameraInput::OnDragEnd(const engine::Gesture& gesture) {
    // Cleared ahead of the checks, so an ignored release still ends the drag.
    owner.IsDragging = false;
    if (!IsLastFinger(gesture) || IsBlocked(gesture)) return;
    if (!owner.EnableDragging) return;
    // Per second: the drag's last step was one frame's movement.
    velocity = -dragVelocity * owner.dragVelocityMultiplier;
    // SnapBack also zeroes the velocity just set, so a release outside the bounds does not coast.
    if (owner.bounds.IsOutOfBounds()) owner.bounds.SnapBack(owner.GetRuntime().Time().DeltaTime());
    owner.EndDragSignal.Dispatch();
}

void CameraInput::OnPinch(const engine::Gesture& gesture) {
    // A wheel or pinch over a widget scrolls the widget, not the world.
    if (gesture.overUI) return;
    velocity = engine::Vector3(0.0f);
    isPinching = true;
    // With a multiplier of 1, a pinchDelta of 10 brings the camera 4 units closer, within the zoom
    // limits.
    owner.SetZoom(owner.zoomDistance + gesture.pinchDelta * -0.4f * owner.pinchMultiplier);
    owner.ApplyZoom();
}

void CameraInput::OnPinchEnd(const engine::Gesture&) {
    isPinching = false;
    velocity = engine::Vector3(0.0f);
}

}  // namespace canopy
