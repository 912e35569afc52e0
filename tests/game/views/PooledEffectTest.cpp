/*
 * Plays effects from templates and checks how finished ones are retired into a pool for their
 * template and handed out again. The pools are static, so the fixture empties them before and
 * after each test and writes its templates before anything is played. One template ends by its
 * time limit and the other runs on until its target goes. The tests follow instances by pointer
 * and by the active and retired counts.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/views/PooledEffect.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::PooledEffect;

constexpr const char* SPARKLE = "Effects/Sparkle";
constexpr const char* ENDLESS = "Effects/Endless";

class PooledEffectTest : public ::testing::Test {
protected:
    PooledEffectTest() {
        PooledEffect::ResetPools();
        t.content_.Write("Templates/Effects/Sparkle.json",
                         {{"name", "Sparkle"}, {"components", {{{"$type", "PooledEffect"}, {"maxDuration", 2}}}}});
        // A duration of zero means no time limit, as the test with a target shows by running it
        // for 300 frames.
        t.content_.Write("Templates/Effects/Endless.json",
                         {{"name", "Endless"}, {"components", {{{"$type", "PooledEffect"}, {"maxDuration", 0}}}}});
        t.runtime->Scenes().CreateScene("World");
    }
    // This body runs before the runtime member is destroyed, so the pools let go of their
    // instances while the runtime still exists.
    ~PooledEffectTest() override { PooledEffect::ResetPools(); }

    testing_support::GameTestRuntime t;
};

TEST_F(PooledEffectTest, RetiredInstancesAreReusedInTheOrderTheyRetired) {
    PooledEffect* a = PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr);
    PooledEffect* b = PooledEffect::Play(SPARKLE, {1, 0, 0}, nullptr);
    PooledEffect* c = PooledEffect::Play(SPARKLE, {2, 0, 0}, nullptr);
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a != b && b != c && a != c);
    EXPECT_EQ(PooledEffect::ActiveCount(), 3u);
    // Retired by hand before the others reach their limit, so the order of retiring is b, a, c
    // although the order of playing was a, b, c. The three plays further down must return them in
    // that order.
    b->Retire();
    t.Frames(130);  // past the 2 s limit: a, then c retire
    EXPECT_EQ(PooledEffect::ActiveCount(), 0u);
    EXPECT_EQ(PooledEffect::RetiredCount(SPARKLE), 3u);
    EXPECT_EQ(PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr), b);
    EXPECT_EQ(PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr), a);
    PooledEffect* third = PooledEffect::Play(SPARKLE, {5, 0, 0}, nullptr);
    EXPECT_EQ(third, c);
    EXPECT_TRUE(third->GetSceneObject().ActiveSelf());
    // This instance last stood at x = 2, so 5 shows that a reused effect is moved to its new
    // place.
    EXPECT_FLOAT_EQ(third->GetSceneObject().WorldPosition().x, 5.0f);
}

TEST_F(PooledEffectTest, RetiringTwiceRetiresOnce) {
    PooledEffect* effect = PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr);
    effect->Retire();
    effect->Retire();
    EXPECT_EQ(PooledEffect::RetiredCount(SPARKLE), 1u);
    EXPECT_TRUE(effect->IsRetired());
}

TEST_F(PooledEffectTest, AnEndlessEffectFollowsItsTargetUntilTheTargetGoes) {
    engine::SceneObject* target = engine::SceneObject::Create("Parrot");
    target->localPosition = {3.0f, 1.0f, 0.0f};
    PooledEffect* effect = PooledEffect::Play(ENDLESS, {0, 0, 0}, engine::IdentityRotation(), target, nullptr);
    // At 60 frames a second this is five seconds. The effect was played at the origin, so an x of
    // 3 can only come from its target.
    t.Frames(300);
    EXPECT_FALSE(effect->IsRetired());
    EXPECT_FLOAT_EQ(effect->GetSceneObject().WorldPosition().x, 3.0f);
    engine::SceneObject::Destroy(target);
    t.Frames(2);
    EXPECT_TRUE(effect->IsRetired());
}

TEST_F(PooledEffectTest, PlayWithoutATemplateLogsAndReturnsNothing) {
    engine::MemoryLogSink log;
    EXPECT_EQ(PooledEffect::Play("", {0, 0, 0}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Trying to play a pooled effect but given prefab is null."));
    // No component of any kind exists in the runtime, so the failed call left nothing half made.
    EXPECT_EQ(t.runtime->FindObjectOfType<engine::Component>(), nullptr);
}

TEST_F(PooledEffectTest, ADestroyedRetiredInstanceIsNeverHandedOutAgain) {
    PooledEffect::Prewarm(SPARKLE, 2);
    EXPECT_EQ(PooledEffect::RetiredCount(SPARKLE), 2u);
    PooledEffect* first = PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr);
    first->Retire();
    // Playing took one of the two retired instances and retiring brought it back, so the count is
    // two again until this destroys one of them and leaves one.
    engine::SceneObject::Destroy(&first->GetSceneObject());
    t.Frames(1);
    EXPECT_EQ(PooledEffect::RetiredCount(SPARKLE), 1u);
    EXPECT_NE(PooledEffect::Play(SPARKLE, {0, 0, 0}, nullptr), nullptr);
}

}  // namespace
