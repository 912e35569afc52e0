#pragma once
// On a sound template: each copy plays one of several clips at a random
// pitch, so a sound heard often does not repeat itself exactly.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace canopy {

class AudioClipRandomizer : public engine::Component {
public:
    // authored; clip paths relative to content/Audio/
    std::vector<std::string> Clips;
    engine::Vector2 pitchRange{1.0f, 1.0f};

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // Sets a random clip and pitch on the object's audio source and plays it.
    void PlayClip();
};

}  // namespace canopy
