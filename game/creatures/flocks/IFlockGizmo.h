#pragma once
// An entry that draws its own editor aid; the colour it leaves for what the
// grid draws after it.

#include "engine/core/Math.h"

namespace canopy {

class IFlockGizmo {
public:
    virtual ~IFlockGizmo() = default;

    virtual engine::Vector4 GizmoColor() const = 0;
    virtual void DrawGizmos() const = 0;
};

}  // namespace canopy
