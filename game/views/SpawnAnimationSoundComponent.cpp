#include "game/views/SpawnAnimationSoundComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/services/Audio.h"
#include "game/views/ViewFields.h"

namespace canopy {

void SpawnAnimationSoundComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext&) {
    ViewFields::Read(fields, "audioEvent", audioEvent);
}

void SpawnAnimationSoundComponent::Fire() {
    if (!audioEvent.empty()) Audio::PlayOneShot(audioEvent, GetSceneObject().WorldPosition());
}

}  // namespace canopy
