// Maraja's coconut: shown in the hand, thrown, burst on the ground.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/MarajaAnimationListenerComponent.h"
#include "game/creatures/MarajaCoconutComponent.h"
#include "game/views/PooledEffect.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::MarajaAnimationListenerComponent;
using engine::Vector3;

// Builds Maraja at the origin with a hand bone and a coconut as children. The coconut starts
// switched off and kinematic, so neither gravity nor contacts can move it before it is shown. The
// listener is given the body and the bone directly.
class MarajaPropsTest : public ::testing::Test {
protected:
    MarajaPropsTest() {
        // The burst effect is written as a template first, because the coconut refers to it only
        // by its path.
        t.content_.Write("Templates/Effects/Burst.json",
                         {{"name", "Burst"}, {"components", {{{"$type", "PooledEffect"}, {"maxDuration", 1.0}}}}});
        engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
        maraja = engine::SceneObject::CreateIn(scene, "Maraja");
        maraja->SetWorldPosition(Vector3(0.0f, 0.0f, 0.0f));
        engine::SceneObject* hand = engine::SceneObject::Create("Hand", maraja);
        hand->localPosition = Vector3(0.2f, 0.6f, 0.0f);
        engine::SceneObject* nut = engine::SceneObject::Create("Coconut", maraja);
        nut->SetActive(false);
        body = nut->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        coconut = nut->AddComponent<canopy::MarajaCoconutComponent>();
        coconut->rigidbody = body;
        coconut->hitParticle = "Effects/Burst";
        view = maraja->AddComponent<canopy::CharacterView>();
        listener = maraja->AddComponent<MarajaAnimationListenerComponent>();
        listener->coconut = body;
        listener->handBone = hand;
    }
    // Goes through the body, so it finds the coconut whether it is hidden, in the hand or back
    // under Maraja.
    engine::SceneObject& Nut() const { return body->GetSceneObject(); }

    testing_support::GameTestRuntime t;
    engine::SceneObject* maraja = nullptr;
    engine::Rigidbody* body = nullptr;
    canopy::MarajaCoconutComponent* coconut = nullptr;
    canopy::CharacterView* view = nullptr;
    MarajaAnimationListenerComponent* listener = nullptr;
};

TEST_F(MarajaPropsTest, AThrownCoconutBurstsOnceOnTheGroundAndHides) {
    listener->CoconutShow();
    EXPECT_TRUE(Nut().ActiveSelf());
    EXPECT_EQ(Nut().Parent(), listener->handBone.Get());
    EXPECT_TRUE(body->isKinematic);
    t.Frames(10);
    // Maraja stands at height 0 and the hand is 0.6 above, so the coconut stays at 0.6; ten frames
    // of falling would show if it were not kinematic.
    EXPECT_NEAR(Nut().WorldPosition().y, 0.6f, 1e-4f) << "it sits in the hand";
    listener->CoconutRelease();
    // On release it leaves the hand for Maraja, so the moving hand no longer carries it, and the
    // physics takes over with a push along z.
    EXPECT_EQ(Nut().Parent(), maraja);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_NEAR(body->velocity.z, listener->forceMultiplier, 1e-4f);
    // Hiding is the sign that the ground was hit; the limit of 600 frames, or 10 s, ends the test
    // if it never lands.
    ASSERT_TRUE(t.FramesUntil([&] { return !Nut().ActiveSelf(); }, 600));
    EXPECT_EQ(coconut->Hits(), 1);
    EXPECT_EQ(canopy::PooledEffect::ActiveCount(), 1u);
    // Kinematic again after the burst, which leaves it ready to be put back into the hand.
    EXPECT_TRUE(body->isKinematic);
    t.Frames(60);
    EXPECT_EQ(coconut->Hits(), 1) << "no second contact until it is shown again";
}

TEST_F(MarajaPropsTest, WhileTheThrowFlagIsOnItThrowsAgainWithTheSameCoconut) {
    const int cycle = static_cast<int>(MarajaAnimationListenerComponent::CYCLE_SECONDS * 60.0f);
    view->SetAnimationFlag("ThrowingCoconut", true);
    // One full cycle gives the first hit, and 15 frames or 0.25 s more reach the part of the
    // second throw where the coconut is shown again.
    t.Frames(cycle + 15);  // into the second throw, before the release
    EXPECT_EQ(coconut->Hits(), 1);
    EXPECT_TRUE(Nut().ActiveSelf()) << "the burst coconut is back in the hand";
    EXPECT_EQ(Nut().Parent(), listener->handBone.Get());
    // Another cycle ends at the same point of the third throw: two hits, and the coconut is in the
    // hand but not released.
    t.Frames(cycle);
    EXPECT_EQ(coconut->Hits(), 2);
    // The flag goes off before the third release, so that throw is dropped and the count stays at
    // 2 for more than a whole cycle.
    view->SetAnimationFlag("ThrowingCoconut", false);
    t.Frames(cycle + 10);
    EXPECT_EQ(coconut->Hits(), 2) << "no throws while the flag is off";
}

}  // namespace
