#pragma once
// Small vector math shared by the animal views and flocks.

#include "engine/core/Math.h"

namespace canopy {

class MathHelper {
public:
    // forward x (up x forward): the part of up perpendicular to forward,
    // scaled by |forward|^2. An up vector for a creature facing forward.
    static engine::Vector3 DoubleCross(const engine::Vector3& forward, const engine::Vector3& up);
};

}  // namespace canopy
