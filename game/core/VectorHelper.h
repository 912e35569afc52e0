#pragma once
// Vectors from angles, and vectors kept inside a box.

#include "engine/core/Math.h"

namespace canopy {

class VectorHelper {
public:
    // (cos a, sin a, 0) for the angle a in degrees.
    static engine::Vector3 GetVectorFromAngle(float degrees);
    // Each component clamped to its own [min, max].
    static engine::Vector3 ClampVector(const engine::Vector3& value, const engine::Vector3& min,
                                       const engine::Vector3& max);
};

}  // namespace canopy
