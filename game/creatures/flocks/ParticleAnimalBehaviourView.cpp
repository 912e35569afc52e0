#include "game/creatures/flocks/ParticleAnimalBehaviourView.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace canopy {

using engine::Vector3;

void ParticleAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BaseAnimalBehaviourView::ReadFields(fields, context);
    context.Read(fields, "gridCellSize", gridCellSize);
    context.Read(fields, "boidCountMin", boidCountMin);
    context.Read(fields, "boidCountMax", boidCountMax);
    context.Read(fields, "touchRadius", touchRadius);
    context.Read(fields, "debugDrawGizmos", debugDrawGizmos);
    context.ReferenceComponent(fields, "system", system);
}

void ParticleAnimalBehaviourView::Awake() {
    GetSceneObject().GetComponentsInChildren(bounds, true);
    if (bounds.empty()) engine::Log::Error("The animal group " + GetSceneObject().Name() + " has no box to stay in");
    // Headings start away from the boxes' centres: they must be known before the boxes start.
    for (BoidBoxCollider* box : bounds) box->CacheData();
    count = std::max(0, Random().Range(boidCountMin, boidCountMax));
    particles.reserve(static_cast<std::size_t>(count));
    startupSizes.assign(static_cast<std::size_t>(count), 0.0f);
    if (!system) system = GetSceneObject().GetComponentInChildren<engine::ParticleSystem>(true);
    if (engine::ParticleSystem* particlesSystem = system.Get()) {
        // The group alone emits: one particle per animal, from its first switching on.
        particlesSystem->emissionRate = 0.0f;
        particlesSystem->Stop(true);
    }
    if (FlockGridManager::Exists()) grid = std::make_unique<FlockGrid<BaseBoid>>(gridCellSize);
    if (grid) grid->DebugDrawGizmos = debugDrawGizmos;
}

void ParticleAnimalBehaviourView::OnDestroy() {
    Unsubscribe();
    if (FlockGridManager::Exists()) Manager()->RemoveBoidGrid(grid.get());
}

void ParticleAnimalBehaviourView::Activate() {
    BaseAnimalBehaviourView::Activate();
    Subscribe();
    engine::ParticleSystem* particlesSystem = system.Get();
    if (particlesSystem && !particlesSystem->IsEmitting()) Emit();
    // Also when the particles still play from the last time: else its boids would stand still.
    if (FlockGridManager::Exists()) Manager()->AddBoidGrid(grid.get());
}

void ParticleAnimalBehaviourView::Deactivate() {
    BaseAnimalBehaviourView::Deactivate();
    Unsubscribe();
    if (FlockGridManager::Exists()) Manager()->RemoveBoidGrid(grid.get());
}

void ParticleAnimalBehaviourView::Emit() {
    engine::ParticleSystem& particlesSystem = *system;
    particlesSystem.Clear();
    particlesSystem.Emit(count);
    particlesSystem.Play();
    particlesSystem.GetParticles(particles);
    for (std::size_t i = 0; i < std::min(particles.size(), startupSizes.size()); ++i)
        startupSizes[i] = particles[i].size;
}

std::size_t ParticleAnimalBehaviourView::DrawnCount() const {
    return std::min({static_cast<std::size_t>(count), particles.size(), boidsMade});
}

void ParticleAnimalBehaviourView::UpdateVisuals(float /*deltaTime*/, float scale) {
    if (!ReadLiveParticles(system.Get(), scale, particles)) return;
    const std::size_t sized = std::min({static_cast<std::size_t>(count), particles.size(), startupSizes.size()});
    for (std::size_t i = 0; i < sized; ++i) {
        particles[i].size = startupSizes[i] * scale;
        particles[i].remainingLifetime = std::numeric_limits<float>::max();
        particles[i].velocity = Vector3(0.0f);  // the boids move them
    }
}

void ParticleAnimalBehaviourView::WriteParticles() {
    if (engine::ParticleSystem* particlesSystem = system.Get()) particlesSystem->SetParticles(particles);
}

void ParticleAnimalBehaviourView::PlaceWithinRndBounds(BaseBoid& boid) {
    if (bounds.empty()) return;
    const BoidBoxCollider& box = *bounds[static_cast<std::size_t>(Random().Range(0, static_cast<int>(bounds.size())))];
    boid.position = box.LocalToWorld(FlockMath::InsideUnitSphere(Random()) / 2.0f);
    const Vector3 away = FlockMath::Normalize(boid.position - box.Position());
    if (away != Vector3(0.0f)) boid.forward = away;
    grid->Add(&boid);
}

engine::Random& ParticleAnimalBehaviourView::Random() const { return GetRuntime().RandomStream("animal groups"); }

FlockGridManager* ParticleAnimalBehaviourView::Manager() const { return FlockGridManager::Instance(); }

void ParticleAnimalBehaviourView::Subscribe() {
    Unsubscribe();
    tapListener = GetRuntime().Gestures().Subscribe(engine::GestureKind::SimpleTap,
                                                    [this](const engine::Gesture& gesture) { OnSimpleTap(gesture); });
}

void ParticleAnimalBehaviourView::Unsubscribe() {
    if (tapListener == 0) return;
    GetRuntime().Gestures().Unsubscribe(tapListener);
    tapListener = 0;
}

void ParticleAnimalBehaviourView::OnSimpleTap(const engine::Gesture& gesture) {
    if (!IsActive() || gesture.overUI) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay(Vector3(gesture.position, 0.0f));
    const float height = GetSceneObject().WorldPosition().y;
    if (std::abs(ray.direction.y) < 1e-6f) return;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance <= 0.0f) return;
    HandleTouchInteraction(ray.GetPoint(distance));
}

}  // namespace canopy
