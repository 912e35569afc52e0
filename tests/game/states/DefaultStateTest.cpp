// The idle state's routes for taps on static entities and obstacles, the
// pending-state check's order, and a selection that outlives its view.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/services/CloudSave.h"
#include "game/states/DefaultState.h"
#include "game/states/LevelUpState.h"
#include "game/states/JobStartState.h"
#include "game/states/StateHelper.h"
#include "game/states/StatesFixture.h"
#include "game/ui/panels/PanelFill.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"

namespace {

using canopy::DefaultState;
using Route = DefaultState::StaticEntityRoute;
using JobRoute = DefaultState::JobEntityRoute;

// One tap and the route it must lead to. The name is printed on failure, since the tap's row of
// flags says little by itself.
struct StaticCase {
    const char* name;
    DefaultState::StaticEntityTap tap;
    Route route;
};

// Fills the tap by position, so the arguments must keep the field order of StaticEntityTap. Most
// are bools, and two swapped ones would still compile.
DefaultState::StaticEntityTap Tap(bool locked, bool job, bool exhausted, bool available, bool finalStage, int level,
                                  int required, bool converter = false, bool store = false) {
    return {locked, job, exhausted, available, finalStage, level, required, converter, store};
}

// The first rows leave the flags of later rules switched on, so they check the precedence and not
// just each rule alone: the locked entity also has a job, is exhausted and has one available, yet
// gets the locked label.
TEST(DefaultStateRoutes, StaticEntityTapsFollowTheFirstRuleThatHolds) {
    // The level counts while a further stage exists: level 2 of 3 gives the label, 3 of 3 gives
    // nothing. In the final stage it no longer matters, so the landmark at level 1 with 9 required
    // also gives nothing.
    const StaticCase cases[] = {
        {"locked_before_all", Tap(true, true, true, true, false, 1, 9), Route::LockedLabel},
        {"current_job", Tap(false, true, true, true, false, 1, 9), Route::CurrentJob},
        {"exhausted", Tap(false, false, true, true, false, 1, 9), Route::ExhaustedPanel},
        {"job_available", Tap(false, false, false, true, false, 1, 9), Route::JobStart},
        {"next_stage_needs_a_level", Tap(false, false, false, false, false, 2, 3), Route::UnlocksAtLevelLabel},
        {"next_stage_level_reached", Tap(false, false, false, false, false, 3, 3), Route::Nothing},
        {"final_converter", Tap(false, false, false, false, true, 1, 0, true), Route::ResourceConverter},
        {"final_store", Tap(false, false, false, false, true, 1, 0, false, true), Route::Store},
        {"final_landmark", Tap(false, false, false, false, true, 1, 9), Route::Nothing},
    };
    for (const StaticCase& c : cases) EXPECT_EQ(DefaultState::RouteStaticEntityTap(c.tap), c.route) << c.name;
}

// The refused rows also have a job available, so the lock must be tested before the offer. With
// the plantable lock on, two empty fertile tiles refuse the tap, and so do both trees together,
// but one tree alone does not. With it off, five tiles and both trees change nothing.
TEST(DefaultStateRoutes, ObstacleTapsAreRefusedWhileProgressionLocksThem) {
    struct Case {
        const char* name;
        DefaultState::JobEntityTap tap;
        JobRoute route;
    };
    // locked, locked while plantable, empty fertile tiles, banana, water, job, available
    const Case cases[] = {
        {"locked", {true, false, 0, false, false, false, true}, JobRoute::NotAvailableYetLabel},
        {"plantable_spot_left", {false, true, 2, false, false, false, true}, JobRoute::NotAvailableYetLabel},
        {"both_essential_trees", {false, true, 0, true, true, false, true}, JobRoute::NotAvailableYetLabel},
        {"one_essential_tree", {false, true, 0, true, false, false, true}, JobRoute::JobStart},
        {"spots_without_the_key", {false, false, 5, true, true, false, true}, JobRoute::JobStart},
        {"running_job", {false, false, 0, false, false, true, false}, JobRoute::CurrentJob},
        {"nothing_offered", {false, false, 0, false, false, false, false}, JobRoute::Nothing},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultState::RouteJobEntityTap(c.tap), c.route) << c.name;
}

// The fill is the share already done, 1 - left / total, held between 0 and 1. A total that cannot
// be divided by must still give a usable number.
TEST(PanelFillTest, AZeroOrBrokenTotalShowsAnEmptyOrFullBarNeverNaN) {
    struct Case {
        float left, total, fill;
    };
    // 30 left of 120 gives 1 - 0.25 = 0.75, and 200 of 120 would be negative, so it becomes 0.
    // With a zero, negative or NaN total the answer depends on left alone: above zero is empty,
    // otherwise full. A NaN left is not above zero, hence full.
    const Case cases[] = {{30.0f, 120.0f, 0.75f}, {60.0f, 120.0f, 0.5f}, {0.0f, 120.0f, 1.0f}, {200.0f, 120.0f, 0.0f},
                          {5.0f, 0.0f, 0.0f},     {0.0f, 0.0f, 1.0f},    {-1.0f, 0.0f, 1.0f}, {5.0f, -3.0f, 0.0f},
                          {NAN, 0.0f, 1.0f},       {5.0f, NAN, 0.0f}};
    for (const Case& c : cases) {
        const float fill = canopy::PanelFill(c.left, c.total);
        EXPECT_FALSE(std::isnan(fill)) << c.left << " of " << c.total;
        EXPECT_FLOAT_EQ(fill, c.fill) << c.left << " of " << c.total;
    }
}

class DefaultStateTest : public ::testing::Test, protected states_test::StatesFixture {};

// Reads the step names without running the steps. The order is behaviour: moving an entry changes
// which waiting state a player sees first.
TEST_F(DefaultStateTest, ThePendingCheckKeepsItsOrderAndEndsWithTheLevelUp) {
    std::vector<std::string> names;
    for (const auto& step : canopy::StateHelper::PendingSteps()) names.push_back(step.name);
    const std::vector<std::string> order = {"EcoState",           "DialogState",        "RaidNodeCompleteState",
                                            "RaidCompleteState",  "QuestUnlockedState", "HardCurrencyRestore",
                                            "LevelUpState"};
    EXPECT_EQ(names, order);
}

// Runs the pending check three times: before the cloud is ready, once it is, and again after the
// payment.
TEST_F(DefaultStateTest, TheRestoreWaitsForTheCloudThenPaysOnceAndTheLevelUpStillOpens) {
    canopy::CloudSave::ResetForRestart();
    canopy::CloudSave::SetHardCurrencyToRestore(40);
    // The cloud is not initialized yet, so the amount must stay unpaid and the flag unset. Setting
    // the flag now would lose the 40 Suns for good.
    canopy::StateHelper::SwitchToPendingStatesIfNeeded();
    EXPECT_FALSE(world->HasRestoredHardCurrency);
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 0);

