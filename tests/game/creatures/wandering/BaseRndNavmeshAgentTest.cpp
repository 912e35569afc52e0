/*
 * Drives one wandering agent at a time over the fixture's square and checks where it walks, rests
 * and turns. Make hands the agent over configured but switched off, at the box's centre, so a test
 * can still change its fields; switching the object on is what sets it going. From then on the
 * tests step frames and read the agent's state, with OnTheGround judging the mesh and InTheBox
 * judging the box. The clamping test needs no walking, so it leaves the object off.
 */
#include "game/creatures/wandering/BaseRndNavmeshAgent.h"

#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "tests/game/creatures/wandering/WanderingFixture.h"

namespace {

using canopy::BaseRndNavmeshAgent;
using engine::Vector3;

class BaseRndNavmeshAgentTest : public ::testing::Test, protected wandering_testing::WanderingFixture {
protected:
    // The fixture's box is centred on 2 with size 2, so it spans 1 to 3 on x and z; 0.01 is
    // allowed for rounding. Height is left to OnTheGround.
    bool InTheBox(const Vector3& p) const { return p.x >= 0.99f && p.x <= 3.01f && p.z >= 0.99f && p.z <= 3.01f; }
};

TEST_F(BaseRndNavmeshAgentTest, WalksToAPointInItsBoxesRestsAndNeverLeavesTheMesh) {
    BaseRndNavmeshAgent* wanderer = Make<BaseRndNavmeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    wanderer->GetSceneObject().SetActive(true);
    ASSERT_NE(wanderer->Agent(), nullptr);
    EXPECT_GE(wanderer->Agent()->radius, settings.RndObjectSizeMin);
    EXPECT_LE(wanderer->Agent()->speed, settings.RndSpeedMax);
    const Vector3 goal = wanderer->Agent()->Destination();
    EXPECT_TRUE(OnTheGround(goal));
    EXPECT_TRUE(InTheBox(goal)) << "the destination is pulled into the box";

    bool stayed = true;
    // The condition runs once per frame, so it also gathers the mesh check along the way. The
    // result is kept in a flag because an ASSERT cannot return from a lambda that yields a bool.
    ASSERT_TRUE(t.FramesUntil([&] {
        stayed = stayed && OnTheGround(wanderer->GetSceneObject().WorldPosition());
        return wanderer->IsIdle();
    }, 600));
    EXPECT_TRUE(stayed);
    EXPECT_LT(glm::distance(wanderer->GetSceneObject().WorldPosition(), goal), 0.05f);
    t.Frames(1);
    EXPECT_FLOAT_EQ(wanderer->NormalizedVelocity(), 0.0f) << "standing";

    // After its rest it sets out again, still on the mesh.
    ASSERT_TRUE(t.FramesUntil([&] { return !wanderer->IsIdle(); }, 120));
    for (int i = 0; i < 600; ++i) {
        t.Frames(1);
        ASSERT_TRUE(OnTheGround(wanderer->GetSceneObject().WorldPosition())) << "frame " << i;
    }
    EXPECT_FALSE(wanderer->IsDisconnected());
}

TEST_F(BaseRndNavmeshAgentTest, AnAgentThatFindsNoMeshPointIsDisconnectedForGood) {
    // The square is laid in area GROUND alone, so a mask for the next area matches no polygon. The
    // filter must change before Make, which passes it to Configure.
    filter.areaMask = engine::NavAreas::MaskOf(wandering_testing::GROUND + 1);
    BaseRndNavmeshAgent* wanderer = Make<BaseRndNavmeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    wanderer->GetSceneObject().SetActive(true);
    EXPECT_TRUE(wanderer->IsDisconnected());
    t.Frames(120);
    EXPECT_EQ(wanderer->GetSceneObject().WorldPosition(), Vector3(2.0f, 0.0f, 2.0f));
}

TEST_F(BaseRndNavmeshAgentTest, ClampingKeepsPointsInsideAndPullsOthersToTheNearestBoxPoint) {
    BaseRndNavmeshAgent* wanderer = Make<BaseRndNavmeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    t.Frames(1);  // the box caches its frame when it starts
    struct Case {
        Vector3 in, out;
    };
    // The box reaches from 1 to 3 on x and z and from -0.5 to 0.5 on y. A point inside stays put;
    // x 5 comes back to 3; (0, 2, 0) is clamped on each axis to (1, 0.5, 1).
    const Case cases[] = {
        {{2.5f, 0.0f, 1.5f}, {2.5f, 0.0f, 1.5f}},
        {{5.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 2.0f}},
        {{0.0f, 2.0f, 0.0f}, {1.0f, 0.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        const Vector3 clamped = wanderer->ClampWithinBounds(c.in);
        EXPECT_NEAR(glm::distance(clamped, c.out), 0.0f, 1e-5f) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST_F(BaseRndNavmeshAgentTest, TurningFirstWaitsForTheTurnBeforeWalking) {
    BaseRndNavmeshAgent* wanderer = Make<BaseRndNavmeshAgent>(Vector3(2.0f, 0.0f, 2.0f));
    wanderer->rotateBeforeMoving = true;
    wanderer->GetSceneObject().SetActive(true);
    EXPECT_TRUE(wanderer->IsRotating());
    EXPECT_FALSE(wanderer->Agent()->HasPath());
    // The turn's seconds become frames at 60 a second; the cast rounds down, so two more frames
    // make sure it has ended.
    t.Frames(static_cast<int>(wanderer->rotationTime * 60.0f) + 2);
    EXPECT_FALSE(wanderer->IsRotating());
    // A short walk may already be over by now, so resting counts as well as having a path.
    EXPECT_TRUE(wanderer->Agent()->HasPath() || wanderer->IsIdle());
}

}  // namespace
