#pragma once
// Fireflies that glow differently in the rain: while it rains the night
// particles play and the dry ones stop, otherwise the other way round.
//
// Authored fields: "nightParticles", "dayParticles" (paths of child objects
// holding a ParticleSystem; "Night" and "Day").

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace canopy {

class FireflyAnimalComponent : public engine::Component {
public:
    std::string nightParticlesPath = "Night";
    std::string dayParticlesPath = "Day";

    // Plays one system and stops the other; nothing changes for a system
    // that already does what it should.
    static void Show(engine::ParticleSystem* playing, engine::ParticleSystem* stopped);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::ParticleSystem> nightParticles;
    engine::Handle<engine::ParticleSystem> dayParticles;
};

}  // namespace canopy
