/*
 * Starts the particle system when the base class fires, or does nothing if the object has none.
 */
#include "game/views/SpawnParticleComponent.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

void SpawnParticleComponent::Fire() {
    if (auto* system = GetComponent<engine::ParticleSystem>()) system->Play();
}

}  // namespace canopy
