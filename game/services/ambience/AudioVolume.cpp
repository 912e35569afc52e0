/*
 * Picks the closest answer among several volumes and converts points between world space and an
 * object's local space. Nearest relies on each volume's own GetClosestVolumePoint, so it can mix
 * shapes freely.
 */
#include "game/services/ambience/AudioVolume.h"

#include <limits>

#include "engine/scene/SceneObject.h"

namespace canopy {

std::optional<engine::Vector3> AudioVolume::Nearest(const std::vector<AudioVolume*>& volumes,
                                                    const engine::Vector3& point) {
    std::optional<engine::Vector3> closest;
    float best = std::numeric_limits<float>::infinity();
    for (AudioVolume* volume : volumes) {
        if (!volume) continue;
        const engine::Vector3 candidate = volume->GetClosestVolumePoint(point);
        const engine::Vector3 offset = candidate - point;
        // Squared length gives the same order without a square root: offset (3, 0, 4) gives 25.
        const float distance = glm::dot(offset, offset);
        if (!closest || distance < best) {
            best = distance;
            closest = candidate;
        }
    }
    return closest;
}

engine::Vector3 AudioVolume::ToLocal(const engine::Vector3& world) const {
    // The fourth component 1 makes the matrix's translation apply, as these are positions and not
    // directions.
    return engine::Vector3(glm::inverse(GetSceneObject().LocalToWorld()) * engine::Vector4(world, 1.0f));
}

engine::Vector3 AudioVolume::ToWorld(const engine::Vector3& local) const {
    return engine::Vector3(GetSceneObject().LocalToWorld() * engine::Vector4(local, 1.0f));
}

}  // namespace canopy
