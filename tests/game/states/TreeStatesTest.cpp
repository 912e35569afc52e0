// What a tap on a tree opens, the tree panels' ways on, the watering mode's
// taps, and clearing a retired tree, in a small started game.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/states/DefaultState.h"
#include "game/states/FruitTreeState.h"
#include "game/states/JobStartState.h"
#include "game/states/PioneerTreeState.h"
#include "game/states/RetireTreeState.h"
#include "game/states/WaterState.h"
#include "game/states/WaterTreeState.h"
#include "game/ui/panels/FruitTreeScreen.h"
#include "game/ui/panels/GenericJobStartScreen.h"
#include "game/ui/panels/RetireTreeScreen.h"
#include "game/ui/panels/WaterTreeScreen.h"
#include "game/views/EntityView.h"
#include "game/views/ForestView.h"
#include "game/views/TreeEntityView.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using Route = DefaultState::TreeRoute;

constexpr const char* FIG = "eeeeeeee-0000-4000-8000-0000000000f1";
constexpr const char* REMOVE_FIG = "eeeeeeee-0000-4000-8000-0000000000f2";
constexpr int RETIREMENT_EXPERIENCE = 3;

// The rules in order: retirement, an order, not grown, water storage, the pioneer type, and the
// fruit panel for what is left. An order counts even on a growing tree, while a growing tree
// without one does nothing, although it stores water or is the pioneer.
TEST(DefaultStateRoutes, TreeTapsFollowTheFirstRuleThatHolds) {
    struct Case {
        const char* name;
        DefaultState::TreeTap tap;
        Route route;
    };
    // ready for retirement, order, grown, stores water, pioneer
    const Case cases[] = {
        {"retire_before_all", {true, true, true, true, true}, Route::RetirePanel},
        {"order_on_it", {false, true, false, true, false}, Route::Order},
        {"not_grown", {false, false, false, true, true}, Route::Nothing},
        {"pioneer", {false, false, true, false, true}, Route::PioneerPanel},
        {"fruit", {false, false, true, false, false}, Route::FruitPanel},
        {"water", {false, false, true, true, false}, Route::WaterPanel},
        {"water_even_for_the_pioneer_type", {false, false, true, true, true}, Route::WaterPanel},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultState::RouteTreeTap(c.tap), c.route) << c.name;
}

// A small started game with the tree panels added to it. Trees are planted straight into the first
// forest and tapped through the event bus, so a test moves from state to state without a pointer
// or a camera.
class TreeStatesTest : public ::testing::Test {
protected:
    TreeStatesTest() {
        // The fig and its removal job are added before the game starts. The fig has no water
        // storage, so unlike the banana its tap leads to the fruit panel, and its retirement
        // reward is a known number the clearing test can check.
        t.AddResource("Jobs/RemoveFig", {{"$type", "DestructableJobType"}, {"guid", REMOVE_FIG}, {"duration", 5}});
        t.AddResource("Entities/Trees/Fig",
                      {{"$type", "TreeType"}, {"guid", FIG}, {"ViewTemplate", "Views/Banana"}, {"MaxHarvests", 2},
                       {"HidesFoilages", true}, {"RetirementExperience", RETIREMENT_EXPERIENCE},
                       {"GrowFruitJobType", save_testing::guids::GROW_FRUIT}, {"RemoveTreeJobType", REMOVE_FIG}});
        t.AddGameScenes();
        // The outcome is kept and asserted in each test, because a fatal gtest assertion cannot be
        // used in a constructor.
        started = t.StartGame();
        forest = World::Instance()->Forests().at(0).get();
        fsm = t.runtime->FindObjectOfType<GameFSM>();
        // Panels without their templates: the nodes are missing, the signals work.
        engine::Scene& scene = t.runtime->Scenes().CreateScene("Panels");
        waterPanel = engine::SceneObject::CreateIn(scene, "WaterTree")->AddComponent<WaterTreeScreen>();
        fruitPanel = engine::SceneObject::CreateIn(scene, "FruitTree")->AddComponent<FruitTreeScreen>();
        retirePanel = engine::SceneObject::CreateIn(scene, "RetireTree")->AddComponent<RetireTreeScreen>();
        jobPanel = engine::SceneObject::CreateIn(scene, "JobStart")->AddComponent<GenericJobStartScreen>();
        t.Frames(1);
    }

