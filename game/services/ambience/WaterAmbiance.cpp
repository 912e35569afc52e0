/*
 * Keeps a static list of live water markers and finds the point of their volumes closest to a
 * target. The list holds raw pointers, so each marker must be erased in OnDestroy before it goes
 * away.
 */
#include "game/services/ambience/WaterAmbiance.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/services/ambience/AudioVolume.h"

namespace canopy {

engine::Vector3 WaterAmbiance::GetClosestPoint(const engine::Vector3& target) {
    std::vector<AudioVolume*> volumes;
    for (const WaterAmbiance* marker : waterAmbiances) volumes.push_back(marker->ambienceVolume.Get());
    if (const auto closest = AudioVolume::Nearest(volumes, target)) return *closest;
    engine::Log::Error("No child volumes, will simply return target position");
    return target;
}

void WaterAmbiance::Awake() {
    ambienceVolume = engine::Handle<AudioVolume>(GetComponent<AudioVolume>());
    // A marker without a volume still joins the list; its null entry is skipped by Nearest.
    if (!ambienceVolume) engine::Log::Warning("Water ambiance '" + GetSceneObject().Name() + "' has no audio volume");
    waterAmbiances.push_back(this);
}

void WaterAmbiance::OnDestroy() { std::erase(waterAmbiances, this); }

}  // namespace canopy
