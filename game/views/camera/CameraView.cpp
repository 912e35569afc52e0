/*
 * Holds the camera rig's shared state and hands the work to three helpers: input for gestures,
 * bounds for limits, moves for tweens and the saved position. Awake finds the camera and the shake
 * object, Start splits the camera's offset from the rig into a direction and a distance, and
 * Update turns the current distance back into a camera position each frame. The helpers write the
 * zoom distance, the drag flag and the rig's position through this class, so the order of steps in
 * Update matters. Screen points become world points through ShootRay, which meets the plane at
 * height zero and ignores colliders.
 */
#include "game/views/camera/CameraView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/views/AbstractView.h"

namespace canopy {
namespace {

constexpr float FLOOR_RAY_LENGTH = 100.0f;

// Keeps a long frame from carrying MoveToward past its goal.
float Lerp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

engine::Vector3 CameraView::MoveToward(const engine::Vector3& from, const engine::Vector3& to, float t) {
    // Callers pass delta time times a rate: at rate 4, 0.05 seconds covers 20 percent of the way,
    // and 0.25 seconds or more lands on the goal.
    return from + (to - from) * Lerp01(t);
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
    // Falls back to a camera in the rig's own tree when none was authored or the authored object
    // has no camera component.
    if (!camera.Get()) camera = engine::Handle<engine::Camera>(GetSceneObject().GetComponentInChildren<engine::Camera>(true));
    // Unauthored, the shake is carried by the object between the rig and its camera, if any.
    if (!shakeTransform.Get() && camera.Get()) {
        engine::SceneObject* between = camera.Get()->GetSceneObject().Parent();
        // A camera directly under the rig has no object between, so shakeTransform stays empty and
        // Shake does nothing.
        if (between && between != &GetSceneObject()) shakeTransform = engine::Handle<engine::SceneObject>(between);
    }
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &CameraView::OnGameInitialized);
    // Covers a rig that wakes after the game has loaded, when the signal may already have fired.
    // Running both paths does no harm, as moves restores the position only once.
    if (GameInitializer::IsGameLoaded()) Initialize();
}

void CameraView::Start() {
    started = true;
    input.Subscribe();
    engine::SceneObject* cameraObject = CameraTransform();
    if (!cameraObject) return;
    // The offset is measured in world space but ApplyZoom uses it as a local position, so the two
    // agree when the objects above the camera add no rotation, scale or shift of their own.
    const engine::Vector3 offset = cameraObject->WorldPosition() - GetSceneObject().WorldPosition();
    const float length = glm::length(offset);
    // A camera exactly at the rig has no direction to normalize, so the default distance and
    // direction remain.
    if (length > 0.0f) {
        zoomDistance = length;
        defaultZoomDistance = length;
        direction = offset / length;
    }
    // Has to follow the measurement above, because NormalizedZoom reads zoomDistance.
    TargetNormalizedZoom = NormalizedZoom();
}

void CameraView::OnDestroy() {
    // The signal and the gesture listeners both point back into this object, so they are dropped
    // while it is still whole.
    gameInitialized.Reset();
    input.Unsubscribe();
    ComponentSingleton<CameraView>::OnDestroy();
}

void CameraView::Initialize() { moves.Initialize(); }

engine::SceneObject* CameraView::CameraTransform() const {
    engine::Camera* held = camera.Get();
    return held ? &held->GetSceneObject() : nullptr;
}

float CameraView::NormalizedZoom() const {
    const float range = maxZoom - minZoom;
    // With limits 10 and 30, a distance of 15 gives 0.25. Equal limits give 0 instead of a
    // division by zero, and a distance outside the limits gives a value outside 0 to 1.
    return range != 0.0f ? (zoomDistance - minZoom) / range : 0.0f;
}

engine::Vector3 CameraView::ShootRay(engine::Vector2 screenPosition) const {
    const engine::Camera* held = camera.Get();
    if (!held) return engine::Vector3(0.0f);
    const engine::Ray ray = held->ScreenPointToRay(engine::Vector3(screenPosition, 0.0f));
    // A level ray never meets the ground plane. Zero is the answer for every miss, so callers
    // cannot tell it from a hit on the world origin.
    if (ray.direction.y == 0.0f) return engine::Vector3(0.0f);
    // Solves for height zero: from height 10 with a direction y of -0.5 the distance is 20. A
    // negative distance means the plane lies behind the ray.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0.0f) return engine::Vector3(0.0f);
    return ray.origin + ray.direction * distance;
}

engine::Vector3 CameraView::LookAtPosition() const {
    const engine::Camera* held = camera.Get();
    if (!held) return engine::Vector3(0.0f);
    const engine::Vector4 rect = held->PixelRect();
    // The rect holds x, y, width and height, so 0, 0, 1920, 1080 gives the centre 960, 540.
    return ShootRay(engine::Vector2(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f));
}

bool CameraView::CanCameraSeeWorldPoint(const engine::Vector3& worldPoint) const {
    const engine::Camera* held = camera.Get();
    if (!held) return false;
    // Tests the frame only: a point hidden behind other objects still counts as seen, while one
    // exactly on the edge does not.
    const engine::Vector3 viewport = held->WorldToViewportPoint(worldPoint);
    // A point behind the camera projects inside the frame too, mirrored.
    return viewport.z > 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
}

float CameraView::FloorHeightUnderCamera() const {
    const engine::Camera* held = camera.Get();
    if (!held || cameraFloorMask == 0) return 0.0f;
    // Cast along the view, so this is the floor the camera looks at, not the floor straight below
    // it.
    const engine::Ray ray{held->Position(), held->Forward()};
    const auto hit = GetRuntime().Physics().Raycast(ray, FLOOR_RAY_LENGTH, cameraFloorMask);
    // Floors below zero count as zero, which is also the height when nothing is hit.
    return hit ? std::max(0.0f, hit->point.y) : 0.0f;
}

float CameraView::FloorHeightAt(const engine::Vector3& position) const {
    if (cameraFloorMask == 0) return 0.0f;
    // Starts 10 units above the position, so with a ray of 100 it finds floors from 10 above to 90
    // below.
    const engine::Ray ray{position + engine::Vector3(0.0f, 10.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f)};
    const auto hit = GetRuntime().Physics().Raycast(ray, FLOOR_RAY_LENGTH, cameraFloorMask);
    return hit ? std::max(0.0f, hit->point.y) : 0.0f;
}

bool CameraView::IsOutOfBounds() const { return bounds.IsOutOfBounds(); }

engine::Vector3 CameraView::ClosestBoundsPoint() const { return bounds.ClosestPoint(); }

void CameraView::ApplyZoom() {
    // A local position lets the camera inherit movement from its parents, such as a shake on the
    // object between it and the rig.
    if (engine::SceneObject* cameraObject = CameraTransform()) cameraObject->localPosition = direction * zoomDistance;
}

void CameraView::Update() {
    const engine::FrameTime& time = GetRuntime().Time();
    const float deltaTime = time.DeltaTime();
    engine::SceneObject& rig = GetSceneObject();
    input.ApplyWheel();
    // Placing the camera before the floor query below makes that ray start from this frame's zoom.
    ApplyZoom();
    moves.StepFollow(deltaTime);
    engine::Vector3 position = rig.WorldPosition();
    const engine::Vector3 floor(position.x, FloorHeightUnderCamera(), position.z);
    // Only the height differs between the two points, so this eases the rig up or down and leaves
    // x and z alone. It runs during drags and focuses too.
    rig.SetWorldPosition(MoveToward(position, floor, deltaTime * 3.5f));
    // A drag, pinch or focus decides the position itself; snapping or coasting would pull against
    // it, and a position held that way is not saved.
    if (IsDragging || input.IsPinching() || HasFocus()) return;
    if (bounds.IsOutOfBounds()) {
        bounds.SnapBack(deltaTime);
    } else {
        // Snapping back and coasting exclude each other, so inertia cannot carry a rig that is
        // already outside any further.
        input.Coast(time.UnscaledDeltaTime());
    }
    moves.SavePosition();
}

// Changes the distance only; the camera moves at the next ApplyZoom.
void CameraView::SetZoom(float distance) { zoomDistance = std::clamp(distance, minZoom, maxZoom); }

void CameraView::DisableZoomLimitations() {
    // The wider range also changes what normalized values mean: with minZoom 10, a distance of 20
    // goes from 0.5 under a maxZoom of 30 to about 0.026.
    maxZoom = 400.0f;
    // Pushed out so that the scene is not clipped away at the larger distances.
    if (engine::Camera* held = camera.Get()) held->farClipPlane = 5000.0f;
}

void CameraView::EnableBlockingLayer(engine::LayerMask mask) { input.EnableBlockingLayer(mask); }

engine::Tween CameraView::TweenTo(const AbstractView& view, float time, std::optional<engine::Vector2> offset,
                                  std::optional<float> zoomOnFinish) {
    // Unlike Focus, this does not raise the focus flag, so Update still applies bounds, inertia
    // and saving while the tween runs.
    return TweenPosition(view.GetSceneObject().WorldPosition(), time, offset, zoomOnFinish);
}

engine::Tween CameraView::TweenTo(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                                  std::optional<float> zoomOnFinish) {
    return TweenPosition(position, time, offset, zoomOnFinish);
}

engine::Tween CameraView::TweenPosition(const engine::Vector3& target, float duration,
                                        std::optional<engine::Vector2> offset, std::optional<float> zoomOnFinish) {
    return moves.TweenPosition(target, duration, offset, zoomOnFinish);
}

engine::Tween CameraView::Focus(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                                std::optional<float> zoomOnFinish) {
    return moves.Focus(position, time, offset, zoomOnFinish);
}

engine::Tween CameraView::Focus(const JobEntity& entity, float time, std::optional<engine::Vector2> offset,
                                std::optional<float> zoomOnFinish) {
    return moves.Focus(entity, time, offset, zoomOnFinish);
}

void CameraView::Focus(const CharacterType& characterType, float time) { moves.Focus(characterType, time); }

void CameraView::Follow(engine::SceneObject* target) { moves.Follow(target); }

void CameraView::Unfollow() { moves.Unfollow(); }

void CameraView::Unfocus() { moves.Unfocus(); }

void CameraView::KillTweens() { moves.KillTweens(); }

// The tween writes zoomDistance directly, without the clamp in SetZoom.
void CameraView::TweenZoom(float normalizedZoom, float time) { moves.TweenZoom(normalizedZoom, time); }

void CameraView::Punch() { moves.Punch(); }

void CameraView::Shake(float duration, float intensity) { moves.Shake(duration, intensity); }

}  // namespace canopy
