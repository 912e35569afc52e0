#include "game/core/ScreenHelper.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace canopy {

engine::Vector3 ScreenHelper::ViewportToWorldPosition(engine::Vector2 viewport) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return engine::Vector3(0.0f);
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(viewport, 0.0f));
    if (std::abs(ray.direction.y) < 1e-6f) return engine::Vector3(0.0f);
    const float distance = -ray.origin.y / ray.direction.y;
    if (distance < 0.0f) return engine::Vector3(0.0f);
    return ray.GetPoint(distance);
}

bool ScreenHelper::WorldToScreenPoint(const engine::Vector3& world, engine::Vector2& screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vector3 point = camera->WorldToScreenPoint(world);
    if (point.z < 0.0f) return false;
    screen = engine::Vector2(point.x, point.y);
    return true;
}

}  // namespace canopy
