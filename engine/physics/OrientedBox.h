#pragma once
// A box in the world: centre, half of its size along each of its own axes,
// and its rotation.

#include "engine/core/Math.h"

namespace engine {

struct OrientedBox {
    Vector3 center{0.0f};
    Vector3 halfExtents{0.5f};
    Quaternion rotation = IdentityRotation();
};

}  // namespace engine
