#pragma once
// Rotations from Euler degrees as the world is authored: z, then x, then y.

#include "engine/core/Math.h"

namespace engine {

inline Quaternion FromEulerDegrees(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return qy * qx * qz;
}

}  // namespace engine
