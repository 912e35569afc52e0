/*
 * Moves an object by its velocity each update, unless the body is kinematic or no time has passed.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void Rigidbody::Update() {
    if (isKinematic) return;
    Runtime& runtime = GetRuntime();
    const float seconds = runtime.Time().DeltaTime();
    if (seconds <= 0.0f) return;
    // Velocity changes before position: from rest, 0.1 s at -9.81 gives -0.981 and a move of
    // -0.0981 in that same step.
    if (useGravity) velocity += runtime.Physics().Gravity() * seconds;
    SceneObject& object = GetSceneObject();
    object.SetWorldPosition(object.WorldPosition() + velocity * seconds);
}

void Rigidbody::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "velocity", velocity);
    context.Read(fields, "useGravity", useGravity);
    context.Read(fields, "isKinematic", isKinematic);
}

}  // namespace engine
