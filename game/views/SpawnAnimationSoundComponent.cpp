/*
 * Supplies the sound for the base class's one-time spawn, played at the object's world position at
 * that moment.
 */
#include "game/views/SpawnAnimationSoundComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/services/AudioMiddleware.h"

namespace canopy {

void SpawnAnimationSoundComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "audioEvent", audioEvent);
}

void SpawnAnimationSoundComponent::Fire() {
    // With no event it stays silent, yet still counts as spawned.
    if (!audioEvent.empty()) AudioMiddleware::PlayOneShot(audioEvent, GetSceneObject().WorldPosition());
}

}  // namespace canopy
