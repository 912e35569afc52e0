/*
 * Draws a group of walking agents as the particles of a single system. Activate emits the
 * particles and spawns an agent for each, and UpdateVisuals then copies the live particles,
 * rewrites them from the agents and hands them back. The shared index is what ties a particle to
 * its agent, its random value and its starting size, so the arrays must stay in the same order.
 */
#include "game/creatures/wandering/InsectRndNavmeshBehaviourView.h"

#include <algorithm>
#include <limits>

#include "engine/nav/NavAgent.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

void InsectRndNavmeshBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BaseRndNavmeshBehaviourView::ReadFields(fields, context);
    context.ReferenceComponent(fields, "system", system);
}

void InsectRndNavmeshBehaviourView::Awake() {
    BaseRndNavmeshBehaviourView::Awake();
    // An authored reference wins; the search runs only when none was read.
    if (!system) system = GetSceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* particlesSystem = system.Get()) {
        // The group alone emits: one particle per insect.
        particlesSystem->emissionRate = 0.0f;
        particlesSystem->Stop(true);
    }
}

void InsectRndNavmeshBehaviourView::Activate() {
    BaseRndNavmeshBehaviourView::Activate();
    engine::ParticleSystem* particlesSystem = system.Get();
    // Emit throws away the present agents and starts over, so it is skipped while the system is
    // still emitting.
    if (particlesSystem && !particlesSystem->IsEmitting()) Emit(*particlesSystem);
}

void InsectRndNavmeshBehaviourView::Emit(engine::ParticleSystem& particlesSystem) {
    // Agents of an earlier switching on may still walk while the group shrank.
    DestroyAgents();
    particlesSystem.Emit(count);
    particlesSystem.Play();
    particlesSystem.GetParticles(particles);
    const std::size_t n = static_cast<std::size_t>(count);
    rndValues.assign(n, 0.0f);
    startupSizes.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // A spawn can fail, which leaves fewer agents than count; UpdateVisuals therefore limits
        // itself by the number of agents too.
        SpawnAgent(SPAWN_ATTEMPTS);
        rndValues[i] = Random().Value();
        // Sizes are taken before Drawn scales anything. If the system returned fewer particles
        // than count, its own size fills the gap.
        startupSizes[i] = i < particles.size() ? particles[i].size : particlesSystem.size;
    }
}

void InsectRndNavmeshBehaviourView::Deactivate() {
    BaseRndNavmeshBehaviourView::Deactivate();
    DestroyAgents();
}

void InsectRndNavmeshBehaviourView::UpdateVisuals(float /*deltaTime*/, float scale) {
    engine::ParticleSystem* particlesSystem = system.Get();
    if (!ReadLiveParticles(particlesSystem, scale, particles)) return;
    // The authored count, the live particles and the agents made: the smallest bounds them all.
    const std::size_t drawn = std::min({particles.size(), spawnedAgents.size(), startupSizes.size()});
    for (std::size_t i = 0; i < drawn; ++i) particles[i] = Drawn(i, particles[i], scale);
    particlesSystem->SetParticles(particles);
}

engine::ParticleSystem::Particle InsectRndNavmeshBehaviourView::Drawn(std::size_t i, const engine::ParticleSystem::Particle& particle,
                                                                      float scale) const {
    engine::ParticleSystem::Particle drawn = particle;
    drawn.velocity = engine::Vector3(0.0f);
    // The agent alone moves the particle, hence the zero velocity, and the renewed lifetime keeps
    // the system from ageing it out.
    drawn.remainingLifetime = std::numeric_limits<float>::max();
    const BaseRndNavmeshAgent* agent = spawnedAgents[i].Get();
    if (!agent || agent->IsDisconnected() || !agent->Agent()) {
        drawn.size = 0.0f;
        return drawn;
    }
    // Starts from the recorded size, not the particle's current one, so the scaling does not build
    // up from frame to frame. A starting size of 0.5, a scale of 1 and a radius of 0.2 give 0.1.
    drawn.size = startupSizes[i] * scale * agent->Agent()->radius;
    drawn.position = agent->GetSceneObject().WorldPosition();
    drawn.rotation = FlockMath::EulerDegrees(agent->Rotation() * FlockMath::Euler(90.0f, 0.0f, 0.0f));
    drawn.color = engine::Vector4(rndValues[i], agent->NormalizedVelocity(), 0.0f, 0.0f);
    return drawn;
}

}  // namespace canopy
