#pragma once
// Points of the screen on the ground: where the ray from the main camera
// through a viewport point (0..1 from the bottom left) meets the horizontal
// plane through the world origin.

#include "engine/core/Math.h"

namespace canopy {

class ScreenHelper {
public:
    // The world origin when there is no main camera or the ray misses the plane.
    static engine::Vector3 ViewportToWorldPosition(engine::Vector2 viewport);
    // The main camera's screen point (pixels from the bottom left) of a
    // world point, or none behind the camera or without a camera.
    static bool WorldToScreenPoint(const engine::Vector3& world, engine::Vector2& screen);
};

}  // namespace canopy
