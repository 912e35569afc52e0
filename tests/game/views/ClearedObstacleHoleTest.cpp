// The hole a cleared obstacle leaves has its view at once, in the area's view.

#include <gtest/gtest.h>

#include "game/views/EntityView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Clears the forest's first entity with a finished job and then looks for what took its place. The
// view is checked before another frame runs, so it has to be made during CompleteJob itself and
// not by a later pass.
TEST(ClearedObstacleHoleTest, TheHoleHasItsViewInTheFrameTheObstacleIsCleared) {
    SaveFixture t;
    t.AddGameScenes();
    ASSERT_TRUE(t.StartGame());
    Forest& forest = *World::Instance()->Forests().at(0);
    auto rock = std::dynamic_pointer_cast<DestructableEntity>(forest.Entities().at(0));
    ASSERT_TRUE(rock);
    // Kept from before the removal, to find the hole by its place.
    const engine::Vector2Int cell = rock->CellPosition;
    rock->AssignJob(std::make_shared<Job>(t.Find<JobType>(guids::CLEAR_ROCK)));
    // Thirty-one seconds of frames let the job run out; the assertion after it makes sure that it
    // did.
    t.Frames(31 * 60);
    ASSERT_TRUE(rock->CurrentJob && rock->CurrentJob->IsDone);

    rock->CompleteJob();

    std::shared_ptr<GridEntity> hole;
    for (const auto& entity : forest.Entities())
        if (dynamic_cast<HoleEntity*>(entity.get()) && entity->CellPosition == cell) hole = entity;
    ASSERT_TRUE(hole) << "the removal leaves a hole on the rock's cell";
    ASSERT_TRUE(EntityView::HasView(hole.get())) << "at once, not at the next start";
    JobEntityView* view = EntityView::FindView(hole.get());
    auto* area = t.runtime->FindObjectOfType<ForestView>();
    EXPECT_EQ(view->GetSceneObject().Parent(), &area->GetSceneObject()) << "under its area";
    EXPECT_EQ(view->GetSceneObject().Name(), "Hole_" + std::to_string(cell.x) + "_" + std::to_string(cell.y));
    t.Frames(2);
    EXPECT_TRUE(EntityView::HasView(hole.get())) << "and it stays";
    // Counts by the name's prefix after two more frames, so a second view made later for the same
    // hole would show up here.
    int views = 0;
    for (GridEntityView* shown : t.runtime->FindObjectsOfType<GridEntityView>())
        if (shown->GetSceneObject().Name().starts_with("Hole_")) ++views;
    EXPECT_EQ(views, 1) << "one view for the one hole";
}

}  // namespace
