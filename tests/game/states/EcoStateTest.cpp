// Area 1 turning green from a small authored game: the area made fertile,
// the eco point's job done and collected, the pending check's camera
// sequence, and the area green with its key set at the end.

#include <gtest/gtest.h>

#include "game/states/DefaultState.h"
#include "game/states/EcoState.h"
#include "game/states/GameFSM.h"
#include "game/states/StateHelper.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "tests/game/views/EcoAreaFixture.h"

namespace {

using canopy::EcoPointView;
using State = EcoPointView::State;

// A missing machine counts as not being in the state, so a failed start shows up as a failed check
// instead of a crash.
template <class T> bool IsIn(const canopy::GameFSM* fsm) {
    return fsm && dynamic_cast<const T*>(fsm->CurrentState()) != nullptr;
}

TEST(EcoStateTest, PlaysAreaOneGreenFromFertileGroundToTheIdleState) {
    eco_testing::EcoAreaFixture t;
    // Each entry makes one set dressing, and its place in the list is the index that IsGreen and
    // IsDry take below.
    ASSERT_TRUE(t.StartWith({{10.0f}, {30.0f}, {6.0f, false}}));
    canopy::GameFSM* fsm = canopy::GameFSM::Instance();
    canopy::StaticEntity* point = t.view->GetStaticEntity();
    ASSERT_TRUE(point);
    EXPECT_TRUE(t.Object("Area1/Bridge")->ActiveSelf()) << "the bridge stands while the point is unfinished";
    EXPECT_FALSE(t.Object("Area1/ForestView/GreenOnly")->ActiveSelf());

    t.MakeAllFertile();
    ASSERT_EQ(t.view->CurrentState(), State::Available);
    canopy::StateHelper::TryStartJobOnEntity(*point, {});
    ASSERT_TRUE(point->CurrentJob);
    t.Seconds(5.5f);
    // Collecting clears the entity's CurrentJob. This shared pointer keeps the job alive while it
    // is being completed.
    std::shared_ptr<canopy::Job> job = point->CurrentJob;
    ASSERT_TRUE(job && job->IsDone);
    // Completing sets the progression key and the pending flag at once, while the view keeps its
    // old look. The flag is what the pending check later looks for.
    ASSERT_TRUE(canopy::StateHelper::CompleteJobIfPossible(*job));
    EXPECT_FALSE(point->CurrentJob) << "collected";
    EXPECT_TRUE(t.view->PendingGreenification);
    EXPECT_EQ(t.view->CurrentState(), State::Available) << "the look waits for the sequence";
    const canopy::ProgressionKey key(eco_testing::GREEN_KEY);
    EXPECT_TRUE(canopy::World::Instance()->Progression.HasKey(key));

    canopy::StateHelper::SwitchToPendingStatesIfNeeded();
    ASSERT_TRUE(IsIn<canopy::EcoState>(fsm));
    EXPECT_FALSE(t.view->PendingGreenification) << "cleared as the sequence starts";
    // The two waits bracket the transformation: still dry after 1.4 seconds, green after 1.6.
    // Changing the sequence's timing means moving both.
    t.Seconds(1.4f);
    EXPECT_FALSE(t.forest()->IsGreen()) << "before the transformation time";
    t.Seconds(0.2f);
    EXPECT_TRUE(t.forest()->IsGreen());
    EXPECT_EQ(t.view->CurrentState(), State::Done);
    EXPECT_TRUE(t.IsGreen(2)) << "no delay of its own";
    EXPECT_TRUE(t.IsDry(1));
    EXPECT_TRUE(IsIn<canopy::EcoState>(fsm));

    // By 3.8 seconds in total the sequence is over, and the dressings that lagged behind have
    // turned green too.
    t.Seconds(2.2f);
    EXPECT_TRUE(IsIn<canopy::DefaultState>(fsm));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.IsGreen(i)) << "set dressing " << i;
    EXPECT_TRUE(t.Object("Area1/EcoPoint/Done")->ActiveSelf());
    EXPECT_TRUE(t.Object("Area1/ForestView/GreenOnly")->ActiveSelf());
    EXPECT_FALSE(t.Object("Area1/Bridge")->ActiveSelf());
    EXPECT_FALSE(t.view->IsInteractable());
    EXPECT_EQ(EcoPointView::FirstPending(), nullptr);
}

// The flags are set by hand, so no job has to run. Each entry into EcoState takes one view's flag,
// in the order of Views().
TEST(EcoStateTest, TwoPendingEcoPointsPlayOneAfterTheOtherInViewOrder) {
    eco_testing::EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({}, "", true));
    ASSERT_EQ(EcoPointView::Views().size(), 2u);
    EcoPointView* first = EcoPointView::Views()[0];
    EcoPointView* second = EcoPointView::Views()[1];
    first->PendingGreenification = second->PendingGreenification = true;
    canopy::GameFSM* fsm = canopy::GameFSM::Instance();

    canopy::StateHelper::SwitchToPendingStatesIfNeeded();
    ASSERT_TRUE(IsIn<canopy::EcoState>(fsm));
    EXPECT_FALSE(first->PendingGreenification);
    EXPECT_TRUE(second->PendingGreenification) << "waits for the first sequence";
    // One sequence ends within 3.6 seconds, after which the second starts without another call to
    // the pending check. That one needs the same time again before the idle state can stay.
    t.Seconds(3.6f);
    EXPECT_TRUE(IsIn<canopy::EcoState>(fsm)) << "the idle state's check found the second at once";
    EXPECT_FALSE(second->PendingGreenification);
    t.Seconds(3.6f);
    EXPECT_TRUE(IsIn<canopy::DefaultState>(fsm));
}

}  // namespace
