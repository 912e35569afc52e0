#pragma once
// Where a ray met a collider.

#include "engine/core/Math.h"

namespace engine {

class Collider;

struct Hit {
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    // Along the ray, from its origin.
    float distance = 0.0f;
    // The surface's outward normal at the point.
    Vector3 normal{0.0f};
};

}  // namespace engine
