#pragma once
// A point found on a navigation mesh.

#include "engine/core/Math.h"

namespace engine {

struct NavHit {
    Vector3 position{0.0f};
    // The up side of the polygon the point lies on.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

}  // namespace engine
