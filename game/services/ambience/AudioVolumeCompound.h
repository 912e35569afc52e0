#pragma once
// The union of the volumes below it (on its own object and its descendants):
// the nearest of their closest points. The volumes are gathered on first use
// and kept; one destroyed since is skipped.

#include <vector>

#include "engine/scene/Object.h"
#include "game/services/ambience/AudioVolume.h"

namespace canopy {

class AudioVolumeCompound : public AudioVolume {
public:
    std::vector<engine::Handle<AudioVolume>> childAudioVolumes;

    // Without any other volume: the error "No child volumes, will simply return point", and point.
    engine::Vector3 GetClosestVolumePoint(const engine::Vector3& point) override;

private:
    void CollectChildVolumes();

    bool collected = false;
};

}  // namespace canopy
