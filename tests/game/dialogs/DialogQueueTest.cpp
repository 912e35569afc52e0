// The dialog queue and the dialog state: one slot per dialog, mirrored into
// the world; played one after the other from the idle state's pending
// check; rebuilt from the saved guids, replayed after a quit mid-dialog.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/startup/WorldReport.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/save/Serialization.h"
#include "game/states/DefaultState.h"
#include "game/states/LevelUpState.h"
#include "game/dialogs/DialogsFixture.h"
#include "game/save/SaveFixture.h"
#include "game/states/StatesFixture.h"

namespace {

using canopy::DialogComponent;
using canopy::DialogState;
using canopy::TriggerDialogComponent;

// Stands in for the dialog screen: remembers what it shows and finishes the
// shown dialog when told.
struct ScreenStandIn {
    ScreenStandIn() {
        DialogState::ShowDialog = [this](canopy::IDialog* dialog, DialogState::Completed completed) {
            shown.push_back(static_cast<DialogComponent*>(dialog)->dialogKey);
            // Keeps the caller's callback together with its dialog instead of calling it, so the
            // dialog stays open until a test calls Finish(). This imitates a player who has not
            // yet tapped through.
            finish = [dialog, completed] { completed(dialog); };
        };
    }
    ~ScreenStandIn() { DialogState::ShowDialog = nullptr; }
    void Finish() {
        // Completing a dialog can start the next one inside the same call, and that sets finish
        // again. The old callback is therefore moved out and the member cleared first; clearing it
        // after done() would wipe the callback of the dialog that has just appeared. With nothing
        // shown, the call does nothing.
        auto done = std::move(finish);
        finish = nullptr;
        if (done) done();
    }
    std::vector<std::string> shown;
    std::function<void()> finish;
};

// Each term holds one line, which matters because a dialog without lines completes on its trigger
// and would not reach the screen.
const nlohmann::json TERMS = {{"Dialogs/A", "[coco]A"}, {"Dialogs/B", "[maraja:right]B"}, {"Dialogs/C", "[coco]C"}};

class DialogQueueTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    DialogQueueTest() { dialogs_test::WriteDialogContent(*this, TERMS); }

    // Gives each dialog a scene of its own and uses the bare name as guid, so "A" in the world's
    // queue and the key "Dialogs/A" on the screen mean the same dialog.
    TriggerDialogComponent* Dialog(const std::string& name) {
        engine::Scene& scene = runtime->Scenes().CreateScene("Dialog" + name);
        auto* dialog = engine::SceneObject::CreateIn(scene, name)->AddComponent<TriggerDialogComponent>();
        dialog->dialogKey = "Dialogs/" + name;
        dialog->guid = name;
        return dialog;
    }

    // As a member of the derived class it is destroyed before the StatesFixture base, so the hook
    // is gone before the runtime and the world are torn down.
    ScreenStandIn screen;
};

// Covers both ways in, Trigger() and EnqueueDialog(). A repeat by either leaves the dialog in its
// first place: A, A, B, A ends as A, B. Dequeuing takes the front and drops its guid from the
// world too.
TEST_F(DialogQueueTest, ADialogIsQueuedOnceAndMirroredIntoTheWorld) {
    TriggerDialogComponent* a = Dialog("A");
    TriggerDialogComponent* b = Dialog("B");
    a->Trigger();
    a->Trigger();
    DialogState::EnqueueDialog(b);
    DialogState::EnqueueDialog(a);
    EXPECT_EQ(DialogState::Queue(), (std::vector<DialogComponent*>{a, b}));
    EXPECT_EQ(world->DialogQueueGuids, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(DialogState::DequeueDialog(), a);
    EXPECT_EQ(world->DialogQueueGuids, (std::vector<std::string>{"B"}));
}

TEST_F(DialogQueueTest, QueuedDialogsPlayInTurnFromTheIdleStateAndAnUnknownGuidIsSkipped) {
    TriggerDialogComponent* a = Dialog("A");
    TriggerDialogComponent* b = Dialog("B");
    TriggerDialogComponent* c = Dialog("C");
    DialogState::EnqueueDialog(c);  // of a run before; the saved queue replaces it
    // No dialog carries the guid "ghost". Its slot stays in the queue as a null pointer, so code
    // that walks the queue has to expect null entries.
    world->DialogQueueGuids = {"B", "ghost", "A"};
    DialogState::InitializeQueue(*world);
    EXPECT_EQ(DialogState::Queue(), (std::vector<DialogComponent*>{b, nullptr, a}));

    // Begin() enters the idle state, and its pending check starts the front dialog within this
    // call; no frame has to pass.
    fsm->Begin();
    ASSERT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/B"}));
    EXPECT_NE(dynamic_cast<DialogState*>(fsm->CurrentState()), nullptr);
    EXPECT_TRUE(canopy::Serialization::IsSavingBlocked());
    c->Trigger();  // while B runs: it waits its turn
    EXPECT_FALSE(b->IsCompleted());

    // One Finish() completes B, passes the null slot and shows A. The two calls below then end A,
    // which brings up C, and end C, which leaves nothing pending and returns to the idle state.
    screen.Finish();
    EXPECT_TRUE(b->IsCompleted());
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/B", "Dialogs/A"})) << "the empty slot went by";
    screen.Finish();
    screen.Finish();
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/B", "Dialogs/A", "Dialogs/C"}));
    EXPECT_TRUE(a->IsCompleted() && c->IsCompleted());
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(fsm->CurrentState()), nullptr);
    EXPECT_FALSE(canopy::Serialization::IsSavingBlocked());
    EXPECT_TRUE(world->DialogQueueGuids.empty());
}

