/*
 * Tests how a ForestView turns an authored scene into a Forest model and shows that model's
 * fertile tiles, and how WorldView finds such views. The usual path is to add tile and obstacle
 * views under an area, make a forest, hand it to LinkModel, then change tiles or entities and
 * check the visuals that follow. LinkModel also reconciles a saved forest with the scene, so the
 * forest gets its graph first. Destroyed objects go only at the end of a frame, which is why tests
 * run a frame before checking that something is really gone.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/ForestGroundView.h"
#include "game/views/ForestView.h"
#include "game/views/WorldView.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "tests/game/world/AreaFixture.h"

namespace {

using area_testing::AreaFixture;
using area_testing::Block;
using canopy::DestructableEntity;
using canopy::FertileGroundComponent;
using canopy::Forest;
using canopy::ForestView;
using engine::Vector2Int;

Vector2Int CellOf(const canopy::GridEntity& entity) { return entity.CellPosition; }

// Leaves out visuals already marked for destruction, so a test can check a removal right after the
// call that caused it, without running a frame.
std::vector<FertileGroundComponent*> Visuals(const ForestView& area) {
    std::vector<FertileGroundComponent*> visuals;
    area.GetSceneObject().GetComponentsInChildren(visuals, true);
    // Destroyed ones leave only at the end of the frame.
    std::erase_if(visuals, [](const FertileGroundComponent* visual) { return visual->IsDestroyPending(); });
    return visuals;
}

// Entities point at their type instead of copying it, so the tests tell these types apart by
// address and need no authored data in them. As fixture members they outlive a forest made in a
// test body.
class ForestViewTest : public AreaFixture {
protected:
    canopy::DestructableType rock;
    canopy::DestructableType deadLog;
    canopy::TreeType pioneer;
};

// Loads three areas: one with its fields authored, one with none, and one with values of the wrong
// kind. The last must still load, with defaults in place of the bad fields.
TEST_F(ForestViewTest, ReadsItsAuthoredFields) {
    // Has to exist before the scene loads, since the errors are logged while the fields are read.
    engine::MemoryLogSink sink;
    t.AddScene("Area2", {{{"name", "Authored"},
                          {"components",
                           {{{"$type", "ForestView"},
                             {"guid", "11111111-2222-4333-8444-555555555555"},
                             {"cellSize", {1.25, 0.75}},
                             {"fertileTileTemplate", "Tiles/FertileGround"}}}}},
                         {{"name", "Defaults"}, {"components", {{{"$type", "ForestView"}}}}},
                         {{"name", "Broken"},
                          {"components", {{{"$type", "ForestView"}, {"guid", 5}, {"cellSize", {1.0, -2.0}}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Area2");
    t.Frames(1);
    engine::Scene* loaded = t.runtime->Scenes().GetScene("Area2");
    ASSERT_NE(loaded, nullptr);
    auto* authored = loaded->FindByPath("Authored")->GetComponent<ForestView>();
    auto* defaults = loaded->FindByPath("Defaults")->GetComponent<ForestView>();
    auto* broken = loaded->FindByPath("Broken")->GetComponent<ForestView>();
    ASSERT_TRUE(authored && defaults && broken);

    EXPECT_EQ(authored->Guid(), "11111111-2222-4333-8444-555555555555");
    EXPECT_EQ(authored->Grid().cellSize, engine::Vector2(1.25f, 0.75f));
    EXPECT_EQ(authored->fertileTileTemplate, "Tiles/FertileGround");
    // The cell size must reach the tilemap too, or tiles would be laid out at another spacing than
    // the grid uses for its conversions.
    EXPECT_EQ(authored->Tilemap().LayoutGrid().cellSize, engine::Vector2(1.25f, 0.75f));

    // Without a usable guid an area makes up a valid one. Two such areas must differ, because
    // CreateModel hands the guid on to the forest.
    EXPECT_TRUE(engine::Guid::IsValidText(defaults->Guid())) << defaults->Guid();
    EXPECT_NE(defaults->Guid(), broken->Guid());
    EXPECT_EQ(defaults->Grid().cellSize, engine::Vector2(1.0f, 0.866f));
    EXPECT_EQ(defaults->fertileTileTemplate, "");

    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "'guid'"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "'cellSize'"));
    EXPECT_EQ(broken->Grid().cellSize, engine::Vector2(1.0f, 0.866f));
}

TEST_F(ForestViewTest, CellConversionsFollowTheViewsPosition) {
    ForestView* area = MakeArea("a", engine::Vector3(5.0f, 2.0f, -3.0f));
    EXPECT_EQ(area->CellToWorldPosition({0, 0}), engine::Vector3(5.0f, 2.0f, -3.0f));
    // Row 1 is odd and sits half a cell to the right, so x is 5 + 1 + 0.5 = 6.5. Rows are one cell
    // height apart, which makes z -3 + 0.866, and y stays at the view's height.
    EXPECT_EQ(area->CellToWorldPosition({1, 1}), engine::Vector3(6.5f, 2.0f, -3.0f + 0.866f));
    // Relative to the view this point is (1.4, 1.0), close to the centre of cell (1, 1) at (1.5,
    // 0.866). Its height of 0 instead of 2 makes no difference.
    EXPECT_EQ(area->WorldToCell(engine::Vector3(6.4f, 0.0f, -2.0f)), Vector2Int(1, 1));

    // Moving the object afterwards shows that the conversions read its current position, not one
    // kept from its creation.
    area->GetSceneObject().localPosition = engine::Vector3(0.0f);
    EXPECT_EQ(area->CellToWorldPosition({0, 0}), engine::Vector3(0.0f));
    // Negative cells are included because rounding toward zero or a parity check meant for
    // positive rows goes wrong there: in C++ -1 % 2 is -1, not 1.
    for (const Vector2Int cell : {Vector2Int(-3, -1), Vector2Int(4, 7), Vector2Int(0, -2)})
        EXPECT_EQ(area->WorldToCell(area->CellToWorldPosition(cell)), cell);
}

// Four views go in and two entities come out, as the obstacle without a type and the plain tile
// yield none. An inactive view counts here, although CreateGraph makes no tile for one.
TEST_F(ForestViewTest, CreateModelMakesOneObstaclePerObstacleViewInactiveOnesIncluded) {
    ForestView* area = MakeArea("area-guid");
    AddObstacleView(*area, {0, 0}, &rock);
    AddObstacleView(*area, {2, 1}, &deadLog)->GetSceneObject().SetActive(false);
    AddObstacleView(*area, {1, 1}, nullptr);  // reported when read; makes nothing
    AddView(*area, {1, 0});

    const std::shared_ptr<Forest> model = area->CreateModel();
    EXPECT_EQ(model->Guid, "area-guid");
    // The graph is left unset; the caller assigns one from CreateGraph before linking.
    EXPECT_EQ(model->Graph, nullptr);
    ASSERT_EQ(model->Entities().size(), 2u);
    const auto* first = dynamic_cast<const DestructableEntity*>(model->Entities()[0].get());
    const auto* second = dynamic_cast<const DestructableEntity*>(model->Entities()[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Type, &rock);
    EXPECT_EQ(CellOf(*first), Vector2Int(0, 0));
    EXPECT_EQ(second->Type, &deadLog);
    EXPECT_EQ(CellOf(*second), Vector2Int(2, 1));
}

// One case per cell. Of six saved entities two stay and four go, and two new ones are made from
// the views, which gives four in the end.
TEST_F(ForestViewTest, MigrationReconcilesTheSavedAreaWithTheScene) {
    ForestView* area = MakeArea();
    AddObstacleView(*area, {0, 0}, &rock);  // saved with the same type: kept
    AddObstacleView(*area, {1, 0}, &deadLog);   // saved as a rock: replaced by the log
    AddObstacleView(*area, {2, 0}, &rock);  // cleared by the player: comes back
    AddView(*area, {0, 1});                 // saved obstacle, none authored: dropped
    AddObstacleView(*area, {1, 1}, &rock);  // a tree stands there: kept, no obstacle added
    AddObstacleView(*area, {2, 1}, &rock)->GetSceneObject().SetActive(false);  // no tile

    auto saved = std::make_shared<Forest>(area->guid);
    const auto keptRock = std::make_shared<DestructableEntity>(&rock, Vector2Int(0, 0));
    const auto changedRock = std::make_shared<DestructableEntity>(&rock, Vector2Int(1, 0));
    const auto strayRock = std::make_shared<DestructableEntity>(&rock, Vector2Int(0, 1));
    const auto tree = std::make_shared<canopy::TreeEntity>(&pioneer, Vector2Int(1, 1));
    // There is no view at (5, 5) and so no tile, which drops even a tree.
    const auto offGrid = std::make_shared<canopy::TreeEntity>(&pioneer, Vector2Int(5, 5));
    // The saved rock matches the authored type, but its view is inactive and gives no tile. The
    // missing tile outweighs the matching type.
    const auto onInactiveCell = std::make_shared<DestructableEntity>(&rock, Vector2Int(2, 1));
    for (const auto& entity : std::vector<std::shared_ptr<canopy::GridEntity>>{
             keptRock, changedRock, strayRock, tree, offGrid, onInactiveCell})
        saved->AddEntity(entity);
    // Migration judges entities by the tiles of this graph, so it must be set before the call.
    saved->Graph = area->CreateGraph();

    area->MigrateIfNeeded(*saved);

    const auto& entities = saved->Entities();
    ASSERT_EQ(entities.size(), 4u);
    // Pointer equality shows that the survivors are the saved objects themselves, with their
    // state, and that they keep their order.
    EXPECT_EQ(entities[0], keptRock);
    EXPECT_EQ(entities[1], tree);
    // The new ones follow in tile order.
    const auto* logBack = dynamic_cast<const DestructableEntity*>(entities[2].get());
    const auto* rockBack = dynamic_cast<const DestructableEntity*>(entities[3].get());
    ASSERT_TRUE(logBack && rockBack);
    EXPECT_EQ(logBack->Type, &deadLog);
    EXPECT_EQ(CellOf(*logBack), Vector2Int(1, 0));
    EXPECT_EQ(rockBack->Type, &rock);
    EXPECT_EQ(CellOf(*rockBack), Vector2Int(2, 0));
}

// Goes through LinkModel instead of calling MigrateIfNeeded, to show that linking reconciles the
// saved forest by itself.
TEST_F(ForestViewTest, ASavedObstacleWhoseTypeChangedIsReplacedAtTheNextLoad) {
    ForestView* area = MakeArea();
    AddObstacleView(*area, {0, 0}, &rock);
    AddView(*area, {1, 0});
    // The save was made with the authored rock.
    const std::shared_ptr<Forest> saved = area->CreateModel();
    ASSERT_EQ(saved->Entities().size(), 1u);
    // This copy of the shared pointer keeps the old entity alive. Otherwise its replacement could
    // land at the same address and upset the inequality check below.
    const auto old = saved->Entities()[0];

    // The author turns the rock into a log.
    area->GetSceneObject().Child(0)->GetComponent<canopy::DestructableView>()->type = &deadLog;
    saved->Graph = area->CreateGraph();
    area->LinkModel(saved);

    ASSERT_EQ(saved->Entities().size(), 1u);
    EXPECT_NE(saved->Entities()[0], old);
    const auto* replaced = dynamic_cast<const DestructableEntity*>(saved->Entities()[0].get());
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->Type, &deadLog);
    EXPECT_EQ(CellOf(*replaced), Vector2Int(0, 0));
    EXPECT_EQ(area->Forest(), saved.get());
}

// Takes one area through spreading, refreshing, losing an obstacle and drying up. The block has
// six tiles and the obstacle on (1, 0) keeps one barren, which leaves five visuals.
TEST_F(ForestViewTest, FertileTilesGetAVisualThatFollowsTheirNeighbours) {
    ForestView* area = MakeArea("a", engine::Vector3(1.0f, 0.5f, 2.0f));
    AddViews(*area, Block(3, 2));
    auto forest = MakeForest(*area);
    area->LinkModel(forest);

    canopy::TreeType spreading;
    spreading.SpreadsFertility = true;
    spreading.HidesFoilages = true;
    auto tree = Place(*forest, std::make_shared<canopy::TreeEntity>(&spreading, Vector2Int(0, 0)));
    auto obstacle = Place(*forest, std::make_shared<DestructableEntity>(&rock, Vector2Int(1, 0)));
    // Set by hand instead of running a grow job, and before the update so that the update sees a
    // grown tree.
    tree->IsFullyGrown = true;

    // The update is followed: every fertile tile gets its visual, animated.
    forest->UpdateFertility();
    auto visuals = Visuals(*area);
    ASSERT_EQ(visuals.size(), 5u);
    for (const canopy::Tile* tile : forest->Graph->Tiles()) {
        FertileGroundComponent* visual = FertileGroundComponent::Of(*tile);
        // A tile's position holds its column and row as floats, not world units.
        const Vector2Int cell(static_cast<int>(tile->Position().x), static_cast<int>(tile->Position().y));
        SCOPED_TRACE(testing::Message() << "tile " << cell.x << "," << cell.y);
        if (cell == Vector2Int(1, 0)) {
            EXPECT_EQ(visual, nullptr);
            continue;
        }
        ASSERT_NE(visual, nullptr);
        EXPECT_EQ(visual->GetSceneObject().Parent(), &area->GetSceneObject());
        EXPECT_EQ(visual->GetSceneObject().WorldPosition(), area->CellToWorldPosition(cell));
        // Updates that arrive through the forest's signal are animated, unlike the explicit
        // refresh with true further down.
        EXPECT_FALSE(visual->WasInstant());
        // The tree hides the foliage on its own tile only.
        EXPECT_EQ(visual->ShowsFoilage(), cell != Vector2Int(0, 0));
    }
    // (0, 1), an odd row: right (1, 1) fertile, bottomRight (1, 0) under the
    // obstacle, bottomLeft (0, 0) fertile, the rest outside the area.
    const FertileGroundComponent* edge = FertileGroundComponent::Of(*forest->Graph->GetTile({0, 1}));
    ASSERT_NE(edge, nullptr);
    using E = FertileGroundComponent;
    EXPECT_TRUE(edge->IsEdgeFertile(E::Right));
    EXPECT_FALSE(edge->IsEdgeFertile(E::BottomRight));
    EXPECT_TRUE(edge->IsEdgeFertile(E::BottomLeft));
    EXPECT_FALSE(edge->IsEdgeFertile(E::Left));
    EXPECT_FALSE(edge->IsEdgeFertile(E::TopLeft));
    EXPECT_FALSE(edge->IsEdgeFertile(E::TopRight));

    // A refresh updates the visuals in place, here at once.
    area->RefreshFertilityTilemap(true);
    // The vectors hold pointers, so equality means the same five components are still there and
    // edge remains valid.
    EXPECT_EQ(Visuals(*area), visuals);
    EXPECT_TRUE(edge->WasInstant());
    // One update came from UpdateFertility and one from the refresh, so a pass touches this visual
    // once and not once per neighbour.
    EXPECT_EQ(edge->UpdateCount(), 2);

    // The obstacle goes: its tile turns fertile and the neighbours' edges follow.
    obstacle->Dispose();
    forest->UpdateFertility();
    EXPECT_EQ(Visuals(*area).size(), 6u);
    // The tile of edge was fertile all along. A change in a neighbour alone is reason enough to
    // update a visual.
    EXPECT_TRUE(edge->IsEdgeFertile(E::BottomRight));

    // Without the tree the tiles dry up again and lose their visuals.
    for (canopy::Tile* tile : forest->Graph->Tiles()) tile->IsFertile = false;
    // The flags were cleared by hand because the tree still stands and UpdateFertility would set
    // them again; the refresh takes them as they are.
    area->RefreshFertilityTilemap(false);
    EXPECT_TRUE(Visuals(*area).empty());
    // Tiles forget their visuals at once, while the objects themselves still wait for the end of
    // the frame.
    for (const canopy::Tile* tile : forest->Graph->Tiles()) EXPECT_EQ(tile->FertileVisual(), nullptr);
    t.Frames(1);
    // Visuals would hide an object still waiting to be destroyed, so this asks the scene directly.
    // From here on edge must no longer be read.
    std::vector<FertileGroundComponent*> left;
    area->GetSceneObject().GetComponentsInChildren(left, true);
    EXPECT_TRUE(left.empty());
}

// The template has no FertileGroundComponent, so the view must add one to the copy. Finding the
// child shows that the template's whole tree is copied.
TEST_F(ForestViewTest, AFertileVisualIsCopiedFromItsTemplateWhenThereIsOne) {
    t.runtime->Templates().Add("Tiles/Fertile", {{"name", "FertileTile"}, {"children", {{{"name", "Slices"}}}}});
    ForestView* area = MakeArea();
    area->fertileTileTemplate = "Tiles/Fertile";
    AddViews(*area, Block(1, 1));
    auto forest = MakeForest(*area);
    area->LinkModel(forest);
    forest->Graph->Tiles()[0]->IsFertile = true;
    area->RefreshFertilityTilemap(true);
    FertileGroundComponent* visual = FertileGroundComponent::Of(*forest->Graph->Tiles()[0]);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->GetSceneObject().Name(), "FertileTile");
    EXPECT_NE(visual->GetSceneObject().FindByPath("Slices"), nullptr);
}

// The test's own reference lets the forest outlive the view. The view must take its listener off
// when it is destroyed, or the next update would call into a deleted object.
TEST_F(ForestViewTest, ADestroyedViewStopsFollowingItsForest) {
    ForestView* area = MakeArea();
    AddViews(*area, Block(2, 1));
    auto forest = MakeForest(*area);
    area->LinkModel(forest);
    EXPECT_EQ(forest->FertilityUpdateSignal.ListenerCount(), 1u);
    // Linking again does not listen twice.
    area->LinkModel(forest);
    EXPECT_EQ(forest->FertilityUpdateSignal.ListenerCount(), 1u);

    engine::SceneObject::Destroy(&area->GetSceneObject());
    t.Frames(1);
    EXPECT_EQ(forest->FertilityUpdateSignal.ListenerCount(), 0u);
    forest->UpdateFertility();  // nobody left to redraw
}

// Assigning the graph is enough, without a refresh. The old visuals belong to tiles of the old
// graph, and the new tiles know nothing of them.
TEST_F(ForestViewTest, ReplacingTheGraphTakesTheOldVisualsAway) {
    ForestView* area = MakeArea();
    AddViews(*area, Block(2, 1));
    auto forest = MakeForest(*area);
    area->LinkModel(forest);
    for (canopy::Tile* tile : forest->Graph->Tiles()) tile->IsFertile = true;
    area->RefreshFertilityTilemap(true);
    ASSERT_EQ(Visuals(*area).size(), 2u);
    forest->Graph = area->CreateGraph();
    EXPECT_TRUE(Visuals(*area).empty());
}

TEST_F(ForestViewTest, TheGroundIsFloorUnderEveryTileAndBetweenNeighbours) {
    ForestView* area = MakeArea("a", engine::Vector3(1.0f, 0.5f, 2.0f));
    area->GetSceneObject().AddComponent<canopy::ForestGroundView>();
    AddViews(*area, Block(3, 2));
    area->LinkModel(MakeForest(*area));
    t.Frames(2);
    const engine::LayerMask floor = engine::LayerBit(canopy::ForestGroundView::FLOOR_LAYER);
    // The ray starts 10 above the point and is 20 long. Comparing heights makes sure it meets the
    // floor at the point's own level and not some other surface.
    const auto hitsFloor = [&](engine::Vector3 point) {
        const auto hit = t.runtime->Physics().Raycast(
            engine::Ray{point + engine::Vector3(0.0f, 10.0f, 0.0f), engine::Vector3(0.0f, -1.0f, 0.0f)}, 20.0f, floor);
        return hit && std::abs(hit->point.y - point.y) < 1e-4f;
    };
    const engine::Vector3 a = area->CellToWorldPosition(Vector2Int(0, 0));
    const engine::Vector3 b = area->CellToWorldPosition(Vector2Int(1, 0));
    const engine::Vector3 above = area->CellToWorldPosition(Vector2Int(0, 1));
    // Two centres and two midpoints between neighbours. With a at (1, 0.5, 2) and above at (1.5,
    // 0.5, 2.866) the last point is (1.25, 0.5, 2.433), where a gap would show.
    for (const engine::Vector3& point : {a, b, (a + b) * 0.5f, (a + above) * 0.5f}) {
        SCOPED_TRACE(testing::Message() << point.x << "," << point.z);
        EXPECT_TRUE(hitsFloor(point)) << "the top of the ground, with no gap where hexes meet";
    }
    EXPECT_FALSE(hitsFloor(a + engine::Vector3(-3.0f, 0.0f, 0.0f))) << "beyond the area";
}

// Calls UpdateVisual without an area: six neighbours in the order of the edge array, then the
// foliage and instant flags. A missing neighbour counts like a dry one.
TEST(FertileGroundComponentTest, EdgesFollowTheNeighboursFertility) {
    testing_support::GameTestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    auto* visual = engine::SceneObject::Create("Visual")->AddComponent<FertileGroundComponent>();
    canopy::Tile fertile(engine::Vector2(0.0f)), dry(engine::Vector2(1.0f));
    fertile.IsFertile = true;
    visual->UpdateVisual(&fertile, &dry, nullptr, &fertile, nullptr, &fertile, false, true);
    EXPECT_EQ(visual->FertileEdges(), (std::array<bool, 6>{true, false, false, true, false, true}));
    EXPECT_FALSE(visual->ShowsFoilage());
    EXPECT_TRUE(visual->WasInstant());
    // Each edge that was fertile turns off and two others turn on, so anything left over from the
    // first call would show.
    visual->UpdateVisual(nullptr, &fertile, &fertile, nullptr, &dry, nullptr, true, false);
    EXPECT_EQ(visual->FertileEdges(), (std::array<bool, 6>{false, true, true, false, false, false}));
    EXPECT_TRUE(visual->ShowsFoilage());
    EXPECT_FALSE(visual->WasInstant());
    EXPECT_EQ(visual->UpdateCount(), 2);
}

class WorldViewTest : public AreaFixture {};

TEST_F(WorldViewTest, FindsTheAreaViewLinkedToAForest) {
    engine::MemoryLogSink sink;
    auto* world = engine::SceneObject::CreateIn(scene, "World")->AddComponent<canopy::WorldView>();
    ForestView* first = MakeArea("a");
    ForestView* second = MakeArea("b");
    auto forestA = std::make_shared<Forest>("a");
    auto forestB = std::make_shared<Forest>("b");
    // Linked in reverse, yet Forests lists the views in the order they were made.
    second->LinkModel(forestB);
    first->LinkModel(forestA);

    EXPECT_EQ(canopy::WorldView::Instance(), world);
    EXPECT_EQ(world->Forests(), (std::vector<ForestView*>{first, second}));
    EXPECT_EQ(world->FindForestView(forestA.get()), first);
    EXPECT_EQ(world->FindForestView(forestB.get()), second);
    Forest unlinked("c");
    EXPECT_EQ(world->FindForestView(&unlinked), nullptr);
    // A forest without a view is an ordinary miss and returns null quietly; only a null argument
    // is an error. The check has to stand between the two calls to tell them apart.
    EXPECT_FALSE(sink.Contains(engine::LogLevel::Error, "Area is null"));
    EXPECT_EQ(world->FindForestView(nullptr), nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Area is null"));
}

TEST_F(WorldViewTest, KeepsTheAreaViewsUntilOneIsDestroyed) {
    auto* world = engine::SceneObject::CreateIn(scene, "World")->AddComponent<canopy::WorldView>();
    ForestView* first = MakeArea("a");
    // This first call matters: it fills the list that later calls hand out again.
    ASSERT_EQ(world->Forests().size(), 1u);

    // A scene loaded later: the kept list does not know its area yet.
    t.AddScene("Area2", {{{"name", "Area"}, {"components", {{{"$type", "ForestView"}, {"guid", "b"}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Area2");
    t.Frames(1);
    EXPECT_EQ(world->Forests(), (std::vector<ForestView*>{first}));

    // Destroying an area view drops the kept list.
    engine::SceneObject::Destroy(&first->GetSceneObject());
    t.Frames(1);
    ASSERT_EQ(world->Forests().size(), 1u);
    // The rebuilt list now picks up the area it had missed.
    EXPECT_EQ(world->Forests()[0]->Guid(), "b");

    // So does unloading a scene.
    t.runtime->Scenes().UnloadSceneAsync("Area2");
    t.Frames(1);
    EXPECT_TRUE(world->Forests().empty());
}

}  // namespace
