/*
 * Shows its object on a spawn and starts a delayed routine that hides it again. Both the spawn and
 * Hide stop the routine kept in the handle first, so at most one hide is pending.
 */
#include "game/views/SpawnActivationComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"

namespace canopy {

void SpawnActivationComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "activeDuration", activeDuration);
}

void SpawnActivationComponent::Hide() {
    RoutineHost::Stop(routine);
    routine = engine::RoutineHandle();
    GetSceneObject().SetActive(false);
}

void SpawnActivationComponent::PlaySpawnAnimation() {
    engine::SceneObject* object = &GetSceneObject();
    object->SetActive(true);
    // Without this, an earlier spawn's timer would cut the new showing short.
    RoutineHost::Stop(routine);
    // The object may be gone when the delay ends, so the callback looks it up again.
    engine::Handle<engine::SceneObject> held(object);
    routine = RoutineHost::Delay(activeDuration, [held] {
        if (engine::SceneObject* shown = held.Get()) shown->SetActive(false);
    }, true);
}

}  // namespace canopy
