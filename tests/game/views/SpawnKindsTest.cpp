// The one-shot spawn kinds: activation, visibility, sound and particles.

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/views/SpawnActivationComponent.h"
#include "game/views/SpawnAnimationSoundComponent.h"
#include "game/views/SpawnParticleComponent.h"
#include "game/views/SpawnVisibilityAnimationComponent.h"
#include "support/GameTestRuntime.h"

namespace {

// The object starts with no component of its own; each test adds the kind it checks and then
// watches the object's active flag or its particles.
class SpawnKindsTest : public ::testing::Test {
protected:
    SpawnKindsTest() : scene(t.runtime->Scenes().CreateScene("World")) {
        object = engine::SceneObject::CreateIn(scene, "Burst");
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    engine::SceneObject* object = nullptr;
};

TEST_F(SpawnKindsTest, AnActivationShowsItsObjectForItsDuration) {
    auto* spawn = object->AddComponent<canopy::SpawnActivationComponent>();
    // 0.5 s is 30 frames, so the checks at 20 and 40 frames fall on either side of the switch-off.
    spawn->activeDuration = 0.5f;
    spawn->PlaySpawnAnimation();
    EXPECT_TRUE(object->ActiveSelf());
    t.Frames(20);
    EXPECT_TRUE(object->ActiveSelf());
    t.Frames(20);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SpawnKindsTest, AnActivationOfNoDurationShowsAndHidesAtOnce) {
    auto* spawn = object->AddComponent<canopy::SpawnActivationComponent>();
    spawn->PlaySpawnAnimation();
    // No frame has run, so showing and hiding both happened inside the call.
    EXPECT_FALSE(object->ActiveSelf());
    // Switched on by hand, so that the check after the completion can tell whether that call hides
    // the object too.
    object->SetActive(true);
    spawn->CompleteSpawnAnimation(false);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SpawnKindsTest, VisibilityFollowsItsDelayAndALaterCallStopsAPendingOne) {
    auto* spawn = object->AddComponent<canopy::SpawnVisibilityAnimationComponent>();
    // The delay is 30 frames: still hidden at 20, shown by 40.
    spawn->showDelay = 0.5f;
    spawn->CompleteDespawnAnimation();
    EXPECT_FALSE(object->ActiveSelf());
    spawn->PlaySpawnAnimation();
    t.Frames(20);
    EXPECT_FALSE(object->ActiveSelf());
    t.Frames(20);
    EXPECT_TRUE(object->ActiveSelf());

    spawn->CompleteDespawnAnimation();
    spawn->PlaySpawnAnimation();
    t.Frames(10);
    // Comes 10 frames into the 30-frame delay. The 40 frames that follow reach frame 50, well
    // after the pending show would have fired, so a show that was not cancelled would be caught.
    spawn->CompleteDespawnAnimation();
    t.Frames(40);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SpawnKindsTest, AStartUpCompletionArmsTheOneShotKindsWithoutFiring) {
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    auto* burst = object->AddComponent<canopy::SpawnParticleComponent>();
    auto* sound = object->AddComponent<canopy::SpawnAnimationSoundComponent>();
    // Stopped by hand, so that particles counted later have to come from the spawn component.
    particles->Stop(true);
    // With true the component only takes on the spawned state. The PlaySpawnAnimation below then
    // finds it already spawned and does nothing.
    burst->CompleteSpawnAnimation(true);
    sound->CompleteSpawnAnimation(true);
    EXPECT_TRUE(burst->IsSpawned());
    EXPECT_TRUE(sound->IsSpawned());
    burst->PlaySpawnAnimation();
    t.Frames(5);
    EXPECT_EQ(particles->ParticleCount(), 0u);

    // Despawning clears the spawned state, and that is what lets the next spawn fire.
    burst->PlayDespawnAnimation();
    EXPECT_FALSE(burst->IsSpawned());
    // A high rate, so that particles show up within the five frames that follow.
    particles->emissionRate = 100.0f;
    burst->PlaySpawnAnimation();
    t.Frames(5);
    EXPECT_GT(particles->ParticleCount(), 0u);
}

}  // namespace
