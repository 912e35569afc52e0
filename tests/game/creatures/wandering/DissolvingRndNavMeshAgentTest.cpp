/*
 * Checks when a dissolving agent's life runs out, that its signal comes once, and that destroying
 * it leaves no tween behind. The life comes from the fixture's settings, so a test sets
 * TimeBeforeDissolving before it makes and switches on the agent. Frames then run the life down
 * until ReadyToDestroySignal fires, and the listener decides what happens to the object. Where the
 * object may be destroyed, the tests watch it through a handle instead of the raw pointer.
 */
#include "game/creatures/wandering/DissolvingRndNavMeshAgent.h"

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "tests/game/creatures/wandering/WanderingFixture.h"

namespace {

using canopy::DissolvingRndNavMeshAgent;
using engine::Vector3;

class DissolvingRndNavMeshAgentTest : public ::testing::Test, protected wandering_testing::WanderingFixture {};

TEST_F(DissolvingRndNavMeshAgentTest, DissolvesTwiceItsLifeAfterItWasMade) {
    settings.TimeBeforeDissolving = 1.0f;
    DissolvingRndNavMeshAgent* mammal = Make<DissolvingRndNavMeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    int signals = 0;
    mammal->ReadyToDestroySignal.AddListener([&](DissolvingRndNavMeshAgent*) { ++signals; });
    mammal->GetSceneObject().SetActive(true);
    // A setting of 1 s means dissolving after 2 s, or 120 frames: at 110 it must not have begun,
    // at 130 it must have.
    t.Frames(110);
    EXPECT_FALSE(mammal->IsDissolving());
    t.Frames(20);
    EXPECT_TRUE(mammal->IsDissolving());
    EXPECT_EQ(signals, 1);
    // Asking again while it already dissolves must not raise the signal a second time.
    mammal->Dissolve();
    t.Frames(5);
    EXPECT_EQ(signals, 1) << "once";
}

TEST_F(DissolvingRndNavMeshAgentTest, WithNoLifeItDissolvesAtOnce) {
    for (const float life : {0.0f, -1.0f}) {
        settings.TimeBeforeDissolving = life;
        DissolvingRndNavMeshAgent* mammal = Make<DissolvingRndNavMeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
        mammal->GetSceneObject().SetActive(true);
        t.Frames(1);
        EXPECT_TRUE(mammal->IsDissolving()) << life;
    }
}

TEST_F(DissolvingRndNavMeshAgentTest, DestroyedInItsOwnSignalItGoesAtTheFramesEndWithItsTweens) {
    settings.TimeBeforeDissolving = 0.0f;
    DissolvingRndNavMeshAgent* mammal = Make<DissolvingRndNavMeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    mammal->rotateBeforeMoving = true;
    // The handle reads null once the object is gone, while the agent pointer would dangle.
    engine::Handle<engine::SceneObject> object(&mammal->GetSceneObject());
    bool aliveInCallback = false;
    mammal->ReadyToDestroySignal.AddListener([&](DissolvingRndNavMeshAgent* agent) {
        // Destroying from inside the signal must not free the agent under its own running code:
        // the object still resolves here and goes later in the frame.
        engine::SceneObject::Destroy(&agent->GetSceneObject());
        aliveInCallback = object.Get() != nullptr && agent->IsDissolving();
    });
    object->SetActive(true);
    ASSERT_TRUE(t.FramesUntil([&] { return !object.Get(); }, 600));
    EXPECT_TRUE(aliveInCallback);
    // The agent was set to turn first, so a turn tween that outlived it would show up in this
    // count.
    EXPECT_EQ(t.runtime->Tweens().ActiveCount(), 0u);
}

TEST_F(DissolvingRndNavMeshAgentTest, DestroyedWhileTurningItsTurnNeverCallsBack) {
    DissolvingRndNavMeshAgent* mammal = Make<DissolvingRndNavMeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    mammal->rotateBeforeMoving = true;
    engine::Handle<engine::SceneObject> object(&mammal->GetSceneObject());
    object->SetActive(true);
    // Both checks make sure a turn is really under way; without one, the destruction below would
    // prove nothing.
    ASSERT_TRUE(mammal->IsRotating());
    ASSERT_GT(t.runtime->Tweens().ActiveCount(), 0u);
    engine::SceneObject::Destroy(object.Get());
    t.Frames(30);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(t.runtime->Tweens().ActiveCount(), 0u);
}

TEST_F(DissolvingRndNavMeshAgentTest, NoFrameTimeLeavesItsLifeAlone) {
    DissolvingRndNavMeshAgent* mammal = Make<DissolvingRndNavMeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    mammal->GetSceneObject().SetActive(true);
    t.Frames(1);
    const float left = mammal->TimeTillDestruction();
    // Neither a zero nor a negative step may shorten the life or lengthen it.
    t.Frames(3, 0.0f);
    t.Frames(3, -1.0f);
    EXPECT_FLOAT_EQ(mammal->TimeTillDestruction(), left);
}

}  // namespace
