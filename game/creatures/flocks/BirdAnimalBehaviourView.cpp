/*
 * Turns the simulated state of each bird's boid into a particle every frame. Awake builds the
 * boids and their wrappers, and UpdateVisuals then reads each boid, eases the wrapper's pose
 * towards it and fills the particle with the same index before WriteParticles runs. The wrapper
 * carries the smoothed position, rotation, bank and wing values from frame to frame; the boid is
 * not changed by drawing. Touches and deactivation go the other way and change the state of the
 * boids themselves.
 */
#include "game/creatures/flocks/BirdAnimalBehaviourView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/DrawnPose.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "game/creatures/flocks/FlockSettingsField.h"

namespace canopy {

using engine::Vector3;

namespace {

constexpr Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};

}  // namespace

void BirdAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ParticleAnimalBehaviourView::ReadFields(fields, context);
    boidSettings = ReadSettingsField<BirdBoidSettings>(fields, "boidSettings", context);
    context.Read(fields, "maxBanking", maxBanking);
    context.Read(fields, "angularVelocityToBankFactor", angularVelocityToBankFactor);
    context.Read(fields, "FlapSpeed", FlapSpeed);
    context.Read(fields, "FlapBodyOffset", FlapBodyOffset);
    context.Read(fields, "positionEaseSpeed", positionEaseSpeed);
    context.Read(fields, "bankEaseSpeed", bankEaseSpeed);
    context.Read(fields, "wingsExpandEaseSpeed", wingsExpandEaseSpeed);
    context.Read(fields, "wingsFlapEaseSpeed", wingsFlapEaseSpeed);
    context.Read(fields, "rotationalOffset", rotationalOffset);
    tint.Read(fields, context);
}

// Without settings the boid and wrapper lists stay empty, so the later loops over them do nothing.
// The birds keep a reference to the settings, which must therefore outlive them.
void BirdAnimalBehaviourView::Awake() {
    ParticleAnimalBehaviourView::Awake();
    if (!boidSettings) {
        engine::Log::Error("The bird flock " + GetSceneObject().Name() + " has no bird settings");
        return;
    }
    CreateBoids(boids, wrappers, [this](int) {
        return std::make_unique<BirdBoid>(*boidSettings, Manager(), grid.get(), bounds, Random());
    });
}

void BirdAnimalBehaviourView::Deactivate() {
    ParticleAnimalBehaviourView::Deactivate();
    for (const auto& bird : boids) bird->Release();
}

void BirdAnimalBehaviourView::HandleTouchInteraction(const Vector3& point) {
    if (!grid || !boidSettings) return;
    // The cast holds as long as this grid contains nothing but the BirdBoids of this view.
    grid->GetItemsInRange(point, boidSettings->TakeOffTouchRadius, [](BaseBoid& boid) {
        static_cast<BirdBoid&>(boid).ForceTakeOff();
        return true;
    });
}

void BirdAnimalBehaviourView::UpdateVisuals(float deltaTime, float scale) {
    ParticleAnimalBehaviourView::UpdateVisuals(deltaTime, scale);
    engine::ParticleSystem* particleSystem = System();
    if (!particleSystem || !particleSystem->IsEmitting()) return;
    // One beat is shared by the whole flock; birds differ in amplitude, not in phase. FlapSpeed is
    // in radians per second, so 15 gives about 2.4 beats a second.
    const float beat = static_cast<float>(std::sin(GetRuntime().Time().RealtimeSinceStartup() * FlapSpeed));
    // The smaller count keeps the index valid for the wrappers too, for instance when no birds
    // were created.
    const std::size_t drawn = std::min(DrawnCount(), wrappers.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        Wrapper& w = wrappers[i];
        engine::ParticleSystem::Particle& particle = particles[i];
        const bool hopping = w.Boid->CurrentState() == BirdBoid::StateType::GroundHop;
        // A sitting bird counts as not flying, yet is still drawn by DrawFlying, so it glides the
        // last bit onto its perch instead of jumping there.
        const bool flying = w.Boid->CurrentState() != BirdBoid::StateType::IdleOnGround && !hopping;
        if (hopping)
            DrawHopping(w, particle);
        else
            DrawFlying(deltaTime, w, particle);
        // Speeding up, turning and climbing raise the amplitude, while diving lowers it; slowing
        // down adds nothing. An acceleration of 0.1 and an angular velocity of 1 in level flight
        // give 0.4 + 0.25 + 0 = 0.65.
        const float flapTarget =
            flying ? std::clamp(std::max(0.0f, w.Boid->acceleration * 4.0f) +
                                    std::abs(w.Boid->angularVelocity * 0.25f) + 2.0f * glm::dot(w.Boid->forward, WORLD_UP),
                                0.0f, 1.0f)
                   : 0.0f;
        w.WingsExpanded = FlockMath::Lerp(w.WingsExpanded, flying ? 1.0f : 0.0f, wingsExpandEaseSpeed * deltaTime);
        w.WingsFlapAmplitude = FlockMath::Lerp(w.WingsFlapAmplitude, flapTarget, wingsFlapEaseSpeed * deltaTime);
        // The bob goes on the particle alone. Both draw methods set its position afresh from
        // w.Position, so the offset never builds up in the eased position.
        particle.position -= w.Boid->up * (beat * w.WingsFlapAmplitude * FlapBodyOffset);
        // Folded wings make a sitting bird a little smaller than a flying one.
        particle.size *= 0.7f + 0.3f * w.WingsExpanded;
        particle.color = tint.At(w.Rnd);
    }
    WriteParticles();
}

// Follows the boid without easing, because smoothing would flatten the short hop arcs. Storing the
// position in the wrapper lets DrawFlying continue from the same spot at take-off.
void BirdAnimalBehaviourView::DrawHopping(Wrapper& w, engine::ParticleSystem::Particle& particle) const {
    const Vector3 flat{w.Boid->forward.x, 0.0f, w.Boid->forward.z};
    w.Rotation = FlockMath::LookRotation(flat, WORLD_UP).value_or(w.Rotation) * FlockMath::Euler(-35.0f, 0.0f, 0.0f);
    particle.rotation = FlockMath::EulerDegrees(w.Rotation);
    w.Position = w.Boid->position;
    particle.position = w.Position;
}

void BirdAnimalBehaviourView::DrawFlying(float dt, Wrapper& w, engine::ParticleSystem::Particle& particle) const {
    const BirdBoid& bird = *w.Boid;
    // At speed 2 and a frame of 0.016 s the drawn bird closes about 3% of the gap to its boid.
    w.Position = FlockMath::Lerp(w.Position, bird.position, positionEaseSpeed * dt);
    particle.position = w.Position;
    // An angular velocity of 40 with factor 2 asks for 80 degrees and is held to 55. MoveTowards
    // then changes the bank by at most bankEaseSpeed degrees a second.
    const float bankTarget = std::clamp(bird.angularVelocity * angularVelocityToBankFactor, -maxBanking, maxBanking);
    w.Banking = FlockMath::MoveTowards(w.Banking, bankTarget, bankEaseSpeed * dt);
    // The bank is multiplied on the right, so the bird rolls about its own forward axis.
    w.Rotation = DrawnPose::Facing(bird.position - w.Position, bird.forward, bird.up, bird.up, w.Rotation) *
                 FlockMath::Euler(0.0f, 0.0f, w.Banking);
    // The offset is added to the particle's angles but not to w.Rotation, so it does not feed into
    // the next frame.
    particle.rotation = FlockMath::EulerDegrees(w.Rotation) + rotationalOffset;
}

}  // namespace canopy