    canopy::CloudSave::Initialize();
    Frames(2);
    ASSERT_TRUE(canopy::CloudSave::IsInitialized());
    // A waiting level-up shows whether the restore step lets the check go on. The payment opens no
    // state of its own, so the next step must still run in the same call.
    world->PendingExperienceLevelIncrease = 1;
    const int level = world->ExperienceLevel;
    canopy::StateHelper::SwitchToPendingStatesIfNeeded();
    EXPECT_TRUE(world->HasRestoredHardCurrency);
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 40);
    EXPECT_NE(dynamic_cast<canopy::LevelUpState*>(fsm->CurrentState()), nullptr) << "the level-up still opens";
    EXPECT_EQ(world->ExperienceLevel, level) << "the level is applied when its screen is closed";

    // HasRestoredHardCurrency is set by now, so the balance stays at 40 and does not become 80.
    canopy::StateHelper::SwitchToPendingStatesIfNeeded();
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 40);
}

TEST_F(DefaultStateTest, AnObstacleTapOpensItsJobPanelAndSetsTheVisitedKey) {
    const canopy::JobType* job = Job("Clear", 0, 1);
    canopy::DestructableView* view = Offer(job);
    // The idle state has to be running before the signal goes out, as it is the one that turns the
    // tap into a job panel.
    fsm->Begin();
    canopy::EventBus::DestructableClickedSignal.Dispatch(view);
    EXPECT_NE(dynamic_cast<canopy::JobStartState*>(fsm->CurrentState()), nullptr);
    EXPECT_TRUE(world->Progression.HasKey(job->JobVisitedProgressionKey()));
}

