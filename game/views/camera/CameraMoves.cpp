/*
 * Moves the camera rig by tween or by following an object, and restores and stores its resting
 * position. Focus and Follow raise hasFocus, which makes the owner's Update skip bounds, coasting
 * and saving, and makes drags do nothing until Unfocus or Unfollow lowers it. Position tweens act
 * on the rig, while the zoom tween changes only the owner's zoomDistance, which ApplyZoom later
 * turns into a camera position.
 */
#include "game/views/camera/CameraMoves.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/JobEntity.h"
#include "game/world/World.h"

namespace canopy {

engine::Tween CameraMoves::TweenPosition(const engine::Vector3& target, float duration,
                                         std::optional<engine::Vector2> offset, std::optional<float> zoomOnFinish) {
    engine::Vector3 goal(target.x, owner.FloorHeightAt(target), target.z);
    engine::SceneObject* cameraObject = owner.CameraTransform();
    engine::Camera* held = owner.Camera();
    // Shifts the goal so that the target ends up at the screen centre minus the offset instead of
    // at the centre. zoomOnFinish serves only this calculation and starts no zoom; with limits 10
    // and 30, 0.5 means a distance of 20.
    if (offset && cameraObject && held) {
        const engine::Vector3 remembered = cameraObject->WorldPosition();
        const float zoom = zoomOnFinish ? owner.minZoom + (owner.maxZoom - owner.minZoom) * *zoomOnFinish : owner.zoomDistance;
        // ShootRay works from the live camera, so the camera is placed as it will stand on
        // arrival, measured, and put back before the method returns.
        cameraObject->SetWorldPosition(goal + owner.direction * zoom);
        const engine::Vector4 rect = held->PixelRect();
        const engine::Vector2 centre(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f);
        goal += owner.ShootRay(centre) - owner.ShootRay(centre - *offset);
        cameraObject->SetWorldPosition(remembered);
    }
    return owner.GetRuntime().Tweens().Move(&owner.GetSceneObject(), goal, duration).SetEase(engine::Ease::InOutQuad);
}

engine::Tween CameraMoves::Focus(const engine::Vector3& position, float time, std::optional<engine::Vector2> offset,
                                 std::optional<float> zoomOnFinish) {
    hasFocus = true;
    return TweenPosition(position, time, offset, zoomOnFinish);
}

engine::Tween CameraMoves::Focus(const JobEntity& entity, float time, std::optional<engine::Vector2> offset,
                                 std::optional<float> zoomOnFinish) {
    hasFocus = true;
    const engine::SceneObject* target = entity.WorldTransform();
    return TweenPosition(target ? target->WorldPosition() : engine::Vector3(0.0f), time, offset, zoomOnFinish);
}

void CameraMoves::Focus(const CharacterType& characterType, float time) {
    CharacterView* view = CharacterView::FindView(&characterType, true);
    // A character with no view leaves the focus as it was.
    if (!view) return;
    hasFocus = true;
    TweenPosition(view->GetSceneObject().WorldPosition(), time, std::nullopt, std::nullopt);
}

void CameraMoves::Follow(engine::SceneObject* target) {
    hasFocus = true;
    focusTransform = target;
}

void CameraMoves::Unfollow() {
    // Leaves running tweens alone, unlike Unfocus.
    hasFocus = false;
    focusTransform = nullptr;
}

void CameraMoves::Unfocus() {
    hasFocus = false;
    KillTweens();
}

void CameraMoves::KillTweens() {
    owner.GetRuntime().Tweens().KillTweensOf(owner.GetSceneObject());
    // The zoom tween is held separately because its target is the camera's object when there is
    // one, not the rig.
    zoomTweener.Kill();
    zoomTweener = engine::Tween();
    // A zoom stopped partway never reaches its target, so the target becomes the zoom it stopped
    // at.
    owner.TargetNormalizedZoom = owner.NormalizedZoom();
}

void CameraMoves::TweenZoom(float normalizedZoom, float time) {
    owner.TargetNormalizedZoom = normalizedZoom;
    // A zoom still under way would fight the new one each frame.
    zoomTweener.Kill();
    // 0 maps to minZoom and 1 to maxZoom: with limits 10 and 30, 0.25 gives 15. The value is not
    // clamped here.
    const float goal = owner.minZoom + (owner.maxZoom - owner.minZoom) * normalizedZoom;
    CameraView* rig = &owner;
    zoomTweener = owner.GetRuntime()
                      .Tweens()
                      .To([rig] { return rig->zoomDistance; }, [rig](float value) { rig->zoomDistance = value; }, goal, time)
                      .SetEase(engine::Ease::InOutSine)
                      .SetTarget(rig->CameraTransform() ? static_cast<const engine::Object*>(rig->CameraTransform()) : rig);
}

void CameraMoves::Punch() {
    owner.GetRuntime().Tweens().PunchPosition(&owner.GetSceneObject(), engine::Vector3(0.5f), 0.5f, 10, 1.0f);
}

void CameraMoves::Shake(float duration, float intensity) {
    // Shaking a separate object keeps the shake out of the rig's own position, which is the one
    // that gets saved.
    engine::SceneObject* target = owner.shakeTransform.Get();
    if (!target) return;
    owner.GetRuntime().Tweens().ShakePosition(target, duration, intensity, 25, 90.0f, false, true);
}

void CameraMoves::StepFollow(float deltaTime) {
    engine::SceneObject& rig = owner.GetSceneObject();
    // Closes a share of the gap each frame, 1 percent at 0.02 seconds, so the rig slows as it gets
    // near.
    if (engine::SceneObject* followed = focusTransform.Get())
        rig.SetWorldPosition(CameraView::MoveToward(rig.WorldPosition(), followed->WorldPosition(), deltaTime * 0.5f));
}

void CameraMoves::Initialize() {
    if (isInitialized) return;
    if (const World* world = World::Instance().get(); world && world->IsCameraPositionSet)
        owner.GetSceneObject().SetWorldPosition(world->CameraPosition);
    // Set even when no position was stored, since SavePosition waits for it.
    isInitialized = true;
}

void CameraMoves::SavePosition() {
    // Saving before the restore would overwrite the stored position with the one from the scene.
    if (!isInitialized) return;
    if (World* world = World::Instance().get()) {
        world->CameraPosition = owner.GetSceneObject().WorldPosition();
        world->IsCameraPositionSet = true;
    }
}

}  // namespace canopy
