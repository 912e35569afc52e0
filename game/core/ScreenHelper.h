#pragma once
// Points of the screen on the ground: where the ray from the main camera
// through a screen or viewport point meets the horizontal plane through the
// world origin, and the way back.

#include <optional>

#include "engine/core/Math.h"

namespace canopy {

class ScreenHelper {
public:
    // The ground point under a screen point (pixels from the bottom left).
    // With no main camera, or a ray that does not meet the ground in front of
    // the camera, logs "Screen to cell positions could not find plane" and
    // returns the largest float on all three axes.
    static engine::Vector3 ScreenToWorldPosition(engine::Vector2 screen);
    // The main camera's screen point of a world point (z: its depth), or none
    // without a camera.
    static std::optional<engine::Vector3> WorldToScreenPosition(const engine::Vector3& world);

    // The ground point under a viewport point (0..1 from the bottom left).
    // The world origin when there is no main camera or the ray misses the plane.
    static engine::Vector3 ViewportToWorldPosition(engine::Vector2 viewport);
    // The main camera's screen point (pixels from the bottom left) of a
    // world point, or none behind the camera or without a camera.
    static bool WorldToScreenPoint(const engine::Vector3& world, engine::Vector2& screen);
};

}  // namespace canopy
