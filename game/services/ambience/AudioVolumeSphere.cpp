/*
 * Pulls outside points onto the local unit sphere and keeps inside ones, so a zero vector is never
 * normalized: (0, 0, 4) becomes (0, 0, 1).
 */
#include "game/services/ambience/AudioVolumeSphere.h"

namespace canopy {

engine::Vector3 AudioVolumeSphere::GetClosestVolumePoint(const engine::Vector3& point) {
    const engine::Vector3 local = ToLocal(point);
    return ToWorld(glm::length(local) > 1.0f ? glm::normalize(local) : local);
}

}  // namespace canopy
