/*
 * Answers for a group of volumes by passing them to AudioVolume::Nearest, collecting them on the
 * first query.
 */
#include "game/services/ambience/AudioVolumeCompound.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

void AudioVolumeCompound::CollectChildVolumes() {
    // Set even when nothing is found, so the tree is searched once and volumes attached later are
    // not picked up.
    collected = true;
    std::vector<AudioVolume*> found;
    GetSceneObject().GetComponentsInChildren(found);
    // Leaving out this compound keeps GetClosestVolumePoint from calling itself without end.
    for (AudioVolume* volume : found)
        if (volume != this) childAudioVolumes.emplace_back(volume);
}

engine::Vector3 AudioVolumeCompound::GetClosestVolumePoint(const engine::Vector3& point) {
    if (!collected) CollectChildVolumes();
    std::vector<AudioVolume*> volumes;
    for (const auto& handle : childAudioVolumes) volumes.push_back(handle.Get());
    if (const auto closest = Nearest(volumes, point)) return *closest;
    engine::Log::Error("No child volumes, will simply return point");
    return point;
}

}  // namespace canopy
