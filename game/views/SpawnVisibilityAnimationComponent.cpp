/*
 * Switches one object on or off, at once or through a delayed routine whose handle is kept, so
 * that each new call cancels the switch still pending.
 */
#include "game/views/SpawnVisibilityAnimationComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"

namespace canopy {

void SpawnVisibilityAnimationComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "target", target);
    context.Read(fields, "showDelay", showDelay);
    context.Read(fields, "hideDelay", hideDelay);
}

void SpawnVisibilityAnimationComponent::SetShown(bool shown, float delay) {
    RoutineHost::Stop(delayRoutine);
    delayRoutine = engine::RoutineHandle();
    // Held by handle, because the object may be gone by the time the delay ends; the switch is
    // then skipped.
    engine::Handle<engine::SceneObject> object(target.Get() ? target.Get() : &GetSceneObject());
    auto apply = [object, shown] {
        if (engine::SceneObject* held = object.Get()) held->SetActive(shown);
    };
    if (delay <= 0.0f)
        apply();
    else
        delayRoutine = RoutineHost::Delay(delay, apply, true);
}

}  // namespace canopy
