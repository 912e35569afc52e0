/*
 * Setup hangs a decoration's view under the ghost and fits the cube to its box. From then on
 * moving or turning the ghost carries the view along, and each new pose goes through Validate,
 * which joins the floor result with the overlap test and colours the cube. Moving validates at
 * once, turning when its tween ends. Drop only plays the bounce on the view; it neither checks
 * validity nor lets the view go.
 */
#include "game/views/DecorationPlacementView.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/services/AudioMiddleware.h"
#include "game/views/DecorationView.h"

namespace canopy {

namespace {

constexpr float FOOTPRINT_MARGIN = 1.05f;
constexpr float DROP_HEIGHT = 0.15f;
constexpr float RISE_SECONDS = 0.15f;
constexpr float SETTLE_SECONDS = 0.5f;
constexpr float PARTICLES_DELAY = 0.1f;
constexpr int DROP_PARTICLE_COUNT = 14;
constexpr const char* DROP_SOUND = "event:/SFX/Feedback/sfx_plant_seed";

// Turns the forward axis and reads its heading on the ground, so any tilt is dropped. A quarter
// turn about y takes forward to (1, 0, 0), and atan2(1, 0) gives 90 degrees.
float YawOf(const engine::Quaternion& rotation) {
    const engine::Vector3 forward = rotation * engine::Vector3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

engine::Quaternion Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 1.0f, 0.0f)); }

}  // namespace

void DecorationPlacementView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "raycastableLayers", raycastableLayers);
    context.Read(fields, "validLayers", validLayers);
    context.Read(fields, "invalidColliderLayers", invalidColliderLayers);
    context.ReadName(fields, "dropEase", dropEase, engine::EaseFromName, "ease");
    context.Read(fields, "cubeHeight", cubeHeight);
}

void DecorationPlacementView::Awake() {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* cube = root.FindByPath("BoundsCube"))
        cubeRenderer = engine::Handle<engine::MeshRenderer>(cube->GetComponent<engine::MeshRenderer>());
    if (engine::SceneObject* particles = root.FindByPath("DropParticles"))
        dropParticles = engine::Handle<engine::ParticleSystem>(particles->GetComponent<engine::ParticleSystem>());
}

void DecorationPlacementView::Setup(DecorationView& view) {
    engine::SceneObject& ghost = GetSceneObject();
    engine::SceneObject& carried = view.GetSceneObject();
    decorationView = &view;
    // The facing moves from the view to the ghost. It must be read before the view's local
    // rotation is reset below, or it would be lost.
    ghost.SetWorldRotation(Yaw(YawOf(carried.WorldRotation())));
    carried.SetParent(&ghost, false);
    carried.localPosition = engine::Vector3(0.0f);
    carried.localRotation = engine::IdentityRotation();
    // Carried, the view is seen by neither the ray nor the overlap test.
    DecorationView::SetLayerOfTree(carried, GHOST_LAYER);
    engine::BoxCollider* own = ghost.GetComponent<engine::BoxCollider>();
    const engine::BoxCollider* shape = view.BoxCollider();
    // A view without a box leaves the cube and the ghost's collider as they were, and
    // Overlapping() reports no overlap for it.
    if (!shape) return;
    if (own) {
        own->size = shape->size;
        own->center = shape->center;
    }
    // The footprint on the ground, turning with the ghost.
    const engine::Vector3 size = shape->WorldBox().halfExtents * 2.0f;
    // The longer side is used both ways, so the cube's base is square. A box of 1 by 2 gives 2 *
    // 1.05 = 2.1.
    const float side = std::max(size.x, size.z) * FOOTPRINT_MARGIN;
    if (engine::MeshRenderer* cube = cubeRenderer.Get()) {
        cube->GetSceneObject().localScale = engine::Vector3(side, cubeHeight, side);
        // Half the height up, plus a small lift off the ground: a cubeHeight of 4.5 puts the
        // centre at 2.255.
        cube->GetSceneObject().localPosition = engine::Vector3(0.0f, cubeHeight / 2.0f + 0.005f, 0.0f);
    }
}

