#pragma once
// Random directions the flock kinds draw: a point on the unit sphere and
// the climb of a take-off.

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace canopy {

class BoidRandom {
public:
    BoidRandom() = delete;

    static engine::Vector3 OnUnitSphere(engine::Random& random);
    // The unit vector a random angle in [minAngle, maxAngle] degrees above
    // the horizontal, at a random heading.
    static engine::Vector3 TakeOffDirection(engine::Random& random, float minAngle, float maxAngle);
};

}  // namespace canopy
