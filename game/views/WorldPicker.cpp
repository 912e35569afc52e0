/*
 * Finds the object under a screen point by casting a ray from the main camera, and wraps that
 * search as a function for the gesture recognizer.
 */
#include "game/views/WorldPicker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

engine::SceneObject* WorldPicker::Pick(engine::Runtime& runtime, engine::Vector2 screenPoint) {
    const engine::Camera* camera = runtime.Rendering().MainCamera();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPoint, 0.0f));
    // The far plane limits the ray, so nothing beyond the camera's drawing range is picked.
    const auto hit = runtime.Physics().Raycast(ray, camera->farClipPlane, PICKABLE);
    return hit && hit->collider ? &hit->collider->GetSceneObject() : nullptr;
}

engine::GestureRecognizer::Picker WorldPicker::Picker(engine::Runtime& runtime) {
    // Holds the runtime by reference, so the runtime must outlive the picker.
    return [&runtime](engine::Vector2 point) { return Pick(runtime, point); };
}

}  // namespace canopy
