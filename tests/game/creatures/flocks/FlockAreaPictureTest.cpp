// Pictures of areas with their flocks switched on, drawn offscreen for a
// person to look at: taken when CANOPY_FLOCKS_PICTURE names the file
// (skipped otherwise, as it starts the whole game). Every group of the
// clearing comes on, its hornbills and arowana schools get a few seconds to
// spread out, and the view goes over the clearing; a second picture,
// "-falls" before the extension, shows the Atlas moths of Canopy Falls.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/views/camera/CameraView.h"
#include "support/PictureGame.h"

namespace {

engine::SceneObject* Find(engine::Runtime& runtime, const std::string& name) {
    const engine::Scene* scene = runtime.Scenes().GetScene(name);
    if (!scene) return nullptr;
    for (const auto& root : scene->Roots())
        if (root->Name() == name) return root.get();
    return nullptr;
}

int SwitchOnFlocksOf(engine::Runtime& runtime, const std::string& area) {
    int switched = 0;
    for (canopy::BaseAnimalBehaviourView* group : runtime.FindObjectsOfType<canopy::BaseAnimalBehaviourView>())
        if (group->Area() == area) {
            group->Activate();
            ++switched;
        }
    return switched;
}

void LookAt(testing_support::PictureGame& game, const std::string& area, engine::Vector3 offset, std::optional<float> zoom,
            float seconds) {
    engine::SceneObject* root = Find(game.Runtime(), area);
    ASSERT_NE(root, nullptr) << area;
    EXPECT_GT(SwitchOnFlocksOf(game.Runtime(), area), 0) << area;
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    canopy::CameraView::Instance()->Focus(root->WorldPosition() + offset, 0.3f);
    if (zoom) canopy::CameraView::Instance()->TargetNormalizedZoom = *zoom;
    game.RunFor(seconds);
    // The first quest's popup comes up on the way; the picture is of the world.
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);
}

TEST(FlockAreaPicture, TheClearingAndTheFallsWithTheirFlocksSwitchedOn) {
    const char* file = std::getenv("CANOPY_FLOCKS_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_FLOCKS_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    LookAt(game, "Area1", engine::Vector3(6.0f, 0.0f, 2.0f), std::nullopt, 5.0f);
    EXPECT_TRUE(game.Save(file));

    LookAt(game, "Area4", engine::Vector3(3.0f, 0.0f, -2.0f), 0.0f, 4.0f);
    std::string falls = file;
    falls.insert(falls.size() - std::string(".png").size(), "-falls");
    EXPECT_TRUE(game.Save(falls));
}

}  // namespace
