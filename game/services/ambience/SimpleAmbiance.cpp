/*
 * Plays one positioned loop from the game-initialized signal until destruction. The flag
 * isInitialized is raised once the instance has started and gates both the per-frame follow and
 * the stop.
 */
#include "game/services/ambience/SimpleAmbiance.h"

#include "engine/scene/SceneReadContext.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/ambience/AmbianceEvents.h"
#include "game/services/ambience/AudioVolume.h"

namespace canopy {

void SimpleAmbiance::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "ambienceVolume", ambienceVolume);
    context.Read(fields, "soundpathAmbiance", soundpathAmbiance);
}

void SimpleAmbiance::OnGameInitialized() {
    // A second signal would replace the handle while the first loop still played.
    if (isInitialized) return;
    soundEventInstance = AudioMiddleware::CreateInstance(soundpathAmbiance);
    // This position stays in force while the volume or the camera rig is absent.
    soundEventInstance.Set3DPosition(GetSceneObject());
    soundEventInstance.Start();
    isInitialized = true;
}

void SimpleAmbiance::Update() {
    if (isInitialized) AmbianceEvents::FollowVolume(soundEventInstance, ambienceVolume.Get());
}

void SimpleAmbiance::OnDestroy() {
    AmbianceComponent::OnDestroy();
    if (isInitialized) AmbianceEvents::Stop(soundEventInstance);
    isInitialized = false;
}

}  // namespace canopy
