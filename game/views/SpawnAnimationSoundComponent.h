#pragma once
// Plays its audio event once when its object spawns.
//
// Authored field: "audioEvent" (an event path).

#include <string>

#include "game/views/SpawnOnceComponent.h"

namespace canopy {

class SpawnAnimationSoundComponent : public SpawnOnceComponent {
public:
    std::string audioEvent;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Fire() override;
};

}  // namespace canopy
