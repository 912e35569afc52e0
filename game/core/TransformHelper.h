#pragma once
// Transform chores shared by pooled widgets and effects.

#include "engine/scene/SceneObject.h"

namespace canopy {

class TransformHelper {
public:
    // Local position zero, local rotation identity, local scale one.
    static void Reset(engine::SceneObject& transform);
};

}  // namespace canopy
