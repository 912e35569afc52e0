// Starting, speeding up and completing jobs through the shared flows and
// the job-progress state.

#include <gtest/gtest.h>

#include "game/services/DebugOptions.h"
#include "game/states/DefaultState.h"
#include "game/states/JobProgressState.h"
#include "game/states/JobStartState.h"
#include "game/states/StateHelper.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/Job.h"
#include "game/states/StatesFixture.h"

namespace {

using canopy::DefaultState;
using canopy::JobProgressState;
using canopy::JobStartState;
using canopy::StateHelper;
using testing_support::WorldFixture;

// Drives the job flows from outside: a job type is put on the fixture's entity, StateHelper is
// asked to start or complete it, and the outcome is read from the entity's current job, the
// inventory, the recorded analytics events and the state machine. A start that goes through leaves
// a job on the entity and runs the caller's success action; a refused one leaves both untouched.
// The speed-up cases start a job the same way and then enter the progress state with the entity's
// view, which needs that running job.
constexpr const char* GEM = "cccccccc-0000-4000-8000-0000000000a1";

class JobFlowsTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    JobFlowsTest() {
        // Level 99 is the lock that the locked_item case relies on: a missing gem has to rule out
        // the popup.
        AddResource("Items/Gem", {{"$type", "ItemType"}, {"guid", GEM}, {"InventoryType", "Backpack"}, {"RequiredLevel", 99}});
        runtime->Assets().Load<canopy::ItemType>("Items/Gem");
    }
    // The success action only ever sets the flag to true, so the caller initialises it to false.
    // The lambda copies the pointer, not the flag, which therefore has to live as long as the
    // action can run.
    void Start(const canopy::JobType* job, bool* succeeded = nullptr) {
        Offer(job);
        StateHelper::TryStartJobOnEntity(*entity, [succeeded] {
            if (succeeded) *succeeded = true;
        });
    }
};

TEST_F(JobFlowsTest, APaidJobStartsTakesItsCostAndRunsTheSuccessAction) {
    world->Inventory.Add(Item(WOOD), 5, canopy::ItemSource::Unknown);
    bool succeeded = false;
    Start(Job("Clear", 3, 1), &succeeded);
    ASSERT_NE(entity->CurrentJob, nullptr);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(Held(WOOD), 2);
    EXPECT_TRUE(Recorded("jobStarted"));
}

