// The eight animals for a person to look at, drawn offscreen from the real
// game: taken when CANOPY_ANIMALS_PICTURE names the file (skipped otherwise,
// as it starts the whole game). First the figures side by side on a plain
// ground, close up; then, with every fact found, the sun bear spotted from
// the encyclopedia ("-spot" before the extension) and the glider's jump from
// its tree in the riverbank clearing ("-glider").

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/spawning/AnimalBehaviourView.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/SpotAnimalState.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

std::string Suffixed(std::string file, const char* suffix) {
    file.insert(file.size() - std::string(".png").size(), suffix);
    return file;
}

const canopy::AnimalType* Named(const std::string& name) {
    for (const canopy::AnimalType* type : canopy::AnimalType::All())
        if (type->Name() == name) return type;
    return nullptr;
}

TEST(AnimalsPicture, TheEightFiguresAndASpottedAnimal) {
    const char* file = std::getenv("CANOPY_ANIMALS_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_ANIMALS_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;
    canopy::GameFSM* fsm = canopy::GameFSM::Instance();
    fsm->GotoState<canopy::DefaultState>();
    for (canopy::WorldIconScreen* icons : game.Runtime().FindObjectsOfType<canopy::WorldIconScreen>())
        icons->GetSceneObject().SetActive(false);

    // The figures in a row south of the clearing, on a plain ground.
    const engine::Vector3 centre(6.0f, 0.0f, -12.0f);
    game.Runtime().Templates().Add("Gallery/Ground", {{"name", "Ground"},
                                                      {"scale", {8, 0.1, 5}},
                                                      {"components", {{{"$type", "MeshRenderer"}, {"mesh", "Box"}, {"color", "#D9B77E"}}}}});
    game.Runtime().Templates().Instantiate("Gallery/Ground", nullptr)->localPosition = centre + engine::Vector3(0.0f, -0.05f, 0.0f);
    int i = 0;
    for (const canopy::AnimalType* type : canopy::AnimalType::All()) {
        engine::SceneObject* figure = game.Runtime().Templates().Instantiate(type->ViewTemplate, nullptr);
        ASSERT_NE(figure, nullptr) << type->Name();
        ASSERT_NE(figure->GetComponent<canopy::AnimalView>(), nullptr) << type->Name();
        figure->localPosition = centre + engine::Vector3(-2.7f + 1.8f * static_cast<float>(i % 4), 0.0f, i < 4 ? 0.9f : -0.9f);
        // Three quarters towards the camera, so heads and sides both show.
        figure->localRotation = glm::angleAxis(glm::radians(215.0f), engine::Vector3(0.0f, 1.0f, 0.0f));
        ++i;
    }
    canopy::CameraView* camera = canopy::CameraView::Instance();
    camera->Focus(centre, 0.3f);
    camera->TweenZoom(0.0f, 0.3f);
    game.RunFor(1.0f);
    // The first quest's popup came up meanwhile; the picture is of the figures.
    fsm->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Save(file));

    // Every fact found: the spotting stages the bear at a point that takes it.
    for (const canopy::AnimalType* type : canopy::AnimalType::All())
        canopy::World::Instance()->AnimalFactTracker.SetAmount(type, type->factsAmount, false, false);
    const canopy::AnimalType* bear = Named("SunBear");
    // Only the clearing is out of the fog on a fresh world: its walking point takes the bear.
    ASSERT_NE(bear, nullptr);
    fsm->GotoState<canopy::SpotAnimalState>(bear);
    auto* spot = fsm->GetSceneObject().GetComponent<canopy::SpotAnimalState>();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(spot->Animal(), nullptr) << "a spawn point takes the sun bear";
    game.RunFor(2.2f);
    EXPECT_TRUE(game.Save(Suffixed(file, "-spot")));
    game.RunFor(2.0f);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(fsm->CurrentState()), nullptr) << "spotting ends idle";

    // The glider's tree in the clearing, the camera close by as it jumps.
    const canopy::AnimalType* glider = Named("SugarGlider");
    ASSERT_NE(glider, nullptr);
    canopy::AnimalBehaviourView* tree = nullptr;
    for (canopy::AnimalBehaviourView* point : canopy::AnimalSpawnerView::Instance()->AnimalBehaviours())
        if (point->GetSceneObject().Name() == "GliderTree") tree = point;
    ASSERT_NE(tree, nullptr);
    camera->Focus(tree->GetSceneObject().WorldPosition() + engine::Vector3(1.0f, -2.2f, 0.0f), 0.3f);
    camera->TweenZoom(0.0f, 0.3f);
    game.RunFor(0.5f);
    ASSERT_NE(tree->SpawnAnimal(glider), nullptr);
    game.RunFor(0.9f);
    EXPECT_TRUE(game.Save(Suffixed(file, "-glider")));
}

}  // namespace
