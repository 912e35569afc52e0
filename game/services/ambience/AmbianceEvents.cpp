/*
 * Static helpers that place and end ambience events, using the camera rig's ground position as the
 * listener.
 */
#include "game/services/ambience/AmbianceEvents.h"

#include "engine/scene/SceneObject.h"
#include "game/services/ambience/AudioVolume.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

std::optional<engine::Vector3> AmbianceEvents::ListenerPoint() {
    if (!CameraView::Exists()) return std::nullopt;
    engine::Vector3 point = CameraView::Instance()->GetSceneObject().WorldPosition();
    // Camera height plays no part in the distance to a volume: a rig at (3, 12, 5) counts as (3,
    // 0, 5).
    point.y = 0.0f;
    return point;
}

void AmbianceEvents::Stop(engine::AudioEventInstance& instance) {
    instance.Stop(engine::AudioStopMode::AllowFadeOut);
    instance.Release();
    // An empty handle keeps the owner from steering an event it has already released.
    instance = {};
}

void AmbianceEvents::FollowVolume(engine::AudioEventInstance& instance, AudioVolume* volume) {
    const auto listener = ListenerPoint();
    if (volume && listener) instance.Set3DPosition(volume->GetClosestVolumePoint(*listener));
}

}  // namespace canopy
