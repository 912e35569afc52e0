// The small motions of scenery: steady turns, random offsets and delays
// that keep copies out of step, random variants and the swing.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/scene/SceneObject.h"
#include "game/views/behaviours/AnimationOffsetterComponent.h"
#include "game/views/behaviours/DindaSwingAnimationBehaviour.h"
#include "game/views/behaviours/RandomAnimationBehaviour.h"
#include "game/views/behaviours/RandomAnimatorDelayComponent.h"
#include "game/views/behaviours/RotaterComponent.h"
#include "support/GameTestRuntime.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

class SceneryBehavioursTest : public ::testing::Test {
protected:
    // The scene is a reference and must be bound here, through the runtime, so the runtime has to
    // be declared before it.
    SceneryBehavioursTest() : scene(t.runtime->Scenes().CreateScene("Area1")) {}

    engine::SceneObject* Prop(const char* name, engine::SceneObject* parent = nullptr) {
        return parent ? engine::SceneObject::Create(name, parent) : engine::SceneObject::CreateIn(scene, name);
    }
    // An animator with one looping state, "Idle", and a second, "Other".
    engine::Animator* AddAnimator(engine::SceneObject* object) {
        auto* animator = object->AddComponent<engine::Animator>();
        // The state added first is the one the animator runs without being told to, which the
        // delay and swing tests rely on.
        animator->AddState({.name = "Idle"});
        animator->AddState({.name = "Other"});
        return animator;
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
};

TEST_F(SceneryBehavioursTest, ARotaterTurnsAboutItsOwnAxesByItsRatePerSecond) {
    struct Case {
        Vector3 rate;
        float seconds;
        Vector3 startDegrees;
    };
    // The last three cases start from a turned object or from rest: with a start of 90 degrees
    // about y, a turn about the object's own x axis differs from one about the world's, and the
    // zero rate must leave the start as it was.
    const std::vector<Case> cases = {
        {{0.0f, 90.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 45.0f}, 2.0f, {0.0f, 0.0f, 0.0f}},
        {{90.0f, 0.0f, 0.0f}, 0.5f, {0.0f, 90.0f, 0.0f}},
        {{10.0f, 20.0f, 30.0f}, 1.0f, {15.0f, 0.0f, 5.0f}},
        {{0.0f, 0.0f, 0.0f}, 3.0f, {0.0f, 30.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        engine::SceneObject* mill = Prop("Windmill");
        const Quaternion start = engine::FromEulerDegrees(c.startDegrees);
        mill->localRotation = start;
        auto* rotater = mill->AddComponent<canopy::RotaterComponent>();
        rotater->rotation = c.rate;
        rotater->Turn(c.seconds);
        // Multiplying the turn on the right applies it about the object's own axes; on the left it
        // would be about its parent's. In the third case the turn is 90 degrees a second for half
        // a second, so 45 degrees about x after the 90 about y.
        const Quaternion expected = start * engine::FromEulerDegrees(c.rate * c.seconds);
        // A quaternion and its negative stand for the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(mill->localRotation, expected)), 1.0f, 1e-5f) << c.rate.x << c.rate.y << c.rate.z;
    }
}

TEST_F(SceneryBehavioursTest, ARotaterTurnsOnEveryFrameBySteps) {
    engine::SceneObject* flag = Prop("Flag");
    flag->AddComponent<canopy::RotaterComponent>()->rotation = {0.0f, 60.0f, 0.0f};
    // Sixty frames make one second, so the rate of 60 adds up to 60 degrees. The small steps share
    // one axis and can be compared with a single turn, with a looser tolerance for the rounding
    // they gather.
    t.Frames(60);
    const Quaternion expected = engine::FromEulerDegrees({0.0f, 60.0f, 0.0f});
    EXPECT_NEAR(std::abs(glm::dot(flag->localRotation, expected)), 1.0f, 1e-4f);
}

TEST_F(SceneryBehavioursTest, OffsetsAndDelaysAreDrawnInZeroToOneAndSpreadCopiesApart) {
    std::vector<engine::Animator*> offset;
    std::vector<engine::Animator*> delayed;
    for (int i = 0; i < 20; ++i) {
        engine::SceneObject* fern = Prop("Fern");
        offset.push_back(AddAnimator(fern));
        fern->AddComponent<canopy::AnimationOffsetterComponent>();
        engine::SceneObject* palm = Prop("Palm");
        delayed.push_back(AddAnimator(palm));
        palm->AddComponent<canopy::RandomAnimatorDelayComponent>();
    }
    Prop("Bare")->AddComponent<canopy::RandomAnimatorDelayComponent>();  // no animator: nothing to do
    Prop("BareToo")->AddComponent<canopy::AnimationOffsetterComponent>();
    t.Frames(1);
    // A set keeps equal values once, so its size is the number of different draws. With 20 copies
    // of each kind, more than 10 must differ; copies in step would leave a size of 1.
    std::set<float> offsets;
    std::set<float> times;
    for (engine::Animator* animator : offset) {
        const float value = animator->GetFloat(canopy::AnimationOffsetterComponent::OFFSET_PARAMETER);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        offsets.insert(value);
    }
    for (engine::Animator* animator : delayed) {
        // The delay must shift the time within the state that is playing, not move the animator to
        // another one.
        EXPECT_EQ(animator->CurrentStateName(), "Idle");
        times.insert(animator->NormalizedTime());
    }
    EXPECT_GT(offsets.size(), 10u);
    EXPECT_GT(times.size(), 10u);
}

TEST_F(SceneryBehavioursTest, ARandomVariantIsDrawnFromZeroToItsMaximumAtEveryEntry) {
    engine::SceneObject* bird = Prop("Bird");
    engine::Animator* animator = AddAnimator(bird);
    auto* variant = bird->AddComponent<canopy::RandomAnimationBehaviour>();
    variant->state = "Idle";
    variant->intParameterName = "Variant";
    // The maximum is included in the draw, so 2 gives the three values 0, 1 and 2 expected at the
    // end.
    variant->maxInt = 2;
    std::set<int> seen;
    // With even draws, the chance that 60 entries miss one of the three values is below one in ten
    // billion.
    for (int i = 0; i < 60; ++i) {
        // A value outside the range marks the parameter as not drawn yet, so a draw made on
        // entering the other state would show. Going through that state also makes each play of
        // the first one a fresh entry.
        animator->SetInteger("Variant", -1);
        animator->Play("Other");
        EXPECT_EQ(animator->GetInteger("Variant"), -1) << "only its own state draws";
        animator->Play("Idle");
        seen.insert(animator->GetInteger("Variant"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(SceneryBehavioursTest, TheSwingPlaysWhileItsStateRunsAndHangsStillAfter) {
    engine::SceneObject* swing = Prop("Swing");
    // The swing hangs at an angle, so putting it back to no rotation at all would not pass for
    // restoring its own.
    const Quaternion hanging = engine::FromEulerDegrees({0.0f, 30.0f, 0.0f});
    swing->localRotation = hanging;
    auto* player = swing->AddComponent<engine::LegacyAnimation>();
    player->SetClip({.kind = engine::ProceduralClip::Kind::Sway, .target = "", .axis = {1.0f, 0.0f, 0.0f}, .amplitude = 25.0f});
    player->length = 2.0f;
    // The driver sits two levels below the swing, so the behaviour has to search upwards past the
    // rope to find the animation player.
    engine::SceneObject* driver = Prop("Driver", Prop("Rope", swing));
    engine::Animator* animator = AddAnimator(driver);
    auto* behaviour = driver->AddComponent<canopy::DindaSwingAnimationBehaviour>();
    behaviour->state = "Other";

    t.Frames(2);
    EXPECT_EQ(behaviour->Animation(), nullptr) << "looked up on first use";
    EXPECT_FALSE(player->IsPlaying());
    // No frame runs before the checks, so entering the state has to find the player, note the
    // hanging rotation and start the clip within this call.
    animator->Play("Other");
    EXPECT_EQ(behaviour->Animation(), player);
    EXPECT_EQ(behaviour->StartingRotation(), hanging);
    EXPECT_TRUE(player->IsPlaying());
    t.Frames(30);
    // A dot product of 0.999 is a turn of about 5 degrees, so the swing must have moved further
    // than that, half a second into its two-second clip.
    EXPECT_LT(std::abs(glm::dot(swing->localRotation, hanging)), 0.999f) << "it swings";

    animator->Play("Idle");
    EXPECT_FALSE(player->IsPlaying());
    // Compared exactly, since the rotation noted at the start is to be put back as it was, and the
    // frames after it must not move the swing again.
    EXPECT_EQ(swing->localRotation, hanging);
    t.Frames(10);
    EXPECT_EQ(swing->localRotation, hanging);

    animator->Play("Other");
    EXPECT_TRUE(player->IsPlaying());
    // The clip was left half a second in, so a time of zero shows that entering the state again
    // starts it from the beginning.
    EXPECT_EQ(player->Time(), 0.0f) << "rewound";
}

}  // namespace
