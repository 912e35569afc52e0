// Pictures of a grown banana tree's panel and of the watering mode over the
// authored world, drawn offscreen, for a person to look at: scripts/test
// asks for them by naming a file stem in CANOPY_TREE_PICTURE (it skips
// otherwise, as it starts the whole game). They are <stem>-panel.png and
// <stem>-watering.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/core/AssetReferences.h"
#include "game/states/GameFSM.h"
#include "game/states/WaterTreeState.h"
#include "game/ui/panels/WaterTreeScreen.h"
#include "game/views/EntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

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
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::Forest& area = *canopy::World::Instance()->Forests().at(0);
    const auto dry = PlantGrownBanana(area, 40, 0);
    const auto wet = PlantGrownBanana(area, 42, 5);
    ASSERT_TRUE(dry && wet);
    canopy::JobEntityView* view = canopy::EntityView::FindView(dry.get());
    ASSERT_NE(view, nullptr);
    canopy::CameraView::Instance()->TweenTo(view->GetSceneObject().WorldPosition(), 0.1f);
    game.RunFor(2.0f);

    canopy::GameFSM::Instance()->GotoState<canopy::WaterTreeState>(dry.get());
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Save(std::string(stem) + "-panel.png"));

    canopy::WaterTreeScreen::Instance()->GrowFruitClickSignal.Dispatch();
    game.RunFor(1.5f);
    EXPECT_TRUE(game.Save(std::string(stem) + "-watering.png"));
}

}  // namespace
