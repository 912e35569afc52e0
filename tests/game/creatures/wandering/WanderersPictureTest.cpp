// A picture of the walking animals in the authored world, drawn offscreen,
// for a person to look at: taken when CANOPY_WANDERERS_PICTURE names its file
// (skipped otherwise, as it starts the whole game). Two turtle facts are
// found, which switches on Area 1's two turtle groups, and the view goes
// close over a turtle once they have walked a while.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/wandering/MammelRndNavmeshBehaviourView.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/views/AreaComponent.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

TEST(WanderersPicture, TurtlesWalkingOnTheFirstAreasGround) {
    const char* file = std::getenv("CANOPY_WANDERERS_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_WANDERERS_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    const canopy::AnimalType* turtle = nullptr;
    for (const canopy::AnimalType* type : canopy::AnimalType::All())
        if (type->factTermsBase == "AsianForestTurtle") turtle = type;
    ASSERT_NE(turtle, nullptr);
    canopy::World::Instance()->AnimalFactTracker.AddAmount(turtle, 2);
    game.RunFor(0.1f);
    canopy::MammelRndNavmeshBehaviourView* first = nullptr;
    for (auto* group : game.Runtime().FindObjectsOfType<canopy::MammelRndNavmeshBehaviourView>()) {
        if (!group->IsActive()) continue;
        const auto* area = group->GetSceneObject().GetComponentInParent<canopy::AreaComponent>(true);
        EXPECT_EQ(area->GetSceneObject().Name(), "Area1");
        EXPECT_FALSE(group->SpawnedAgents().empty()) << group->GetSceneObject().Name();
        if (!first) first = group;
    }
    ASSERT_NE(first, nullptr);
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    canopy::CameraView::Instance()->Focus(first->GetSceneObject().WorldPosition(), 0.3f, std::nullopt, 0.0f);
    game.RunFor(3.0f);
    // The first quest's popup comes up on the way; the picture is of the world.
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    canopy::CameraView::Instance()->Focus(first->SpawnedAgents().front()->GetSceneObject().WorldPosition(), 0.3f);
    canopy::CameraView::Instance()->TweenZoom(0.0f, 0.3f);
    game.RunFor(1.0f);
    EXPECT_TRUE(game.Save(file));
}

}  // namespace
