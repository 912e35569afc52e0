/*
 * Moves the particles of one system by giving each its own routine. Start emits them and records
 * an Agent at each position, Hover then darts that agent about with tweens, and Update copies the
 * agents' positions into the particles. The tweens write only to the agents, never to the system,
 * and an agent belongs to the particle with the same index.
 */
#include "game/creatures/wandering/InsectsAnimalComponent.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/WaitForTween.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

void InsectsAnimalComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "movementRange", movementRange);
    context.Read(fields, "amount", amount);
}

void InsectsAnimalComponent::Awake() { particleSystem = GetComponent<engine::ParticleSystem>(); }

void InsectsAnimalComponent::Start() {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system) return;
    system->Emit(std::max(amount, 0));
    for (const engine::ParticleSystem::Particle& particle : system->Particles()) agents.push_back(Agent{particle.position});
    // Hover takes references into the vector, which would dangle if it grew, so all agents are
    // added before the first routine starts.
    for (std::size_t i = 0; i < agents.size(); ++i) StartRoutine(Hover(i));
}

engine::Routine InsectsAnimalComponent::Hover(std::size_t index) {
    engine::Random& random = GetRuntime().RandomStream("wanderers");
    for (;;) {
        engine::Vector3 offset = FlockMath::InsideUnitSphere(random);
        // The offset is set to the full range and then flattened, so darts vary in length. With a
        // range of 0.2, a direction of (0.6, 0.8, 0) moves the insect 0.12 sideways.
        offset = FlockMath::Normalize(offset) * movementRange;
        offset.y = 0.0f;
        const engine::Vector3 heading = FlockMath::Normalize(offset);
        Agent& agent = agents[index];
        // A dart straight up or none at all keeps the heading it had.
        agent.Rotation = FlockMath::LookRotation(heading, engine::Vector3(0.0f, 1.0f, 0.0f)).value_or(agent.Rotation);
        // A heading along the forward axis gives 0 + 90 = 90, one along X gives 90 + 90 = 180.
        agent.Direction = FlockMath::Angle(heading, engine::Vector3(0.0f, 0.0f, 1.0f)) + 90.0f;
        const engine::Vector3 from = agent.Position;
        engine::Tween dart = GetRuntime().Tweens().Value(from, from + offset, random.Range(0.4f, 0.7f),
                                                         [this, index](engine::Vector3 p) { agents[index].Position = p; });
        // Ties the tween to this object, which is how OnDestroy finds it to kill it.
        dart.SetTarget(&GetSceneObject());
        co_await engine::WaitForTween{dart};
        // The rest begins once the dart has ended, so a full turn takes between 2.9 and 6.2
        // seconds.
        co_await engine::WaitForSeconds{random.Range(2.5f, 5.5f)};
    }
}

void InsectsAnimalComponent::OnDestroy() {
    // The darts write into this component.
    GetRuntime().Tweens().KillTweensOf(GetSceneObject());
}

void InsectsAnimalComponent::Update() {
    engine::ParticleSystem* system = particleSystem.Get();
    if (!system || agents.empty()) return;
    std::vector<engine::ParticleSystem::Particle> particles(system->Particles().begin(), system->Particles().end());
    // The system may hold fewer or more particles than there are agents; those beyond the shorter
    // list are passed back as they were.
    const std::size_t count = std::min(particles.size(), agents.size());
    for (std::size_t i = 0; i < count; ++i) {
        particles[i].position = agents[i].Position;
        particles[i].velocity = engine::Vector3(0.0f);
        particles[i].remainingLifetime = std::numeric_limits<float>::max();
    }
    system->SetParticles(particles);
}

}  // namespace canopy
