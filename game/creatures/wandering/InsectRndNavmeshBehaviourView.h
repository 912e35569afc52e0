#pragma once
// Insects walking on the mesh, drawn as the particles of one system: each
// particle follows an invisible agent, sized by the group's scale and the
// agent's radius, tilted to the ground, its colour carrying a random value
// (red) and the agent's speed (green). A disconnected agent's particle
// shrinks to nothing.
//
// Authored fields (besides the group's): "system" (path of the particle
// system; default: the one on this object or below).

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/creatures/wandering/BaseRndNavmeshAgent.h"
#include "game/creatures/wandering/BaseRndNavmeshBehaviourView.h"

namespace canopy {

class InsectRndNavmeshBehaviourView : public BaseRndNavmeshBehaviourView<BaseRndNavmeshAgent> {
public:
    void Activate() override;
    void Deactivate() override;

    engine::ParticleSystem* System() const { return system.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void UpdateVisuals(float deltaTime, float scale) override;

private:
    void Emit(engine::ParticleSystem& particlesSystem);
    engine::ParticleSystem::Particle Drawn(std::size_t i, const engine::ParticleSystem::Particle& particle, float scale) const;

    engine::Handle<engine::ParticleSystem> system;
    std::vector<engine::ParticleSystem::Particle> particles;
    std::vector<float> rndValues;
    std::vector<float> startupSizes;
};

}  // namespace canopy
