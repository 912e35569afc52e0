#pragma once
// Coloured markers dropped into the active scene while finding a fault: a
// sphere or a cube at a world point. Nothing of the game calls them.

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class DebugHelper {
public:
    static engine::SceneObject* SpawnSphere(const engine::Vector3& position, float size, const engine::Vector4& color);
    static engine::SceneObject* SpawnCube(const engine::Vector3& position, const engine::Vector3& scale,
                                          const engine::Vector4& color);
};

}  // namespace canopy
