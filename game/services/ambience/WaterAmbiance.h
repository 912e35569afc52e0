#pragma once
// Marks the audio volume on its own object as water: the ocean ambience
// follows the nearest point of all live markers. A marker joins the list when
// it is created and leaves it when it is destroyed.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class AudioVolume;

class WaterAmbiance : public engine::Component {
public:
    // Every live marker, in order of creation.
    static const std::vector<WaterAmbiance*>& WaterAmbiances() { return waterAmbiances; }
    // The nearest point of all water volumes, the first marker winning a tie; with none, the error
    // "No child volumes, will simply return target position" and target.
    static engine::Vector3 GetClosestPoint(const engine::Vector3& target);

    engine::Handle<AudioVolume> ambienceVolume;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline std::vector<WaterAmbiance*> waterAmbiances;
};

}  // namespace canopy
