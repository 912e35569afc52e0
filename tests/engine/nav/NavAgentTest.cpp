/*
 * Walks an agent over a small navigation mesh and checks that it arrives, stays on the ground and
 * faces its way. The fixture puts an L-shaped mesh into the scene through a surface component and
 * stands the walker near one end. Each test sets a destination and runs frames, in which the agent
 * moves its object until it no longer has a path.
 */
#include "engine/nav/NavAgent.h"

#include <gtest/gtest.h>

#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::NavGeometry;
using engine::Vector3;
using testing_support::TestRuntime;

// An L of ground: a 6 x 2 strip along x and a 2 x 6 strip along z, so a walk
// from one end to the other turns a corner.
NavGeometry LShape() {
    NavGeometry geometry;
    auto quad = [&](Vector3 a, Vector3 c) {
        const Vector3 b(c.x, 0, a.z), d(a.x, 0, c.z);
        // The two triangles share the diagonal from a to c, and the last argument puts them in
        // area 2.
        geometry.Add(a, d, c, 2);
        geometry.Add(a, c, b, 2);
    };
    // The strips meet along z = 2 between x = 0 and x = 2, which is the only way from one into the
    // other.
    quad(Vector3(0, 0, 0), Vector3(6, 0, 2));
    quad(Vector3(0, 0, 2), Vector3(2, 0, 6));
    return geometry;
}

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        t.runtime->Scenes().CreateScene("Main");
        auto* ground = engine::SceneObject::Create("Ground")->AddComponent<engine::NavMeshSurface>();
        ground->SetMesh(engine::NavMesh::Build(LShape(), {}));
        walker = engine::SceneObject::Create("Walker");
        walker->SetWorldPosition(Vector3(5.5f, 0.0f, 1.0f));
        agent = walker->AddComponent<engine::NavAgent>();
        agent->speed = 2.0f;
        t.Frames(1);
    }

    bool OnTheGround() const {
        return engine::NavMeshSurface::SamplePosition(*t.runtime, walker->WorldPosition(), 0.02f, agent->filter).has_value();
    }

    TestRuntime t;
    engine::SceneObject* walker = nullptr;
    engine::NavAgent* agent = nullptr;
};

TEST_F(NavAgentTest, WalksRoundTheCornerToItsDestinationWithoutLeavingTheMesh) {
    const Vector3 goal(1.0f, 0.0f, 5.5f);
    ASSERT_TRUE(agent->SetDestination(goal));
    bool stayed = true;
    const bool arrived = t.FramesUntil([&] {
        // Checked on every frame, so one step off the mesh is remembered even if the walker comes
        // back.
        stayed = stayed && OnTheGround();
        return !agent->HasPath();
    }, 600);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(stayed);
    EXPECT_LT(glm::distance(walker->WorldPosition(), goal), 0.05f);
    t.Frames(1);
    EXPECT_EQ(agent->Velocity(), Vector3(0.0f)) << "standing once there";
}

TEST_F(NavAgentTest, ADestinationOffTheMeshIsWalkedTowardsAsFarAsTheMeshGoes) {
    // The goal lies in the open corner of the L, on neither strip. The call still succeeds, and
    // the agent ends somewhere on the mesh.
    ASSERT_TRUE(agent->SetDestination(Vector3(5.5f, 0.0f, 5.5f)));
    t.FramesUntil([&] { return !agent->HasPath(); }, 600);
    EXPECT_TRUE(OnTheGround());
}

TEST_F(NavAgentTest, ZeroOrNegativeFrameTimeMovesNothingAndAFlatHeadingIsKept) {
    ASSERT_TRUE(agent->SetDestination(Vector3(1.0f, 0.0f, 1.0f)));
    const Vector3 start = walker->WorldPosition();
    t.Frames(1, 0.0f);
    t.Frames(1, -0.1f);
    EXPECT_EQ(walker->WorldPosition(), start);
    t.Frames(40);
    // The way from (5.5, 0, 1) to (1, 0, 1) is straight along negative x, so the object's own z
    // axis must point there.
    const engine::Quaternion heading = walker->WorldRotation();
    EXPECT_NEAR(glm::dot(heading * Vector3(0, 0, 1), Vector3(-1, 0, 0)), 1.0f, 1e-3f) << "faces its way";
    agent->ResetPath();
    t.Frames(5);
    // A dot product of 1 means the two rotations are the same.
    EXPECT_NEAR(glm::dot(walker->WorldRotation(), heading), 1.0f, 1e-5f) << "standing keeps the heading";
}

}  // namespace
