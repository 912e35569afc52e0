/*
 * Clamps in local space, where the box is axis-aligned: local (2, 0.1, -3) becomes (0.5, 0.1,
 * -0.5).
 */
#include "game/services/ambience/AudioVolumeCube.h"

namespace canopy {

engine::Vector3 AudioVolumeCube::GetClosestVolumePoint(const engine::Vector3& point) {
    return ToWorld(glm::clamp(ToLocal(point), engine::Vector3(-0.5f), engine::Vector3(0.5f)));
}

}  // namespace canopy
