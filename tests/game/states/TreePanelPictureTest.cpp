// Pictures of a grown banana tree's panel and of the watering mode over the
// authored world, drawn offscreen, for a person to look at: scripts/test
// asks for them by naming a file stem in CANOPY_TREE_PICTURE (it skips
// otherwise, as it starts the whole game). They are <stem>-panel.png and
// <stem>-watering.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/states/GameFSM.h"
#include "game/states/WaterTreeState.h"
#include "game/ui/panels/WaterTreeScreen.h"
#include "game/views/EntityView.h"
#include "game/views/WorldPicker.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/OffscreenGl.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

void RunFor(engine::Runtime& runtime, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) runtime.RunFrame(FRAME);
}

// A grown banana tree on the next free tile of the first area, its view made as it joins.
std::shared_ptr<canopy::TreeEntity> PlantGrownBanana(canopy::Forest& forest, int skip, int water) {
    const canopy::TreeType* banana = canopy::AssetReferences::Instance()->BananaTreeType;
    for (const canopy::Tile* tile : forest.Graph->Tiles()) {
        if (!tile->IsAccessable() || skip-- > 0) continue;
        const engine::Vector2Int cell(static_cast<int>(tile->Position().x), static_cast<int>(tile->Position().y));
        auto tree = std::make_shared<canopy::TreeEntity>(banana, cell);
        tree->IsFullyGrown = true;
        tree->HarvestsLeft = banana->MaxHarvests;
        forest.AddEntity(tree);
        tree->Initialize();
        tree->Water = water;
        tree->WaterChangedSignal.Dispatch();
        return tree;
    }
    return nullptr;
}

TEST(TreePanelPicture, AGrownBananaTreesPanelAndTheWateringMode) {
    const char* stem = std::getenv("CANOPY_TREE_PICTURE");
    if (!stem || !*stem) GTEST_SKIP() << "set CANOPY_TREE_PICTURE to the pictures' file stem";
    testing_support::OffscreenGl gl;
    auto renderer = gl.Open(540, 960);
    if (!renderer && !gl.skip.empty()) GTEST_SKIP() << gl.skip;
    ASSERT_NE(renderer, nullptr) << gl.error;

    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    engine::Runtime runtime(options);
    canopy::RegisterGameTypes(runtime);
    runtime.Rendering().SetRenderer(std::move(renderer));
    runtime.Gestures().SetPicker(canopy::WorldPicker::Picker(runtime));
    runtime.Scenes().LoadSceneAsync("Startup");
    for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime.RunFrame(FRAME);
    ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
    RunFor(runtime, 2.0f);

    canopy::Forest& area = *canopy::World::Instance()->Forests().at(0);
    const auto dry = PlantGrownBanana(area, 40, 0);
    const auto wet = PlantGrownBanana(area, 42, 5);
    ASSERT_TRUE(dry && wet);
    canopy::JobEntityView* view = canopy::EntityView::FindView(dry.get());
    ASSERT_NE(view, nullptr);
    canopy::CameraView::Instance()->TweenTo(view->GetSceneObject().WorldPosition(), 0.1f);
    RunFor(runtime, 2.0f);

    canopy::GameFSM::Instance()->GotoState<canopy::WaterTreeState>(dry.get());
    RunFor(runtime, 0.5f);
    EXPECT_TRUE(runtime.Rendering().SaveScreenshot(std::string(stem) + "-panel.png"));

    canopy::WaterTreeScreen::Instance()->GrowFruitClickSignal.Dispatch();
    RunFor(runtime, 1.5f);
    EXPECT_TRUE(runtime.Rendering().SaveScreenshot(std::string(stem) + "-watering.png"));
    runtime.Rendering().SetRenderer(nullptr);
    runtime.Quit();
    canopy::World::SetInstance(nullptr);
}

}  // namespace
