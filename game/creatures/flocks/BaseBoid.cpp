/*
 * Answers a boid's questions about its region by walking through the group's boxes: whether a
 * point touches one, and which centre is nearest.
 */
#include "game/creatures/flocks/BaseBoid.h"

#include <limits>

#include "game/creatures/flocks/BoidBoxCollider.h"

namespace canopy {

bool BaseBoid::CheckBoundsCollision(const engine::Vector3& at, float objectRadius) const {
    for (const BoidBoxCollider* box : bounds)
        if (box->CheckCollision(at, objectRadius)) return true;
    return false;
}

engine::Vector3 BaseBoid::GetClosestBoundsCenter(const engine::Vector3& at) const {
    engine::Vector3 closest{0.0f};
    float best = std::numeric_limits<float>::max();
    for (const BoidBoxCollider* box : bounds) {
        const engine::Vector3 offset = box->Position() - at;
        const float squared = glm::dot(offset, offset);
        // Squared distances rank the same as real ones, and on a tie the earlier box stays.
        if (squared < best) {
            best = squared;
            closest = box->Position();
        }
    }
    return closest;
}

}  // namespace canopy
