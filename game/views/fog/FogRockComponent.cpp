/*
 * Removes a rock's visual, either at once or after a particle effect and a sound. The delayed path
 * goes through RoutineHost, and the handle it returns ties the calls together: Dissolve and
 * OnDestroy both stop what is still pending. An effect, sound or visual that is not there is
 * skipped.
 */
#include "game/views/fog/FogRockComponent.h"

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/RoutineHost.h"
#include "game/views/SpawnAnimationSoundComponent.h"
#include "game/views/SpawnParticleComponent.h"

namespace canopy {

void FogRockComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "dissolveEffect", dissolveEffect);
    context.ReferenceComponent(fields, "soundEffect", soundEffect);
    context.ReferenceObject(fields, "rockVisual", rockVisual);
    context.Read(fields, "dissolveDuration", dissolveDuration);
    // Dissolve does not wait for this delay; it is only handed out through FogDissolveDelay.
    context.Read(fields, "fogDissolveDelay", fogDissolveDelay);
}

void FogRockComponent::OnDestroy() { RoutineHost::Stop(hideVisual); }

bool FogRockComponent::IsVisualShown() const { return rockVisual && rockVisual->ActiveSelf(); }

void FogRockComponent::HideVisual() const {
    if (engine::SceneObject* visual = rockVisual.Get()) visual->SetActive(false);
}

void FogRockComponent::Dissolve(bool instant) {
    // A repeated call starts the wait over: with a duration of 0.5, calls at 0 and 0.3 seconds
    // hide the visual at 0.8.
    RoutineHost::Stop(hideVisual);
    if (instant) {
        HideVisual();
        return;
    }
    if (SpawnParticleComponent* effect = dissolveEffect.Get()) effect->PlaySpawnAnimation();
    if (SpawnAnimationSoundComponent* sound = soundEffect.Get()) sound->PlaySpawnAnimation();
    // The rock may be gone by then: the handle says so.
    hideVisual = RoutineHost::Delay(
        dissolveDuration, [rock = engine::Handle<FogRockComponent>(this)] {
            if (FogRockComponent* self = rock.Get()) self->HideVisual();
        },
        true);
}

}  // namespace canopy
