#pragma once
// The camera rig of the world scene (CameraView::Instance()). The rig stands
// on the ground; its camera is a child along a fixed viewing direction at the
// zoom distance, and a separate shake object carries the shake.
//
// One finger drags the world (with inertia, an elastic pull beyond the
// bounds and a snap back into them), a pinch or the wheel zooms, and states
// move the rig by tweens (TweenTo, Focus, Follow, TweenZoom, Punch, Shake).
// Once the game is loaded the rig writes its position into the world each
// frame and restores it from there at start-up.
//
// Bounds are the colliders on cameraBoundsMask (CameraBoundsView boxes); the
// floor height comes from rays against cameraFloorMask.
//
// The rig owns its parts: CameraInput (gestures), CameraBounds (the elastic
// edge and snap back) and CameraMoves (tweens and the saved position).
//
// Authored fields: "camera" and "shakeTransform" (paths; without one, the
// object between the rig and its camera shakes), "cameraBoundsMask",
// "cameraFloorMask" (ints), "maxZoom", "minZoom", "velocityDeadzone",
// "dragVelocityMultiplier", "pinchMultiplier", "scrollSensitivity".

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/ComponentSingleton.h"
#include "game/core/Signal.h"
#include "game/views/camera/CameraBounds.h"
#include "game/views/camera/CameraInput.h"
#include "game/views/camera/CameraMoves.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace canopy {

class AbstractView;
class CharacterType;
class JobEntity;

class CameraView : public ComponentSingleton<CameraView> {
public:
    static constexpr float MAX_ELASTIC_DISTANCE = CameraBounds::MAX_ELASTIC_DISTANCE;
    static constexpr std::size_t BOUNDS_BUFFER_SIZE = CameraBounds::BUFFER_SIZE;

    // Asked at a drag start whether the pointer is over a UI element; such
    // drags leave the camera alone. Unset: never over UI. The UI installs it.
    static inline std::function<bool(engine::Vector2 screenPoint)> IsPointerOverUI;

    // pure steps of the rig, for its callers and tests
    // The drag factor at a distance beyond the bounds.
    static float ElasticFactor(float distanceOutside) { return CameraBounds::ElasticFactor(distanceOutside); }
    // One frame of inertia damping.
    static engine::Vector3 DampVelocity(const engine::Vector3& velocity, float deadzone) {
        return CameraInput::DampVelocity(velocity, deadzone);
    }

    Signal<> DraggedSignal;
    Signal<> StartDragSignal;
    Signal<> EndDragSignal;
    bool EnableDragging = true;

    // settings
    engine::LayerMask cameraBoundsMask = 0;
    engine::LayerMask cameraFloorMask = 0;
    float maxZoom = 350.0f;
    float minZoom = 130.0f;
    float velocityDeadzone = 5.0f;
    float dragVelocityMultiplier = 1.0f;
    float pinchMultiplier = 1.0f;
    float scrollSensitivity = 7.5f;

    // values
    engine::Vector3 LookAtPosition() const;
    engine::Camera* Camera() const { return camera.Get(); }
    engine::SceneObject* CameraTransform() const;
    float NormalizedZoom() const;
    float ZoomDistance() const { return zoomDistance; }
    // The zoom distance of the default view: the camera's authored distance
    // from the rig, taken on the first frame.
    float DefaultZoomDistance() const { return defaultZoomDistance; }
    float TargetNormalizedZoom = 0.0f;
    bool IsDragging = false;
    bool HasFocus() const { return moves.HasFocus(); }
    bool IsInitialized() const { return moves.IsInitialized(); }
    const engine::Vector3& Velocity() const { return input.Velocity(); }
    void SetVelocity(const engine::Vector3& value) { input.SetVelocity(value); }

    // moves
    engine::Tween TweenTo(const AbstractView& view, float time = 0.8f,
                          std::optional<engine::Vector2> offset = std::nullopt,
                          std::optional<float> zoomOnFinish = std::nullopt);
    engine::Tween TweenTo(const engine::Vector3& position, float time = 0.8f,
                          std::optional<engine::Vector2> offset = std::nullopt,
                          std::optional<float> zoomOnFinish = std::nullopt);
    engine::Tween TweenPosition(const engine::Vector3& target, float duration,
                                std::optional<engine::Vector2> offset = std::nullopt,
                                std::optional<float> zoomOnFinish = std::nullopt);
    engine::Tween Focus(const engine::Vector3& position, float time = 0.8f,
                        std::optional<engine::Vector2> offset = std::nullopt,
                        std::optional<float> zoomOnFinish = std::nullopt);
    engine::Tween Focus(const JobEntity& entity, float time = 0.8f,
                        std::optional<engine::Vector2> offset = std::nullopt,
                        std::optional<float> zoomOnFinish = std::nullopt);
    void Focus(const CharacterType& characterType, float time = 1.5f);
    void Follow(engine::SceneObject* target);
    void Unfollow();
    void Unfocus();
    void KillTweens();
    void TweenZoom(float normalizedZoom, float time = 1.0f);
    void Punch();
    void Shake(float duration, float intensity);
    // Viewport x and y strictly inside 0..1, and in front of the camera.
    bool CanCameraSeeWorldPoint(const engine::Vector3& worldPoint) const;
    // The ground point (the plane y = 0) under a screen point; zero when the
    // ray misses the plane.
    engine::Vector3 ShootRay(engine::Vector2 screenPosition) const;
    void EnableBlockingLayer(engine::LayerMask mask);
    void DisableBlockingLayer() { input.DisableBlockingLayer(); }
    void SetZoom(float distance);
    void DisableZoomLimitations();
    void Initialize();

    // The nearest point of the nearest bounds collider; the rig's own
    // position when there are no bounds at all.
    engine::Vector3 ClosestBoundsPoint() const;
    bool IsOutOfBounds() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The parts work on the rig's zoom, camera and settings.
    friend class CameraInput;
    friend class CameraBounds;
    friend class CameraMoves;

    static engine::Vector3 MoveToward(const engine::Vector3& from, const engine::Vector3& to, float t);

    void OnGameInitialized() { Initialize(); }
    void ApplyZoom();
    float FloorHeightUnderCamera() const;
    float FloorHeightAt(const engine::Vector3& position) const;

    engine::Handle<engine::SceneObject> cameraObject;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::SceneObject> shakeTransform;
    engine::Vector3 direction{0.0f, 0.766f, -0.643f};
    bool started = false;
    float zoomDistance = 240.0f;
    float defaultZoomDistance = 240.0f;
    CameraInput input{*this};
    CameraBounds bounds{*this};
    CameraMoves moves{*this};
    engine::ScopedConnection gameInitialized;
};

}  // namespace canopy
