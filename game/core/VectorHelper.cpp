/*
 * Turns an angle into a unit vector in the xy plane, 90 degrees giving about (0, 1, 0), and limits
 * vectors per component.
 */
#include "game/core/VectorHelper.h"

#include <cmath>

namespace canopy {

engine::Vector3 VectorHelper::GetVectorFromAngle(float degrees) {
    const float radians = glm::radians(degrees);
    return engine::Vector3(std::cos(radians), std::sin(radians), 0.0f);
}

engine::Vector3 VectorHelper::ClampVector(const engine::Vector3& value, const engine::Vector3& min,
                                          const engine::Vector3& max) {
    // Each min must not exceed its max; glm leaves that case undefined.
    return glm::clamp(value, min, max);
}

}  // namespace canopy