TEST_F(DialogQueueTest, ADialogStartsWithItsOwnBehavioursAndPlaysUnseenWithoutAScreen) {
    TriggerDialogComponent* a = Dialog("A");
    std::vector<std::string> journal;
    a->GetSceneObject().AddComponent<dialogs_test::RecordingBehaviour>()->journal = &journal;
    DialogState::ShowDialog = nullptr;
    // Created before the trigger, so that it is there when the message is logged.
    engine::MemoryLogSink sink;
    a->Trigger();
    // The whole dialog runs inside this call: its behaviours, the log message, the completion and
    // the return to the idle state.
    fsm->Begin();
    EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "No dialog screen: 'Dialogs/A' completes unseen"));
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(fsm->CurrentState()), nullptr);
}

TEST_F(DialogQueueTest, TheIdleStateShowsAQueuedDialogBeforeAPendingLevelUp) {
    Dialog("A")->Trigger();
    world->PendingExperienceLevelIncrease = 1;
    fsm->Begin();
    EXPECT_NE(dynamic_cast<DialogState*>(fsm->CurrentState()), nullptr);
    // The pending check runs again as the dialog ends, and with the queue empty the waiting
    // level-up gets its turn inside this call.
    screen.Finish();
    EXPECT_NE(dynamic_cast<canopy::LevelUpState*>(fsm->CurrentState()), nullptr) << "next, without a tap";
}

TEST_F(DialogQueueTest, TheReportListsTheRunningDialogFirstInTheQueueAndTheCompletedOnesAsSeen) {
    Dialog("A")->Trigger();
    Dialog("B")->Trigger();
    fsm->Begin();
    screen.Finish();  // A is seen, B runs
    // The report names dialogs by their key, whereas the world's queue stores guids.
    const nlohmann::json dialogs = canopy::BuildWorldReport(world.get(), true, runtime->Time())["dialogs"];
    EXPECT_EQ(dialogs["queue"], nlohmann::json({"Dialogs/B"})) << "a save now would replay B";
    EXPECT_EQ(dialogs["seen"], nlohmann::json({"Dialogs/A"}));
}

// Two dialogs in the start-up scenes, which may start with the game.
void AddGreetingDialogs(save_testing::SaveFixture& t, bool startWithGame) {
    dialogs_test::WriteDialogTerms(t, TERMS);
    nlohmann::json objects = nlohmann::json::array();
    // The guids are the same on every call. A saved queue holds only guids, so a second game can
    // find its dialogs again only if they match.
    for (const char* name : {"A", "B"})
        objects.push_back({{"name", name},
                           {"components",
                            {{{"$type", "TriggerDialogComponent"},
                              {"guid", name},
                              {"dialogKey", std::string("Dialogs/") + name},
                              {"gameInitializedTrigger", startWithGame}}}}});
    t.AddScene("Area2", objects);
}

TEST(DialogReplayTest, ADialogCutShortByQuittingPlaysAgainAfterTheNextStart) {
    std::string save;
    {
        save_testing::SaveFixture t;
        t.AddGameScenes();
        AddGreetingDialogs(t, true);
        ScreenStandIn screen;
        ASSERT_TRUE(t.StartGame());
        ASSERT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/A"}));
        t.runtime->Quit();  // mid-dialog: the quit save is refused
        // The quit wrote nothing, so this is an earlier save, whose queue still lists both A and
        // B; the second start below depends on that.
        save = t.prefs->GetString("SaveFile");
    }
    save_testing::SaveFixture t;
    t.AddGameScenes();
    AddGreetingDialogs(t, false);  // only the saved queue brings them back
    t.prefs->SetString("SaveFile", save);
    // Has to exist before StartGame(), because the first dialog is shown during the start.
    ScreenStandIn screen;
    ASSERT_TRUE(t.StartGame());
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/A"})) << "A again, first";
    screen.Finish();
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"Dialogs/A", "Dialogs/B"}));
    // B is still on the screen here, yet the queue is empty: a dialog leaves the queue when it
    // starts, not when it completes.
    EXPECT_TRUE(DialogState::Queue().empty());
}

}  // namespace
