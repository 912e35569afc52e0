#include "game/creatures/spawning/CameraSight.h"

#include "engine/render/Camera.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

bool CameraSight::InViewport(const engine::Vector3& viewportPoint) {
    return viewportPoint.z > 0.0f && viewportPoint.x > 0.0f && viewportPoint.x <= 1.0f && viewportPoint.y > 0.0f &&
           viewportPoint.y <= 1.0f;
}

bool CameraSight::Sees(const engine::Camera& camera, const engine::Vector3& worldPoint) {
    return InViewport(camera.WorldToViewportPoint(worldPoint));
}

bool CameraSight::Sees(const engine::Vector3& worldPoint) {
    const engine::Camera* camera = Current();
    return camera && Sees(*camera, worldPoint);
}

engine::Camera* CameraSight::Current() {
    if (CameraView::Exists())
        if (engine::Camera* camera = CameraView::Instance()->Camera()) return camera;
    return engine::Camera::Main();
}

}  // namespace canopy
