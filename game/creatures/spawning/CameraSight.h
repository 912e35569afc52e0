#pragma once
// Whether the rig's camera (else the main camera) sees a world point: its
// viewport point has x and y in (0, 1] and lies in front of the camera. A
// point behind the camera projects mirrored into the same square, so the
// depth must be positive too.

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace canopy {

class CameraSight {
public:
    static bool InViewport(const engine::Vector3& viewportPoint);
    static bool Sees(const engine::Camera& camera, const engine::Vector3& worldPoint);
    // False without a camera.
    static bool Sees(const engine::Vector3& worldPoint);
    static engine::Camera* Current();
};

}  // namespace canopy
