#pragma once
// The unit cube of its object's transform (local -0.5 to 0.5 on each axis),
// placed, turned and stretched by the transform.

#include "game/services/ambience/AudioVolume.h"

namespace canopy {

class AudioVolumeCube : public AudioVolume {
public:
    engine::Vector3 GetClosestVolumePoint(const engine::Vector3& point) override;
};

}  // namespace canopy
