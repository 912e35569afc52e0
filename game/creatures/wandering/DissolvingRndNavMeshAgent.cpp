/*
 * Adds a visible model and a limited life to the wandering agent. OnCreated loads the model and
 * sets the countdown, Update runs it down, and Dissolve starts a routine that fades the model and
 * then signals that the agent can go. An arrival can also start the fade when TimeBeforeDissolving
 * is zero or less.
 */
#include "game/creatures/wandering/DissolvingRndNavMeshAgent.h"

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/WaitForTween.h"
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"

namespace canopy {

void DissolvingRndNavMeshAgent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BaseRndNavmeshAgent::ReadFields(fields, context);
    context.Read(fields, "visual", visual);
    context.Read(fields, "teleportMaterial", teleportMaterial);
}

void DissolvingRndNavMeshAgent::OnCreated() {
    BaseRndNavmeshAgent::OnCreated();
    if (!visual.empty())
        if (engine::SceneObject* model = GetRuntime().Templates().Instantiate(visual, &GetSceneObject()))
            visualRenderer = model->GetComponentInChildren<engine::MeshRenderer>();
    // Kept so that Dissolving can put the model's own material back after the fade.
    if (engine::MeshRenderer* renderer = visualRenderer.Get()) defaultMaterial = renderer->GetSharedMaterial();
    timeTillDestruction = Settings()->TimeBeforeDissolving;
}

void DissolvingRndNavMeshAgent::Update() {
    const float deltaTime = GetRuntime().Time().DeltaTime();
    if (!(deltaTime > 0.0f)) return;
    timeTillDestruction -= deltaTime;
    // The countdown starts at TimeBeforeDissolving and runs on to its negative: with a setting of
    // 5 it goes from 5 to -5, ten seconds in total.
    if (timeTillDestruction <= -Settings()->TimeBeforeDissolving) Dissolve();
}

void DissolvingRndNavMeshAgent::OnDestinationReached() {
    if (Settings()->TimeBeforeDissolving <= 0.0f) Dissolve();
}

void DissolvingRndNavMeshAgent::Dissolve() {
    // Update calls this again each frame once the time is up, so the flag keeps a second routine
    // from starting.
    if (isDissolving) return;
    isDissolving = true;
    StartRoutine(Dissolving());
}

engine::Routine DissolvingRndNavMeshAgent::Dissolving() {
    engine::MeshRenderer* renderer = visualRenderer.Get();
    // Without a renderer or a material name there is nothing to fade, and the signal goes out
    // without a wait.
    if (renderer && !teleportMaterial.empty()) {
        renderer->SetSharedMaterial(GetRuntime().Rendering().Materials().Get(teleportMaterial));
        renderer->SetFloat(engine::Material::OPACITY, 1.0f);
        engine::Handle<engine::MeshRenderer> fading(renderer);
        engine::Tween fade = GetRuntime().Tweens().Fade(
            [fading] { return fading.Get() ? fading.Get()->GetFloat(engine::Material::OPACITY, 1.0f) : 0.0f; },
            [fading](float value) {
                if (engine::MeshRenderer* target = fading.Get()) target->SetFloat(engine::Material::OPACITY, value);
            },
            0.0f, DISSOLVE_SECONDS);
        // Killed with the agent's other tweens when it is destroyed.
        fade.SetTarget(&GetSceneObject());
        co_await engine::WaitForTween{fade};
        // The handle is asked again because the renderer may have been destroyed during the wait.
        if (engine::MeshRenderer* target = visualRenderer.Get()) target->SetSharedMaterial(defaultMaterial);
    }
    // Sent last, since a listener may destroy the agent in response.
    ReadyToDestroySignal.Dispatch(this);
}

}  // namespace canopy
