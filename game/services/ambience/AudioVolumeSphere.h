#pragma once
// The unit sphere (radius 1) of its object's transform; a stretched transform
// makes it an ellipsoid, whose answer is the point along the local direction.

#include "game/services/ambience/AudioVolume.h"

namespace canopy {

class AudioVolumeSphere : public AudioVolume {
public:
    engine::Vector3 GetClosestVolumePoint(const engine::Vector3& point) override;
};

}  // namespace canopy
