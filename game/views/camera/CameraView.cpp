#include "game/views/camera/CameraView.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/creatures/CharacterView.h"
#include "game/views/AbstractView.h"
#include "game/world/JobEntity.h"
#include "game/world/World.h"

namespace canopy {
namespace {

constexpr float FLOOR_RAY_LENGTH = 100.0f;
constexpr float BOUNDS_REACH = 10.0f;
constexpr float ELASTIC_PUSH = 0.01f;

float Lerp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

engine::Vector3 MoveToward(const engine::Vector3& from, const engine::Vector3& to, float t) {
    return from + (to - from) * Lerp01(t);
}

}  // namespace

float CameraView::ElasticFactor(float distanceOutside) {
    return std::max(0.0f, 1.0f - distanceOutside / MAX_ELASTIC_DISTANCE);
}

engine::Vector3 CameraView::DampVelocity(const engine::Vector3& value, float deadzone) {
    engine::Vector3 damped = value * 0.98f;
    if (glm::dot(damped, damped) < deadzone * deadzone) damped *= 0.8f;
    return damped;
}

void CameraView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "shakeTransform", shakeTransform);
    // The camera component is looked up at Awake, once the tree is built.
    context.ReferenceObject(fields, "camera", cameraObject);
    context.Read(fields, "cameraBoundsMask", cameraBoundsMask);
    context.Read(fields, "cameraFloorMask", cameraFloorMask);
    context.Read(fields, "maxZoom", maxZoom);
    context.Read(fields, "minZoom", minZoom);
    context.Read(fields, "velocityDeadzone", velocityDeadzone);
    context.Read(fields, "dragVelocityMultiplier", dragVelocityMultiplier);
    context.Read(fields, "pinchMultiplier", pinchMultiplier);
    context.Read(fields, "scrollSensitivity", scrollSensitivity);
}

void CameraView::Awake() {
    ComponentSingleton<CameraView>::Awake();
    if (engine::SceneObject* object = cameraObject.Get())
        camera = engine::Handle<engine::Camera>(object->GetComponent<engine::Camera>());
    if (!camera.Get()) camera = engine::Handle<engine::Camera>(GetSceneObject().GetComponentInChildren<engine::Camera>(true));
    EventBus::GameInitializedSignal.AddListener(this, &CameraView::OnGameInitialized);
    if (GameInitializer::IsGameLoaded()) Initialize();
}

void CameraView::Start() {
    started = true;
    Subscribe();
    engine::SceneObject* cameraObject = CameraTransform();
    if (!cameraObject) return;
    const engine::Vector3 offset = cameraObject->WorldPosition() - GetSceneObject().WorldPosition();
    const float length = glm::length(offset);
    if (length > 0.0f) {
        zoomDistance = length;
        direction = offset / length;
    }
    TargetNormalizedZoom = NormalizedZoom();
}

void CameraView::OnDestroy() {
    EventBus::GameInitializedSignal.RemoveListener(this, &CameraView::OnGameInitialized);
    Unsubscribe();
    ComponentSingleton<CameraView>::OnDestroy();
}

void CameraView::Subscribe() {
    recognizer = &GetRuntime().Gestures();
    using engine::GestureKind;
    auto add = [this](GestureKind kind, void (CameraView::*handler)(const engine::Gesture&)) {
        subscriptions.push_back(recognizer->Subscribe(kind, [this, handler](const engine::Gesture& g) { (this->*handler)(g); }));
    };
    add(GestureKind::TouchDown, &CameraView::OnTouchDown);
    add(GestureKind::DragStart, &CameraView::OnDragStart);
    add(GestureKind::Drag, &CameraView::OnDrag);
    add(GestureKind::DragEnd, &CameraView::OnDragEnd);
    add(GestureKind::Pinch, &CameraView::OnPinch);
    add(GestureKind::PinchEnd, &CameraView::OnPinchEnd);
    add(GestureKind::Wheel, &CameraView::OnWheel);
}

void CameraView::Unsubscribe() {
    if (!recognizer) return;
    for (auto id : subscriptions) recognizer->Unsubscribe(id);
    subscriptions.clear();
    recognizer = nullptr;
}

void CameraView::Initialize() {
    if (isInitialized) return;
    if (const World* world = World::Instance().get(); world && world->IsCameraPositionSet)
        GetSceneObject().SetWorldPosition(world->CameraPosition);
    isInitialized = true;
}

