// A picture of an area with its flocks switched on, drawn offscreen for a
// person to look at: taken when CANOPY_FLOCKS_PICTURE names its file
// (skipped otherwise, as it starts the whole game). Every group under the
// clearing's "Flocks" comes on, the hornbills, the arowana school and the
// moths get a few seconds to spread out, and the view goes over the clearing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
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

TEST(FlockAreaPicture, TheClearingWithItsFlocksSwitchedOn) {
    const char* file = std::getenv("CANOPY_FLOCKS_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_FLOCKS_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    engine::SceneObject* area = Find(game.Runtime(), "Area1");
    ASSERT_NE(area, nullptr);
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    canopy::CameraView::Instance()->Focus(area->WorldPosition() + engine::Vector3(7.0f, 0.0f, 4.0f), 0.3f);
    game.RunFor(4.0f);
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Save(file));
}

}  // namespace
