// A tree shows its growth as stage visuals picked from the grow job's
// progress: never the last stage while growing, all of it once grown.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/views/TreeEntityView.h"
#include "game/views/TreeVisualComponent.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::TreeEntityView;

// The tree holds plain pointers to the type, and the type to the grow job, so both are declared
// before the tree and destroyed after it.
class TreeEntityViewTest : public ::testing::Test {
protected:
    TreeEntityViewTest() : scene(t.runtime->Scenes().CreateScene("Area1")) {
        // Each stage gets this child. Its 0.2 scale is the size a ripe fruit has to reach, and the
        // scale spawn is what grows and hides it.
        const nlohmann::json fruit = {{"name", "Fruit"},
                                      {"scale", {0.2, 0.2, 0.2}},
                                      {"components", nlohmann::json::array({nlohmann::json{{"$type", "FruitComponent"}},
                                                                             nlohmann::json{{"$type", "SpawnScaleAnimationComponent"}}})}};
        // Writes S0 to S3 with the object names Stage0 to Stage3, so a test can tell from the
        // visual's name which template was used.
        for (int i = 0; i < 4; ++i)
            t.content_.Write("Templates/Stages/S" + std::to_string(i) + ".json",
                             {{"name", "Stage" + std::to_string(i)},
                              {"components", {{{"$type", "TreeVisualComponent"}}}},
                              {"children", {fruit}}});
        t.content_.Write("Templates/Stages/Hole.json", {{"name", "Hole"}});
        // With a duration of 100, the time left reads as a percentage.
        grow.duration = 100;
        type.GrowJobType = &grow;
        type.VisualTemplates = {"Stages/S0", "Stages/S1", "Stages/S2", "Stages/S3"};
        tree = std::make_shared<canopy::TreeEntity>(&type, engine::Vector2Int(0, 0));
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Tree");
        view = object->AddComponent<TreeEntityView>();
        view->holeStageVisualTemplate = "Stages/Hole";
    }

    // Gives the tree a job that is partly done: a progress of 0.25 leaves 75 of the 100.
    void Grow(float progress) {
        tree->CurrentJob = std::make_shared<canopy::Job>(&grow);
        tree->CurrentJob->DurationLeft = 100.0f * (1.0f - progress);
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;
    canopy::GrowJobType grow;
    canopy::TreeType type;
    std::shared_ptr<canopy::TreeEntity> tree;
    TreeEntityView* view = nullptr;
};

// With four stages the index comes out as progress times 2, rounded: 0.6 gives 1.2 and so stage 1,
// 0.8 gives 1.6 and so stage 2. 0.25 gives exactly 0.5, which goes to the even 0; rounding halves
// up would give 1. A progress of 1 gives 2, so the last stage, 3, stays reserved for the grown
// tree.
TEST_F(TreeEntityViewTest, TheStageFollowsTheGrowJobRoundingHalvesToEven) {
    struct Case {
        float progress;
        int stage;
    };
    Grow(0.0f);
    view->LinkModel(tree);
    EXPECT_EQ(view->CurrentStageIndex(), -1);  // the planting hole first
    for (const Case c : {Case{0.25f, 0}, Case{0.3f, 1}, Case{0.6f, 1}, Case{0.8f, 2}, Case{1.0f, 2}}) {
        // The same job is kept and only its time left is changed, as it would be while the tree
        // grows.
        tree->CurrentJob->DurationLeft = 100.0f * (1.0f - c.progress);
        view->HandleGrowing(false, false);
        EXPECT_EQ(view->CurrentStageIndex(), c.stage) << c.progress;
        // ASSERT, because the next line dereferences the visual.
        ASSERT_NE(view->TreeVisual(), nullptr);
        EXPECT_EQ(view->TreeVisual()->GetSceneObject().Name(), "Stage" + std::to_string(c.stage));
    }
}

TEST_F(TreeEntityViewTest, AGrownTreeLinkedAtStartUpShowsItsLastStageAtOnce) {
    tree->IsFullyGrown = true;
    view->LinkModel(tree);
    // No frame has run, so a tree that is already grown at linking skips the stages in between.
    EXPECT_EQ(view->CurrentStageIndex(), 3);
}

TEST_F(TreeEntityViewTest, FullyGrownItGrowsThroughTheRemainingStagesApart) {
    // 0.5 times 2 is stage 1, which leaves stages 2 and 3 to be shown one after the other.
    Grow(0.5f);
    view->LinkModel(tree);
    ASSERT_EQ(view->CurrentStageIndex(), 1);
    // The job and the flag are changed before the signal, so whoever listens finds the tree
    // already in its grown state.
    tree->CurrentJob = nullptr;
    tree->IsFullyGrown = true;
    tree->FullyGrownSignal.Dispatch();
    EXPECT_EQ(view->CurrentStageIndex(), 2);
    t.Frames(30);  // 0.5 s
    EXPECT_EQ(view->CurrentStageIndex(), 3);
}

TEST_F(TreeEntityViewTest, FruitsShowOnlyOnceTheFruitJobIsDone) {
    tree->IsFullyGrown = true;
    view->LinkModel(tree);
    engine::SceneObject* fruit = view->TreeVisual()->GetSceneObject().FindByPath("Fruit");
    ASSERT_NE(fruit, nullptr);
    // The fruit is there from the start but shrunk to nothing, as no fruit job has run yet.
    EXPECT_FLOAT_EQ(fruit->localScale.x, 0.0f);

    // A local that the job points to. The job is dropped further down, before this goes out of
    // scope, because the tree outlives the test body.
    canopy::GrowFruitJobType fruitJob;
    tree->CurrentJob = std::make_shared<canopy::Job>(&fruitJob);
    tree->CurrentJob->DurationLeft = 10.0f;
    t.Frames(2);
    EXPECT_EQ(view->CurrentFruitState(), TreeEntityView::FruitState::Growing);
    EXPECT_FLOAT_EQ(fruit->localScale.x, 0.0f);

    // No time left means the job is done, though it is still the current one; that is the state in
    // which fruits show.
    tree->CurrentJob->DurationLeft = 0.0f;
    t.Frames(30);
    EXPECT_EQ(view->CurrentFruitState(), TreeEntityView::FruitState::Done);
    EXPECT_NEAR(fruit->localScale.x, 0.2f, 1e-4f);

    tree->CurrentJob = nullptr;
    // Leaves time for the fruit's hide animation, after which its object is switched off.
    t.Frames(90);
    EXPECT_EQ(view->CurrentFruitState(), TreeEntityView::FruitState::None);
    EXPECT_FALSE(fruit->ActiveSelf());
}

}  // namespace
