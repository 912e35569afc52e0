/*
 * Converts between screen or viewport points and the world through the main camera, which is
 * fetched anew on each call. Both ground lookups go through GroundPoint and differ in how they
 * report a miss.
 */
#include "game/core/ScreenHelper.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Ray.h"

namespace canopy {
namespace {

// Where the ray meets the plane y = 0 in front of its origin.
std::optional<engine::Vector3> GroundPoint(const engine::Ray& ray) {
    // A ray nearly parallel to the ground would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-6f) return std::nullopt;
    // Solves origin.y + distance * direction.y = 0: height 10 with direction.y -0.5 gives 20,
    // while +0.5 gives -20, a point behind the origin, which is rejected.
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0.0f) return std::nullopt;
    return ray.GetPoint(distance);
}

}  // namespace

engine::Vector3 ScreenHelper::ScreenToWorldPosition(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    const std::optional<engine::Vector3> point =
        camera ? GroundPoint(camera->ScreenPointToRay(engine::Vector3(screen, 0.0f))) : std::nullopt;
    if (point) return *point;
    engine::Log::Error("Screen to cell positions could not find plane");
    return engine::Vector3(std::numeric_limits<float>::max());
}

std::optional<engine::Vector3> ScreenHelper::WorldToScreenPosition(const engine::Vector3& world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

engine::Vector3 ScreenHelper::ViewportToWorldPosition(engine::Vector2 viewport) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return engine::Vector3(0.0f);
    return GroundPoint(camera->ViewportPointToRay(engine::Vector3(viewport, 0.0f))).value_or(engine::Vector3(0.0f));
}

bool ScreenHelper::WorldToScreenPoint(const engine::Vector3& world, engine::Vector2& screen) {
    const std::optional<engine::Vector3> point = WorldToScreenPosition(world);
    // On false, screen keeps its old value, so check the result before reading it.
    if (!point || point->z < 0.0f) return false;
    screen = engine::Vector2(point->x, point->y);
    return true;
}

}  // namespace canopy