engine::SceneObject* CameraView::CameraTransform() const {
    engine::Camera* held = camera.Get();
    return held ? &held->GetSceneObject() : nullptr;
}

float CameraView::NormalizedZoom() const {
    const float range = maxZoom - minZoom;
    return range != 0.0f ? (zoomDistance - minZoom) / range : 0.0f;
}

engine::Vector3 CameraView::ShootRay(engine::Vector2 screenPosition) const {
    const engine::Camera* held = camera.Get();
    if (!held) return engine::Vector3(0.0f);
    const engine::Ray ray = held->ScreenPointToRay(engine::Vector3(screenPosition, 0.0f));
    if (ray.direction.y == 0.0f) return engine::Vector3(0.0f);
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0.0f) return engine::Vector3(0.0f);
    return ray.origin + ray.direction * distance;
}

engine::Vector3 CameraView::LookAtPosition() const {
    const engine::Camera* held = camera.Get();
    if (!held) return engine::Vector3(0.0f);
    const engine::Vector4 rect = held->PixelRect();
    return ShootRay(engine::Vector2(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f));
}

bool CameraView::CanCameraSeeWorldPoint(const engine::Vector3& worldPoint) const {
    const engine::Camera* held = camera.Get();
    if (!held) return false;
    const engine::Vector3 viewport = held->WorldToViewportPoint(worldPoint);
    // A point behind the camera projects inside the frame too, mirrored.
    return viewport.z > 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

float CameraView::FloorHeightUnderCamera() const {
    const engine::Camera* held = camera.Get();
    if (!held || cameraFloorMask == 0) return 0.0f;
    const engine::Ray ray{held->Position(), held->Forward()};
    const auto hit = GetRuntime().Physics().Raycast(ray, FLOOR_RAY_LENGTH, cameraFloorMask);
    return hit ? std::max(0.0f, hit->point.y) : 0.0f;
}

float CameraView::FloorHeightAt(const engine::Vector3& position) const {
    if (cameraFloorMask == 0) return 0.0f;
    const engine::Ray ray{position + engine::Vector3(0.0f, 10.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f)};
    const auto hit = GetRuntime().Physics().Raycast(ray, FLOOR_RAY_LENGTH, cameraFloorMask);
    return hit ? std::max(0.0f, hit->point.y) : 0.0f;
}

bool CameraView::IsOutOfBounds() const {
    return GetRuntime().Physics().OverlapSphere(GetSceneObject().WorldPosition(), 1.0f,
                                                std::span<engine::Collider*>(cameraBoundColliders.data(), 1),
                                                cameraBoundsMask) == 0;
}

engine::Vector3 CameraView::ClosestBoundsPoint() const {
    const engine::Vector3 position = GetSceneObject().WorldPosition();
    const engine::PhysicsWorld& physics = GetRuntime().Physics();
    const std::size_t found = physics.OverlapSphere(position, BOUNDS_REACH, cameraBoundColliders, cameraBoundsMask);
    std::optional<engine::Vector3> best;
    float bestDistance = std::numeric_limits<float>::infinity();
    auto consider = [&](const engine::Collider& collider) {
        const engine::Vector3 point = engine::PhysicsWorld::ClosestPoint(collider, position);
        const engine::Vector3 delta = point - position;
        const float distance = glm::dot(delta, delta);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = point;
        }
    };
    for (std::size_t i = 0; i < found; ++i) consider(*cameraBoundColliders[i]);
    // Far outside every bounds (a drag or tween took it there): the nearest
    // bounds anywhere, never the world origin.
    if (!best)
        for (const engine::Collider* collider : physics.Colliders())
            if (engine::InLayerMask(cameraBoundsMask, collider->Layer())) consider(*collider);
    return best.value_or(position);
}

void CameraView::SnapBack(float deltaTime) {
    engine::SceneObject& rig = GetSceneObject();
    rig.SetWorldPosition(MoveToward(rig.WorldPosition(), ClosestBoundsPoint(), deltaTime * 4.0f));
    velocity = engine::Vector3(0.0f);
}

void CameraView::ApplyZoom() {
    if (engine::SceneObject* cameraObject = CameraTransform()) cameraObject->localPosition = direction * zoomDistance;
}

