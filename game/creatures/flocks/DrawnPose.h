#pragma once
// How a flock animal is turned when drawn: along its eased lag behind the
// simulated position while it trails, along its own heading once caught up.

#include "engine/core/Math.h"

namespace canopy {

class DrawnPose {
public:
    DrawnPose() = delete;

    // lag: simulated minus drawn position; lagUp: the up the trailing pose
    // is kept perpendicular to. Keeps previous for a degenerate direction.
    static engine::Quaternion Facing(const engine::Vector3& lag, const engine::Vector3& forward,
                                     const engine::Vector3& up, const engine::Vector3& lagUp,
                                     const engine::Quaternion& previous);
};

}  // namespace canopy
