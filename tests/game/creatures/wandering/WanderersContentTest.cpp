// The walking animals of the authored areas: every area's ground becomes a
// navigation mesh, and each walking group, switched on, puts its mammals on it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/nav/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/startup/GameInitializer.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/wandering/AreaNavMeshView.h"
#include "game/creatures/wandering/MammelRndNavmeshBehaviourView.h"
#include "game/views/AreaComponent.h"
#include "game/world/World.h"
#include "support/AuthoredGame.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// Starts the whole authored game anew for each test and steps it by hand at 60 frames a second.
// The game keeps global state, so it is reset on both sides of a test to keep one test's facts out
// of the next.
class WanderersContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::ResetGameGlobals();
        runtime = testing_support::StartAuthoredGame(std::make_shared<engine::FakeClock>());
        ASSERT_TRUE(GameInitializer::IsGameLoaded());
        // One frame runs before the test body, so the views have had an update by the time they
        // are searched for.
        runtime->RunFrame(1.0f / 60.0f);
    }
    void TearDown() override {
        // The runtime goes first, so its objects are torn down while the globals they may use are
        // still there.
        runtime.reset();
        testing_support::ResetGameGlobals();
    }

    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(WanderersContentTest, EveryAreaWalksOnItsGroundAndEveryWalkingKindHasGroups) {
    // Names are gathered in a set and compared whole: a missing area fails, and so does an
    // unexpected one, while two surfaces in one area count once.
    std::set<std::string> meshed;
    for (AreaNavMeshView* view : runtime->FindObjectsOfType<AreaNavMeshView>(true)) {
        const auto* surface = view->GetComponent<engine::NavMeshSurface>();
        ASSERT_NE(surface, nullptr) << view->GetSceneObject().Name();
        ASSERT_NE(surface->Mesh(), nullptr) << view->GetSceneObject().Name();
        EXPECT_GT(surface->Mesh()->PolygonCount(), 0);
        meshed.insert(view->GetSceneObject().GetComponentInParent<AreaComponent>(true)->GetSceneObject().Name());
    }
    EXPECT_EQ(meshed, (std::set<std::string>{"Area1", "Area2", "Area3", "Area4"}));

    // Counts the groups by their animal's factTermsBase. Comparing the whole map also catches a
    // kind that has no group, or one that is not expected to walk.
    std::map<std::string, int> groups;
    for (auto* group : runtime->FindObjectsOfType<MammelRndNavmeshBehaviourView>(true)) {
        ASSERT_NE(group->Type(), nullptr) << group->GetSceneObject().Name();
        ++groups[group->Type()->factTermsBase];
        EXPECT_FALSE(group->IsActive()) << "on only by facts";
        // Switched on directly, without any fact found, so every group is tried whatever its
        // threshold.
        group->Activate();
        EXPECT_GE(group->SpawnedAgents().size(), 2u) << group->GetSceneObject().Name();
    }
    const std::map<std::string, int> expected = {
        {"AsianForestTurtle", 2}, {"SugarGlider", 2}, {"SundaPangolin", 2}, {"SunBear", 2}, {"MalayanTapir", 2}};
    EXPECT_EQ(groups, expected);
    // Five seconds of walking, after which each listed agent must still exist and still be on its
    // mesh.
    for (int i = 0; i < 300; ++i) runtime->RunFrame(1.0f / 60.0f);
    for (auto* group : runtime->FindObjectsOfType<MammelRndNavmeshBehaviourView>(true))
        for (const auto& agent : group->SpawnedAgents()) {
            ASSERT_NE(agent.Get(), nullptr);
            EXPECT_FALSE(agent->IsDisconnected()) << group->GetSceneObject().Name();
            EXPECT_NE(agent->VisualRenderer(), nullptr) << "a figure to see";
        }
}

TEST_F(WanderersContentTest, AFoundTurtleFactBringsOneTurtleGroupOntoTheGround) {
    const AnimalType* turtle = nullptr;
    for (const AnimalType* type : AnimalType::All())
        if (type->factTermsBase == "AsianForestTurtle") turtle = type;
    // Guards the lookup by name: without a turtle type the checks below would have nothing to
    // compare with.
    ASSERT_NE(turtle, nullptr);
    World::Instance()->AnimalFactTracker.AddAmount(turtle, 1);
    // One second of frames gives the groups time to answer the new fact.
    for (int i = 0; i < 60; ++i) runtime->RunFrame(1.0f / 60.0f);
    int on = 0;
    for (auto* group : runtime->FindObjectsOfType<MammelRndNavmeshBehaviourView>(true)) {
        if (!group->IsActive()) continue;
        ++on;
        EXPECT_EQ(group->Type(), turtle);
        EXPECT_FALSE(group->SpawnedAgents().empty());
    }
    // There are two turtle groups, so a single fact must switch on one and leave the other off.
    EXPECT_EQ(on, 1);
}

}  // namespace