void CameraView::Update() {
    const engine::FrameTime& time = GetRuntime().Time();
    const float deltaTime = time.DeltaTime();
    engine::SceneObject& rig = GetSceneObject();
    if (wheelDelta != 0.0f) {
        zoomDistance = std::clamp(zoomDistance - scrollSensitivity * wheelDelta, minZoom, maxZoom);
        wheelDelta = 0.0f;
    }
    ApplyZoom();
    if (engine::SceneObject* followed = focusTransform.Get())
        rig.SetWorldPosition(MoveToward(rig.WorldPosition(), followed->WorldPosition(), deltaTime * 0.5f));
    engine::Vector3 position = rig.WorldPosition();
    const engine::Vector3 floor(position.x, FloorHeightUnderCamera(), position.z);
    rig.SetWorldPosition(MoveToward(position, floor, deltaTime * 3.5f));
    if (IsDragging || isPinching || hasFocus) return;
    if (IsOutOfBounds()) {
        SnapBack(deltaTime);
    } else {
        rig.SetWorldPosition(rig.WorldPosition() + velocity * time.UnscaledDeltaTime());
        velocity = DampVelocity(velocity, velocityDeadzone);
    }
    if (isInitialized) {
        if (World* world = World::Instance().get()) {
            world->CameraPosition = rig.WorldPosition();
            world->IsCameraPositionSet = true;
        }
    }
}

bool CameraView::IsBlocked(const engine::Gesture& gesture) const {
    if (!blockingLayerSet) return false;
    // Over nothing there is no layer to block.
    const engine::SceneObject* picked = gesture.PickedObject();
    return picked && engine::InLayerMask(blockingLayerMask, picked->Layer());
}

void CameraView::OnTouchDown(const engine::Gesture&) { velocity = engine::Vector3(0.0f); }

void CameraView::OnDragStart(const engine::Gesture& gesture) {
    if (!IsLastFinger(gesture) || IsBlocked(gesture)) return;
    if (gesture.overUI || (IsPointerOverUI && IsPointerOverUI(gesture.position)) || !EnableDragging) return;
    velocity = engine::Vector3(0.0f);
    IsDragging = true;
    dragStartPosition = ShootRay(gesture.position);
    previousTouchCount = gesture.touchCount;
    StartDragSignal.Dispatch();
}

void CameraView::OnDrag(const engine::Gesture& gesture) {
    if (!IsLastFinger(gesture) || hasFocus || IsBlocked(gesture) || !IsDragging || !EnableDragging) return;
    engine::SceneObject& rig = GetSceneObject();
    float factor = 1.0f;
    engine::Vector3 push(0.0f);
    if (IsOutOfBounds()) {
        const engine::Vector3 closest = ClosestBoundsPoint();
        const engine::Vector3 away = rig.WorldPosition() - closest;
        const float distance = glm::length(away);
        factor = ElasticFactor(distance);
        if (distance > 0.0f) push = away / distance * ELASTIC_PUSH;
    }
    if (gesture.touchCount < previousTouchCount) dragStartPosition = ShootRay(gesture.position);
    previousTouchCount = gesture.touchCount;
    GetRuntime().Tweens().KillTweensOf(rig);
    const engine::Vector3 displacement = (ShootRay(gesture.position) - dragStartPosition) * factor + push;
    rig.SetWorldPosition(rig.WorldPosition() - displacement);
    dragVelocity = (dragVelocity + displacement) / 2.0f;
    DraggedSignal.Dispatch();
}

void CameraView::OnDragEnd(const engine::Gesture& gesture) {
    IsDragging = false;
    if (!IsLastFinger(gesture) || IsBlocked(gesture)) return;
    if (!EnableDragging) return;
    // Per second: the drag's last step was one frame's movement.
    velocity = -dragVelocity * dragVelocityMultiplier;
    if (IsOutOfBounds()) SnapBack(GetRuntime().Time().DeltaTime());
    EndDragSignal.Dispatch();
}

void CameraView::OnPinch(const engine::Gesture& gesture) {
    // A wheel or pinch over a widget scrolls the widget, not the world.
    if (gesture.overUI) return;
    velocity = engine::Vector3(0.0f);
    isPinching = true;
    SetZoom(zoomDistance + gesture.pinchDelta * -0.4f * pinchMultiplier);
    ApplyZoom();
}

void CameraView::OnPinchEnd(const engine::Gesture&) {
    isPinching = false;
    velocity = engine::Vector3(0.0f);
}

