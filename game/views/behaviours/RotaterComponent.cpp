/*
 * Adds a small turn to the object's rotation each frame, scaled by the frame's delta time so the
 * speed does not depend on frame rate.
 */
#include "game/views/behaviours/RotaterComponent.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void RotaterComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "rotation", rotation);
}

void RotaterComponent::Turn(float seconds) {
    // On the right: about the object's own axes.
    engine::SceneObject& object = GetSceneObject();
    // A rotation of 90 about y over 0.5 seconds adds 45 degrees.
    object.localRotation = object.localRotation * engine::FromEulerDegrees(rotation * seconds);
}

void RotaterComponent::Update() { Turn(GetRuntime().Time().DeltaTime()); }

}  // namespace canopy
