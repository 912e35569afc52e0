#pragma once
// A region of the scene an ambience sound comes from: it answers the point of
// the region nearest to a given world point, so an emitter can sit on its
// edge while the listener is outside and at the listener while it is inside.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace canopy {

class AudioVolume : public engine::Component {
public:
    // The world point of the region nearest to point (point itself when inside).
    virtual engine::Vector3 GetClosestVolumePoint(const engine::Vector3& point) = 0;

    // The nearest of the volumes' closest points, by squared distance, the first
    // winning a tie; none without a volume (null entries are skipped).
    static std::optional<engine::Vector3> Nearest(const std::vector<AudioVolume*>& volumes,
                                                  const engine::Vector3& point);

protected:
    // Between world space and the unit shape of this object's transform.
    engine::Vector3 ToLocal(const engine::Vector3& world) const;
    engine::Vector3 ToWorld(const engine::Vector3& local) const;
};

}  // namespace canopy
