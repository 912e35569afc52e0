/*
 * Gets an up vector from two cross products; it is not normalized, and is zero when up is parallel
 * to forward.
 */
#include "game/core/MathHelper.h"

namespace canopy {

engine::Vector3 MathHelper::DoubleCross(const engine::Vector3& forward, const engine::Vector3& up) {
    return glm::cross(forward, glm::cross(up, forward));
}

}  // namespace canopy