void CameraView::SetZoom(float distance) { zoomDistance = std::clamp(distance, minZoom, maxZoom); }

void CameraView::DisableZoomLimitations() {
    maxZoom = 400.0f;
    if (engine::Camera* held = camera.Get()) held->farClipPlane = 5000.0f;
}

void CameraView::EnableBlockingLayer(engine::LayerMask mask) {
    blockingLayerSet = true;
    blockingLayerMask = mask;
}

engine::Tween CameraView::TweenTo(const AbstractView& view, float time, std::optional<engine::Vector2> offset,
                                  std::optional<float> zoomOnFinish) {
    return TweenPosition(view.GetSceneObject().WorldPosition(), time, offset, zoomOnFinish);
}

engine::Tween CameraView::TweenTo(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                                  std::optional<float> zoomOnFinish) {
    return TweenPosition(position, time, offset, zoomOnFinish);
}

engine::Tween CameraView::TweenPosition(const engine::Vector3& target, float duration,
                                        std::optional<engine::Vector2> offset, std::optional<float> zoomOnFinish) {
    engine::Vector3 goal(target.x, FloorHeightAt(target), target.z);
    engine::SceneObject* cameraObject = CameraTransform();
    engine::Camera* held = camera.Get();
    if (offset && cameraObject && held) {
        const engine::Vector3 remembered = cameraObject->WorldPosition();
        const float zoom = zoomOnFinish ? minZoom + (maxZoom - minZoom) * *zoomOnFinish : zoomDistance;
        cameraObject->SetWorldPosition(goal + direction * zoom);
        const engine::Vector4 rect = held->PixelRect();
        const engine::Vector2 centre(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f);
        goal += ShootRay(centre) - ShootRay(centre - *offset);
        cameraObject->SetWorldPosition(remembered);
    }
    return GetRuntime().Tweens().Move(&GetSceneObject(), goal, duration).SetEase(engine::Ease::InOutQuad);
}

engine::Tween CameraView::Focus(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                                std::optional<float> zoomOnFinish) {
    hasFocus = true;
    return TweenPosition(position, time, offset, zoomOnFinish);
}

engine::Tween CameraView::Focus(const JobEntity& entity, float time, std::optional<engine::Vector2> offset,
                                std::optional<float> zoomOnFinish) {
    hasFocus = true;
    const engine::SceneObject* target = entity.WorldTransform();
    return TweenPosition(target ? target->WorldPosition() : engine::Vector3(0.0f), time, offset, zoomOnFinish);
}

void CameraView::Focus(const CharacterType& characterType, float time) {
    CharacterView* view = CharacterView::FindView(&characterType, true);
    if (!view) return;
    hasFocus = true;
    TweenPosition(view->GetSceneObject().WorldPosition(), time);
}

void CameraView::Follow(engine::SceneObject* target) {
    hasFocus = true;
    focusTransform = target;
}

void CameraView::Unfollow() {
    hasFocus = false;
    focusTransform = nullptr;
}

void CameraView::Unfocus() {
    hasFocus = false;
    KillTweens();
}

void CameraView::KillTweens() {
    GetRuntime().Tweens().KillTweensOf(GetSceneObject());
    zoomTweener.Kill();
    zoomTweener = engine::Tween();
    TargetNormalizedZoom = NormalizedZoom();
}

void CameraView::TweenZoom(float normalizedZoom, float time) {
    TargetNormalizedZoom = normalizedZoom;
    // A zoom still under way would fight the new one each frame.
    zoomTweener.Kill();
    const float goal = minZoom + (maxZoom - minZoom) * normalizedZoom;
    zoomTweener = GetRuntime()
                      .Tweens()
                      .To([this] { return zoomDistance; }, [this](float value) { zoomDistance = value; }, goal, time)
                      .SetEase(engine::Ease::InOutSine)
                      .SetTarget(CameraTransform() ? static_cast<const engine::Object*>(CameraTransform()) : this);
}

void CameraView::Punch() {
    GetRuntime().Tweens().PunchPosition(&GetSceneObject(), engine::Vector3(0.5f), 0.5f, 10, 1.0f);
}

void CameraView::Shake(float duration, float intensity) {
    engine::SceneObject* target = shakeTransform.Get();
    if (!target) return;
    GetRuntime().Tweens().ShakePosition(target, duration, intensity, 25, 90.0f, false, true);
}

}  // namespace canopy