// The obstacle offers no job, so the tap merely selects it and the idle state stays current. The
// view is then destroyed while it is still selected.
TEST_F(DefaultStateTest, ASelectedViewThatIsDestroyedIsNeverReachedAgain) {
    canopy::DestructableView* view = Offer(nullptr);
    fsm->Begin();
    auto* idle = dynamic_cast<DefaultState*>(fsm->CurrentState());
    ASSERT_NE(idle, nullptr);
    canopy::EventBus::DestructableClickedSignal.Dispatch(view);
    EXPECT_EQ(idle->CurrentSelectable(), view);

    engine::SceneObject::Destroy(&view->GetSceneObject());
    Frames(1);
    EXPECT_EQ(idle->CurrentSelectable(), nullptr);
    // Deselecting and entering the state again both deal with the old selection, so each would
    // touch the destroyed view if the pointer were still kept.
    idle->Deselect();
    fsm->GotoState<DefaultState>();
    EXPECT_EQ(idle->CurrentSelectable(), nullptr);
}

}  // namespace

namespace {

// Sends the tap through the gesture system instead of dispatching the signal, which also covers
// the way from a screen position to the obstacle's view.
TEST_F(DefaultStateTest, AScriptedTapOnAnObstacleReachesItsViewAndOpensTheJobPanel) {
    Offer(Job("Clear", 0, 1));
    fsm->Begin();
    // Switched off so that a single tap counts by itself and is not weighed as half of a double
    // tap.
    runtime->Gestures().Settings().detectDoubleTap = false;
    engine::ScriptedInput input(runtime->Gestures(), runtime->Scenes());
    std::string error;
    auto script = engine::InputScript::Parse("tap Rock\nwait 0.2\n", "road", error);
    ASSERT_TRUE(script) << error;
    script->Start(input, nullptr, nullptr);
    // The cap of 60 frames keeps a script that never finishes from hanging the test. Within a
    // frame the order matters: the script acts, the input is stepped, the game runs, and then the
    // script sees the result.
    for (int i = 0; i < 60 && !script->IsDone(); ++i) {
        script->BeforeFrame();
        input.Step(FRAME);
        runtime->RunFrame(FRAME);
        script->AfterFrame();
    }
    EXPECT_FALSE(script->Failed()) << script->Error();
    EXPECT_NE(dynamic_cast<canopy::JobStartState*>(fsm->CurrentState()), nullptr);
}

}  // namespace

namespace {

TEST_F(DefaultStateTest, AWorldTapClosesTheJobPanelAndAfterwardsIsHeardNoMore) {
    canopy::DestructableView* view = Offer(Job("Clear", 0, 1));
    fsm->Begin();
    canopy::EventBus::DestructableClickedSignal.Dispatch(view);
    ASSERT_NE(dynamic_cast<canopy::JobStartState*>(fsm->CurrentState()), nullptr);
    runtime->Gestures().Settings().detectDoubleTap = false;
    // Feeds a press and a release at one position, with no movement between them. The event is
    // reused, so the release keeps the position of the press.
    const auto tap = [this] {
        engine::InputEvent event;
        event.type = engine::InputEventType::FingerDown;
        event.position = {270.0f, 700.0f};
        runtime->Gestures().Feed(event);
        event.type = engine::InputEventType::FingerUp;
        runtime->Gestures().Feed(event);
    };
    tap();
    // No frame runs after the tap, so the return to the idle state must be complete when the
    // gesture has been handled.
    auto* idle = dynamic_cast<DefaultState*>(fsm->CurrentState());
    ASSERT_NE(idle, nullptr);
    // The second tap would expose a listener that the closed job panel left behind. The state must
    // still be the same object afterwards.
    tap();
    EXPECT_EQ(fsm->CurrentState(), idle);
}

}  // namespace
