/*
 * Picks the direction a drawn animal faces and turns it into a rotation.
 */
#include "game/creatures/flocks/DrawnPose.h"

#include "game/core/MathHelper.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

engine::Quaternion DrawnPose::Facing(const engine::Vector3& lag, const engine::Vector3& forward,
                                     const engine::Vector3& up, const engine::Vector3& lagUp,
                                     const engine::Quaternion& previous) {
    // Compares squares, so the limit is a distance of 0.1; shorter lags give too unsteady a
    // direction to face along.
    if (glm::dot(lag, lag) < 0.01f) return FlockMath::LookRotation(forward, up).value_or(previous);
    return FlockMath::LookRotation(lag, MathHelper::DoubleCross(lag, lagUp)).value_or(previous);
}

}  // namespace canopy
