/*
 * Draws a school of fish as particles and passes taps on to it. Awake builds the boids on the
 * view's own grid, and Scare later searches that grid to find the fish near a tap. UpdateVisuals
 * runs the base first, then eases position, facing and tail beat in each wrapper and writes the
 * particles. The wrappers hold only drawn state; the boids are read and not changed there.
 */
#include "game/creatures/flocks/FishAnimalBehaviourView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/DrawnPose.h"
#include "game/creatures/flocks/FlockSettingsField.h"
#include "game/views/PooledEffect.h"

namespace canopy {

using engine::Vector3;

namespace {

constexpr Vector3 WORLD_UP{0.0f, 1.0f, 0.0f};
// The drawn wag: degrees of yaw at a full tail beat, and its beat rate.
constexpr float WAG_DEGREES = 20.0f;
constexpr float WAG_SPEED = 12.0f;

}  // namespace

void FishAnimalBehaviourView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ParticleAnimalBehaviourView::ReadFields(fields, context);
    boidSettings = ReadSettingsField<FishBoidSettings>(fields, "boidSettings", context);
    context.Read(fields, "positionEaseSpeed", positionEaseSpeed);
    context.Read(fields, "tailFlipEaseSpeed", tailFlipEaseSpeed);
    context.Read(fields, "fxSplash", fxSplash);
    context.Read(fields, "fxOffsetY", fxOffsetY);
    tint.Read(fields, context);
}

void FishAnimalBehaviourView::Awake() {
    ParticleAnimalBehaviourView::Awake();
    // Without settings the school stays empty, and Scare returns 0 before it would read the
    // radius.
    if (!boidSettings) {
        engine::Log::Error("The fish school " + GetSceneObject().Name() + " has no fish settings");
        return;
    }
    CreateBoids(boids, wrappers, [this](int) {
        return std::make_unique<FishBoid>(*boidSettings, Manager(), grid.get(), bounds, Random());
    });
}

int FishAnimalBehaviourView::Scare(const Vector3& point) {
    if (!grid || !boidSettings) return 0;
    int scared = 0;
    grid->GetItemsInRange(point, boidSettings->StateScaredRadius, [&](BaseBoid& boid) {
        // The cast is unchecked and relies on this view's grid holding nothing but FishBoids.
        static_cast<FishBoid&>(boid).Scare(point);
        ++scared;
        return true;
    });
    return scared;
}

void FishAnimalBehaviourView::HandleTouchInteraction(const Vector3& point) {
    // Scare comes first in the condition, so the fish flee even when no splash is authored.
    if (Scare(point) > 0 && !fxSplash.empty())
        PooledEffect::Play(fxSplash, point + Vector3(0.0f, fxOffsetY, 0.0f), nullptr);
}

void FishAnimalBehaviourView::UpdateVisuals(float deltaTime, float scale) {
    ParticleAnimalBehaviourView::UpdateVisuals(deltaTime, scale);
    engine::ParticleSystem* particleSystem = System();
    if (!particleSystem || !particleSystem->IsEmitting()) return;
    const float now = static_cast<float>(GetRuntime().Time().RealtimeSinceStartup());
    const std::size_t drawn = std::min(DrawnCount(), wrappers.size());
    for (std::size_t i = 0; i < drawn; ++i) {
        Wrapper& w = wrappers[i];
        const FishBoid& fish = *w.Boid;
        engine::ParticleSystem::Particle& particle = particles[i];
        // Speeding up, turning and climbing raise the beat, while slowing down adds nothing.
        // Acceleration 0.1 and angular velocity 2 on a level course give 0.4 + 0.25 = 0.65; diving
        // with a forward y of -0.2 takes 0.4 off that.
        const float flipTarget = std::clamp(std::max(0.0f, fish.acceleration * 4.0f) +
                                                std::abs(fish.angularVelocity * 0.125f) +
                                                2.0f * glm::dot(fish.forward, WORLD_UP),
                                            0.0f, 1.0f);
        w.Position = FlockMath::Lerp(w.Position, fish.position, positionEaseSpeed * deltaTime);
        particle.position = w.Position;
        w.Rotation = DrawnPose::Facing(fish.position - w.Position, fish.forward, fish.up, WORLD_UP, w.Rotation);
        // Moves at a fixed rate rather than easing: at speed 10 a step of 0.02 s changes it by at
        // most 0.2.
        w.TailFlip = FlockMath::MoveTowards(w.TailFlip, flipTarget, tailFlipEaseSpeed * deltaTime);
        // The swing is 6 degrees to either side with the tail at rest and 26 at full beat.
        const float wag = std::sin(now * WAG_SPEED + w.Rnd * 6.2832f) * (0.3f + w.TailFlip) * WAG_DEGREES;
        // The wag goes into the particle only. Stored in w.Rotation, it would return as the
        // previous pose whenever Facing falls back to it.
        particle.rotation = FlockMath::EulerDegrees(w.Rotation * FlockMath::Euler(0.0f, wag, 0.0f));
        particle.color = tint.At(w.Rnd);
    }
    WriteParticles();
}

}  // namespace canopy