TEST_F(JobFlowsTest, AJobThatCannotBePaidOffersThePopupOrShowsTheLabel) {
    struct Case {
        const char* name;
        nlohmann::json extra;
        bool popup;
    };
    // No wood is held, so each case is 3 short. The last one replaces the requirements with 3 wood
    // and 1 gem, so a single locked item is enough to turn the popup into the label.
    const Case cases[] = {
        {"buyable", nlohmann::json::object(), true},
        {"not_for_sale", {{"AllowBuyMissingResources", false}}, false},
        {"locked_item", {{"requirements", {{{"itemType", WOOD}, {"amount", 3}}, {{"itemType", GEM}, {"amount", 1}}}}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hide comes before the clear because a closing popup reports its own refusal. In the
        // other order, the event from the buyable case would pass for the label's report in the
        // next case.
        popup->Hide();
        analytics->events.clear();
        bool succeeded = false;
        Start(Job(c.name, 3, 1, c.extra), &succeeded);
        EXPECT_EQ(entity->CurrentJob, nullptr);
        EXPECT_FALSE(succeeded);
        EXPECT_EQ(popup->IsShowing(), c.popup);
        // The label is reported at once; the popup reports when it closes.
        EXPECT_EQ(Recorded("jobNotStartedInsufficientResources"), !c.popup);
    }
}

TEST_F(JobFlowsTest, FreeJobsStartWithoutTakingBelowZero) {
    canopy::DebugOptions::SetFreeJobs(true);
    Start(Job("Clear", 3, 1));
    // Switched back before the first assertion, because a failing ASSERT returns from the test and
    // would leave the static option on for the tests after it.
    canopy::DebugOptions::SetFreeJobs(false);
    ASSERT_NE(entity->CurrentJob, nullptr);
    EXPECT_EQ(Held(WOOD), 0);
}

TEST_F(JobFlowsTest, ABusyCharacterRefusesTheStartAndReturnsToTheIdleState) {
    AddResource("Characters/Coco", {{"$type", "CharacterType"}, {"guid", "cccccccc-0000-4000-8000-0000000000c1"}});
    const auto* coco = runtime->Assets().Load<canopy::CharacterType>("Characters/Coco");
    auto character = std::make_shared<canopy::Character>(coco);
    world->AddCharacter(character);
    const canopy::JobType* job = Job("Carry", 0, 1, {{"character", "cccccccc-0000-4000-8000-0000000000c1"}});
    // A separate job of the same type makes the character busy while the entity itself stays free,
    // so only the character can be the cause of the refusal.
    character->Job = std::make_shared<canopy::Job>(job);
    // Starting from another state makes the return to the default state visible.
    fsm->GotoState<JobStartState>();

    bool succeeded = false;
    Start(job, &succeeded);
    EXPECT_EQ(entity->CurrentJob, nullptr);
    EXPECT_FALSE(succeeded);
    EXPECT_NE(dynamic_cast<DefaultState*>(fsm->CurrentState()), nullptr);

    // Once free, the same start goes through and binds the character.
    character->Job = nullptr;
    Start(job, &succeeded);
    ASSERT_NE(entity->CurrentJob, nullptr);
    EXPECT_EQ(character->Job, entity->CurrentJob);
}

TEST_F(JobFlowsTest, ADoneJobWhoseRewardsDoNotFitWaitsOnItsEntity) {
    // The reward of 101 is more than the inventory takes, which is what keeps the finished job on
    // its entity.
    Start(Job("Quarry", 0, 101));
    const std::shared_ptr<canopy::Job> job = entity->CurrentJob;
    ASSERT_NE(job, nullptr);
    EXPECT_FALSE(StateHelper::CompleteJobIfPossible(*job));
    job->Tick(10.0f);
    // True here means that the job's time is up, not that it was cleared away: the same job is
    // still on the entity afterwards.
    EXPECT_TRUE(StateHelper::CompleteJobIfPossible(*job));
    EXPECT_EQ(entity->CurrentJob, job);
    EXPECT_TRUE(Recorded("inventoryFull"));
}

TEST_F(JobFlowsTest, ASpeedUpWithAFullInventoryPaysAndLeavesTheJobWaiting) {
    world->Inventory.Add(Item(HARD_CURRENCY_GUID), 50, canopy::ItemSource::Unknown);
    canopy::DestructableView* view = nullptr;
    view = Offer(Job("Quarry", 0, 101));
    StateHelper::TryStartJobOnEntity(*entity, nullptr);
    const std::shared_ptr<canopy::Job> job = entity->CurrentJob;
    ASSERT_NE(job, nullptr);
    // Read before the speed-up, since the price belongs to the time left and that drops to zero.
    const int price = job->SpeedUpRequirements().front().Amount();
    ASSERT_GT(price, 0);
    fsm->GotoState<JobProgressState>(static_cast<canopy::JobEntityView*>(view));
    auto* progress = dynamic_cast<JobProgressState*>(fsm->CurrentState());
    ASSERT_NE(progress, nullptr);

    progress->SpeedUp();
    EXPECT_EQ(Held(HARD_CURRENCY_GUID), 50 - price);
    EXPECT_EQ(entity->CurrentJob, job);
    EXPECT_EQ(job->DurationLeft, 0.0f);
    EXPECT_TRUE(Recorded("jobSpeeded"));
    // Paying ends the time but not the job: its rewards still do not fit, so no completion may be
    // reported.
    EXPECT_FALSE(Recorded("jobCompleted"));
    EXPECT_NE(dynamic_cast<DefaultState*>(fsm->CurrentState()), nullptr);
}

TEST_F(JobFlowsTest, ASpeedUpThatCannotBePaidOffersTheShopAndKeepsTheState) {
    canopy::DestructableView* view = Offer(Job("Clear", 0, 1));
    StateHelper::TryStartJobOnEntity(*entity, nullptr);
    fsm->GotoState<JobProgressState>(static_cast<canopy::JobEntityView*>(view));
    auto* progress = dynamic_cast<JobProgressState*>(fsm->CurrentState());
    ASSERT_NE(progress, nullptr);
    // The missing price is hard currency itself, so the popup goes on to the shop.
    std::string shopOrigin;
    // The hook is static and captures a local by reference, so it is reset right after the press,
    // before the string goes out of scope.
    canopy::BuyWithHardCurrencyScreen::ShowShop = [&](const std::string& origin) { shopOrigin = origin; };
    progress->SpeedUp();
    canopy::BuyWithHardCurrencyScreen::ShowShop = nullptr;
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the rest of the origin open.
    EXPECT_EQ(shopOrigin.rfind("job speed up:", 0), 0u) << shopOrigin;
    EXPECT_GT(entity->CurrentJob->DurationLeft, 0.0f);
    EXPECT_EQ(fsm->CurrentState(), progress);
}

}  // namespace