    const TreeType* Banana() { return t.Find<TreeType>(save_testing::guids::BANANA); }
    const TreeType* Fig() { return t.Find<TreeType>(FIG); }

    // The growth and harvest values are set before the tree joins the forest, and Initialize
    // follows once it has. A full harvest count matters: a grown tree with none left is due for
    // retirement, and its tap would open that panel instead.
    std::shared_ptr<TreeEntity> Plant(const TreeType* type, engine::Vector2Int cell, bool grown = true) {
        auto tree = std::make_shared<TreeEntity>(type, cell);
        tree->IsFullyGrown = grown;
        tree->HarvestsLeft = type->MaxHarvests;
        forest->AddEntity(tree);
        tree->Initialize();
        return tree;
    }
    // The signal carries the tree's view, so the tree must have one by now. It is there as soon as
    // Plant returns, which lets a test tap without running a frame first.
    void Tap(const TreeEntity& tree) {
        EventBus::TreeClickedSignal.Dispatch(dynamic_cast<TreeEntityView*>(EntityView::FindView(&tree)));
    }
    template <class S> bool In() const { return dynamic_cast<S*>(fsm->CurrentState()) != nullptr; }
    // A tree with no job gives false. The cast brings the fruit job type to its base type before
    // comparing, so both sides are pointers of the same kind.
    bool RunsFruitJob(const TreeEntity& tree) const {
        return tree.CurrentJob && tree.CurrentJob->Type == static_cast<const JobType*>(tree.Type->GrowFruitJobType);
    }
    int Held(const char* guid) { return World::Instance()->Inventory.GetAmount(t.Find<ItemType>(guid)); }

    save_testing::SaveFixture t;
    bool started = false;
    Forest* forest = nullptr;
    GameFSM* fsm = nullptr;
    WaterTreeScreen* waterPanel = nullptr;
    FruitTreeScreen* fruitPanel = nullptr;
    RetireTreeScreen* retirePanel = nullptr;
    GenericJobStartScreen* jobPanel = nullptr;
};

TEST_F(TreeStatesTest, WateringModeTapsHarvestCollectOrWaterAndLeaveOnlyBesideTheTrees) {
    ASSERT_TRUE(started);
    auto stored = Plant(Banana(), {2, 0});
    stored->Water = 5;
    auto ripe = Plant(Banana(), {3, 0});
    // The job is marked finished by hand, so no game time has to pass for the fruit to be ready.
    ripe->AssignJob(std::make_shared<Job>(Banana()->GrowFruitJobType));
    ripe->CurrentJob->DurationLeft = 0.0f;
    ripe->CurrentJob->IsDone = true;
    auto thirsty = Plant(Banana(), {0, 1});
    auto growing = Plant(Banana(), {1, 1}, false);
    fsm->GotoState<WaterState>();

    // One tap does one thing: the 5 water go to the inventory, and no fruit job starts until the
    // tree is tapped again.
    Tap(*stored);
    EXPECT_EQ(Held(save_testing::guids::WATER), 5) << "stored water is harvested";
    EXPECT_FALSE(RunsFruitJob(*stored)) << "and the tree is not watered";
    // Collecting clears the job and does not start another one.
    Tap(*ripe);
    EXPECT_EQ(Held(save_testing::guids::FRUIT), 2) << "a finished fruit job is collected";
    EXPECT_EQ(ripe->CurrentJob, nullptr);
    Tap(*thirsty);
    EXPECT_TRUE(RunsFruitJob(*thirsty)) << "a tree that can be watered is watered";
    Tap(*growing);
    EXPECT_EQ(growing->CurrentJob, nullptr) << "a growing tree does nothing";
    EXPECT_TRUE(In<WaterState>()) << "every tree tap keeps the mode";

    // The second argument tells whether the tap was over the interface, and it decides first: with
    // no object picked, false leaves and true stays. A tap on a tree's own object stays too.
    EXPECT_TRUE(WaterState::LeavesOn(&t.runtime->FindObjectOfType<ForestView>()->GetSceneObject(), false))
        << "an object beside the trees leaves";
    EXPECT_TRUE(WaterState::LeavesOn(nullptr, false)) << "the ground is never picked: a tap on it leaves";
    EXPECT_FALSE(WaterState::LeavesOn(&EntityView::FindView(thirsty.get())->GetSceneObject(), false));
    EXPECT_FALSE(WaterState::LeavesOn(nullptr, true)) << "a tap over the interface stays";
}