void DecorationPlacementView::SetPosition(engine::Vector2 screenPoint) {
    const engine::Camera* camera = GetRuntime().Rendering().MainCamera();
    if (camera) MoveAlong(camera->ScreenPointToRay(engine::Vector3(screenPoint, 0.0f)));
}

void DecorationPlacementView::MoveAlong(const engine::Ray& ray) {
    const auto hit = GetRuntime().Physics().Raycast(ray, RAY_LENGTH, raycastableLayers);
    if (!hit || !hit->collider) return;
    GetSceneObject().SetWorldPosition(hit->point);
    // Runs after the move, because the overlap test reads the view's box where it now stands.
    Validate(engine::InLayerMask(validLayers, hit->collider->GetSceneObject().Layer()));
}

void DecorationPlacementView::Validate(bool validFloor) {
    // Kept for Rotate, which has no ray of its own to tell what floor lies below.
    lastFloorValid = validFloor;
    isValid = IsValidPlacement(validFloor, Overlapping());
    ShowValidity();
}

bool DecorationPlacementView::Overlapping() const {
    const DecorationView* view = decorationView.Get();
    // BoxCollider() is not const because it caches the collider it finds, hence the cast.
    const engine::BoxCollider* shape = view ? const_cast<DecorationView*>(view)->BoxCollider() : nullptr;
    if (!shape) return false;
    const engine::OrientedBox box = shape->WorldBox();
    // The box is tested with its rotation, so a turned decoration is not judged by a wider upright
    // box. One hit is enough to block.
    return !GetRuntime().Physics().OverlapBox(box.center, box.halfExtents, box.rotation, invalidColliderLayers).empty();
}

void DecorationPlacementView::ShowValidity() {
    if (engine::MeshRenderer* cube = cubeRenderer.Get()) cube->color = isValid ? VALID_COLOR : INVALID_COLOR;
}

void DecorationPlacementView::Rotate(int degrees) {
    // A turn still running is finished first, so the steps add up: two quick turns of 90 from 0
    // end at 180, not at 90 plus wherever the first had got to.
    CompleteTweens();
    engine::SceneObject& ghost = GetSceneObject();
    const engine::Quaternion target = Yaw(YawOf(ghost.WorldRotation()) + static_cast<float>(degrees));
    // The turned pose is checked, with the floor the last ray found.
    GetRuntime().Tweens().Rotate(&ghost, target, ROTATE_SECONDS).OnComplete([this] { Validate(lastFloorValid); });
}

void DecorationPlacementView::Drop() {
    DecorationView* view = decorationView.Get();
    if (!view) return;
    engine::SceneObject& carried = view->GetSceneObject();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // An earlier bounce is ended first, so two sequences never move the view at once.
    tweens.KillTweensOf(carried, true);
    engine::Sequence sequence = tweens.CreateSequence();
    // Both moves are local to the ghost: up 0.15 in 0.15 seconds, then back to 0 in 0.5, 0.65
    // seconds in all.
    sequence.Append(tweens.MoveLocal(&carried, engine::Vector3(0.0f, DROP_HEIGHT, 0.0f), RISE_SECONDS));
    sequence.Append(tweens.MoveLocal(&carried, engine::Vector3(0.0f), SETTLE_SECONDS).SetEase(dropEase));
    // The target is what lets CompleteTweens find the sequence through the view.
    sequence.SetTarget(&carried);
    // The handle is captured by value and read when the delay ends, as the particles may be gone
    // by then.
    tweens.Delay(PARTICLES_DELAY, [handle = dropParticles] {
             if (engine::ParticleSystem* particles = handle.Get()) particles->Emit(DROP_PARTICLE_COUNT);
         })
        .SetTimeMode(engine::TweenTime::Real)
        .SetTarget(&GetSceneObject());
    AudioMiddleware::PlayOneShot(DROP_SOUND, engine::Vector3(0.0f));
}

void DecorationPlacementView::CompleteTweens() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    tweens.KillTweensOf(GetSceneObject(), true);
    // The view has tweens of its own, and may have been released or destroyed, so it is looked up
    // separately from the ghost.
    if (DecorationView* view = decorationView.Get()) tweens.KillTweensOf(view->GetSceneObject(), true);
}

}  // namespace canopy
