/*
 * Poses one particle for each simulated butterfly. Awake builds the boids and their wrappers from
 * the settings; UpdateVisuals then lets the base run, eases each wrapper towards its boid and
 * copies the result into the particles before writing them out. The wrappers carry the drawn pose
 * from frame to frame, so the drawing may trail the simulation without ever changing it.
 */
#include "game/creatures/flocks/ButterflyAnimalBehaviourView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/DrawnPose.h"
#include "game/creatures/flocks/FlockSettingsField.h"

namespace canopy {

using engine::Vector3;

namespace {

// The drawn wing beat of a flying butterfly: beats a second (radians) and how far it narrows.
constexpr float FLUTTER_SPEED = 22.0f;
constexpr float FLUTTER_DEPTH = 0.35f;

}  // namespace

void ButterflyAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ParticleAnimalBehaviourView::ReadFields(fields, context);
    boidSettings = ReadSettingsField<ButterflyBoidSettings>(fields, "boidSettings", context);
    context.Read(fields, "positionEaseSpeed", positionEaseSpeed);
    context.Read(fields, "wingsCloseEaseSpeed", wingsCloseEaseSpeed);
    context.Read(fields, "pitchEaseSpeed", pitchEaseSpeed);
    context.Read(fields, "randomizeColors", randomizeColors);
    tint.Read(fields, context);
}

void ButterflyAnimalBehaviourView::Awake() {
    ParticleAnimalBehaviourView::Awake();
    // Butterflies never ask their own grid, so it need not follow them.
    if (grid) grid->RequiresUpdate = false;
    // Without settings no boids or wrappers are made, and UpdateVisuals then has nothing to pose.
    if (!boidSettings) {
        engine::Log::Error("The butterflies " + GetSceneObject().Name() + " have no butterfly settings");
        return;
    }
    // Each boid keeps references to the settings and the random generator, so both must outlive
    // it.
    CreateBoids(boids, wrappers, [this](int) {
        return std::make_unique<ButterflyBoid>(*boidSettings, Manager(), bounds, Random());
    });
}

void ButterflyAnimalBehaviourView::Deactivate() {
    ParticleAnimalBehaviourView::Deactivate();
    // A butterfly caught in mid-approach finds its perch gone on its next step and flies on.
    for (const auto& butterfly : boids) butterfly->Release();
}

void ButterflyAnimalBehaviourView::UpdateVisuals(float deltaTime, float scale) {
    ParticleAnimalBehaviourView::UpdateVisuals(deltaTime, scale);
    engine::ParticleSystem* particleSystem = System();
    if (!particleSystem || !particleSystem->IsEmitting()) return;
    const float now = static_cast<float>(GetRuntime().Time().RealtimeSinceStartup());
    // Bounded by both counts, since the loop indexes particles and wrappers together.
    const std::size_t drawn = std::min(DrawnCount(), wrappers.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        Wrapper& w = wrappers[i];
        const ButterflyBoid& butterfly = *w.Boid;
        engine::ParticleSystem::Particle& particle = particles[i];
        const bool landed = butterfly.CurrentState() == ButterflyBoid::State::Landed;
        // At speed 2 and a step of 0.02 s this closes 4% of the gap.
        w.Position = FlockMath::Lerp(w.Position, butterfly.position, positionEaseSpeed * deltaTime);
        particle.position = w.Position;
        w.WingsClosed = FlockMath::Lerp(w.WingsClosed, landed ? 1.0f : 0.0f, wingsCloseEaseSpeed * deltaTime);
        w.Pitch = FlockMath::Lerp(w.Pitch, landed ? 0.0f : -30.0f, pitchEaseSpeed * deltaTime);
        // The lag is measured after the position has eased, so it is the gap that remains in this
        // frame.
        w.Rotation = DrawnPose::Facing(butterfly.position - w.Position, butterfly.forward, butterfly.up,
                                       butterfly.up, w.Rotation) *
                     FlockMath::Euler(w.Pitch, 0.0f, 0.0f);
        particle.rotation = FlockMath::EulerDegrees(w.Rotation);
        // The absolute value makes every half wave a beat, about 7 a second; Rnd shifts the phase
        // so that the group does not beat in step.
        const float flutter = std::abs(std::sin(now * FLUTTER_SPEED + w.Rnd * 6.2832f));
        const float open = 1.0f - w.WingsClosed;
        // Scales the size already in the particle: between 1 and 0.65 of it with open wings, a
        // steady 0.5 with wings fully closed.
        particle.size *= 1.0f - 0.5f * w.WingsClosed - FLUTTER_DEPTH * open * flutter;
        particle.color = tint.At(randomizeColors ? w.Rnd : 0.0f);
    }
    WriteParticles();
}

}  // namespace canopy