TEST_F(TreeStatesTest, GrowFruitFromAPanelWatersEveryTreeAndTheModeStaysAfterEachStart) {
    ASSERT_TRUE(started);
    auto shown = Plant(Banana(), {2, 0});
    auto other = Plant(Banana(), {3, 0});
    Tap(*shown);
    ASSERT_TRUE(In<WaterTreeState>());
    EXPECT_EQ(waterPanel->Tree(), shown.get());
    waterPanel->GrowFruitClickSignal.Dispatch();
    ASSERT_TRUE(In<WaterState>());

    // The icon's signal carries the tree itself, where a tap carries its view. The other tree goes
    // first, to show that the mode is not tied to the one whose panel led here.
    EventBus::WaterWorldIconClicked.Dispatch(other.get());
    EXPECT_TRUE(RunsFruitJob(*other)) << "not only the tree whose panel was open";
    EXPECT_TRUE(In<WaterState>());
    EventBus::WaterWorldIconClicked.Dispatch(shown.get());
    EXPECT_TRUE(RunsFruitJob(*shown));
    EXPECT_TRUE(In<WaterState>()) << "the next tree can be watered too";
}

TEST_F(TreeStatesTest, RemoveOpensTheRemoveJobsPanelAndBackGoesToIdle) {
    ASSERT_TRUE(started);
    auto fig = Plant(Fig(), {2, 0});
    Tap(*fig);
    ASSERT_TRUE(In<FruitTreeState>()) << "no water storage, not the pioneer";
    fruitPanel->OnRemoveButtonClicked();
    ASSERT_TRUE(In<JobStartState>());
    jobPanel->BackClickSignal().Dispatch();
    EXPECT_TRUE(In<DefaultState>()) << "not back to the tree panel";
}

TEST_F(TreeStatesTest, ClearingARetiredTreeLeavesAHoleWithItsViewPaysAndShowsTheFoliage) {
    ASSERT_TRUE(started);
    auto fig = Plant(Fig(), {2, 1});
    // No harvests left makes the fig due for retirement, which outranks the fruit panel its tap
    // opens otherwise.
    fig->HarvestsLeft = 0;
    forest->UpdateFertility();
    Tile* tile = forest->Graph->GetTile({2, 1});
    ASSERT_NE(tile, nullptr);
    ASSERT_FALSE(tile->ShowFoilage) << "the grown fig hides its tile's foliage";
    int fertilityUpdates = 0;
    // Connected after the setup's own UpdateFertility call, so the count covers the clearing
    // alone.
    auto counting = forest->FertilityUpdateSignal.Connect([&] { ++fertilityUpdates; });
    const int experience = World::Instance()->Experience;

    Tap(*fig);
    ASSERT_TRUE(In<RetireTreeState>()) << "retirement comes first";
    retirePanel->OnClearClicked();

    EXPECT_TRUE(In<DefaultState>());
    std::shared_ptr<GridEntity> hole;
    // The test still holds the fig, so no new entity can share its address and the pointer
    // comparison is exact; the view lookup further down relies on the same.
    for (const auto& entity : forest->Entities()) {
        EXPECT_NE(entity.get(), fig.get()) << "the tree left its area";
        if (dynamic_cast<HoleEntity*>(entity.get()) && entity->CellPosition == engine::Vector2Int(2, 1)) hole = entity;
    }
    ASSERT_TRUE(hole) << "a planting hole on the tree's cell";
    EXPECT_TRUE(EntityView::HasView(hole.get())) << "with its view at once";
    EXPECT_FALSE(EntityView::HasView(fig.get()));
    EXPECT_EQ(World::Instance()->Experience, experience + RETIREMENT_EXPERIENCE);
    EXPECT_TRUE(tile->ShowFoilage);
    // At least one update is required but no exact number, so a clearing that recalculates more
    // than once still passes.
    EXPECT_GE(fertilityUpdates, 1);
    EXPECT_NE(std::find(t.analytics->events.begin(), t.analytics->events.end(), "treeRetired"), t.analytics->events.end());
}

}  // namespace
