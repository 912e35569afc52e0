/*
 * Drives a state machine through small states that note their entries and exits in a shared
 * journal, then compares the order of the lines. The fixture points the journal at its own list
 * before each test and counts the machine's change announcements beside it. Covered are immediate,
 * nested and queued transitions, the frame of the first update, and the reuse or adoption of state
 * objects. A last test, without a machine, reads the parameters that are handed to a state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/states/AbstractFSM.h"
#include "support/TestRuntime.h"

namespace {

using canopy::AbstractFSM;
using canopy::AbstractState;
using canopy::QueueMode;
using canopy::StateData;

// The machine creates the states itself, so they cannot be handed the fixture's list and find it
// through this pointer. While it is null, Note drops its lines.
std::vector<std::string>* journal = nullptr;

void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

class Machine : public AbstractFSM {};

class IdleState : public AbstractState {
public:
    int updates = 0;
    // Stays at -1 until the first update, as no time in a state is negative.
    float timeAtFirstUpdate = -1.0f;

protected:
    // The number is the count of parameters, not their value: GotoState<IdleState>(7) notes
    // "Idle.Activate(1)".
    void OnActivate() override { Note("Idle.Activate(" + std::to_string(Data.Count()) + ")"); }
    void OnDeactivate() override { Note("Idle.Deactivate"); }
    void OnActiveUpdate() override {
        // Only the first update records the time; later ones just raise the count.
        if (updates++ == 0) timeAtFirstUpdate = TimeInState();
    }
};

class PanelState : public AbstractState {
protected:
    void OnActivate() override { Note("Panel.Activate"); }
    void OnDeactivate() override { Note("Panel.Deactivate"); }
    void OnActiveUpdate() override {}
};

// Leaves at once for the panel, as the idle state does when something is pending.
class BouncingState : public AbstractState {
protected:
    void OnActivate() override {
        Note("Bouncing.Activate");
        // The whole transition runs before this call returns, so the line after it is executed by
        // a state that has already been left.
        GetFSM()->GotoState<PanelState>();
        Note("Bouncing.Activated");
    }
    void OnDeactivate() override { Note("Bouncing.Deactivate"); }
    void OnActiveUpdate() override {}
};

// Adds nothing but a type of its own, to show that the machine does not take an IdleState for it
// or the other way round.
class DerivedIdleState : public IdleState {};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &events;
        engine::Scene& scene = t.runtime->Scenes().CreateScene("Test");
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Machine");
        machine = object->AddComponent<Machine>();
        machine->OnStateChanged.AddListener([this] { ++changes; });
    }
    // Members are destroyed in reverse order, so the list goes before the runtime. A state that
    // notes something while the runtime comes down has to find null here, not a dead list.
    void TearDown() override { journal = nullptr; }

    testing_support::TestRuntime t;
    Machine* machine = nullptr;
    std::vector<std::string> events;
    int changes = 0;
};

TEST_F(StateMachineTest, ReusesOneObjectPerExactTypeAndReentersTheCurrentState) {
    machine->GotoState<IdleState>();
    AbstractState* first = machine->CurrentState();
    // Entering the current state again is a full exit and entry on the same object, now with one
    // parameter.
    machine->GotoState<IdleState>(7);
    machine->GotoState<DerivedIdleState>();

    EXPECT_EQ(events, (std::vector<std::string>{"Idle.Activate(0)", "Idle.Deactivate", "Idle.Activate(1)",
                                                "Idle.Deactivate", "Idle.Activate(0)"}));
    EXPECT_NE(machine->CurrentState(), first) << "a subclass is a state of its own";
    machine->GotoState<IdleState>();
    EXPECT_EQ(machine->CurrentState(), first);
    // One announcement for each of the four calls, the re-entry included.
    EXPECT_EQ(changes, 4);
}

TEST_F(StateMachineTest, ATransitionInsideAnActivationRunsNestedAndAnnouncesTwice) {
    machine->showLog = true;
    engine::MemoryLogSink log;
    machine->GotoState<BouncingState>();

    EXPECT_EQ(events, (std::vector<std::string>{"Bouncing.Activate", "Bouncing.Deactivate", "Panel.Activate",
                                                "Bouncing.Activated"}));
    EXPECT_TRUE(dynamic_cast<PanelState*>(machine->CurrentState()));
    // Fetches the existing state without entering it, so the journal and the current state are
    // left alone.
    EXPECT_FALSE(machine->GetOrCreateState<BouncingState>()->IsActiveState());
    // The panel's entry and the outer transition around it announce one change each.
    EXPECT_EQ(changes, 2);
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[0].message.find("Entering 'BouncingState'"), std::string::npos);
    EXPECT_NE(log.Entries()[1].message.find("Entering 'PanelState'"), std::string::npos);
}

TEST_F(StateMachineTest, QueuedTransitionsWaitForContinueQueue) {
    EXPECT_FALSE(machine->ContinueQueue());
    machine->GotoState<IdleState>(QueueMode::After);
    // Before puts the panel ahead of the idle state queued earlier, so it is entered first.
    machine->GotoState<PanelState>(QueueMode::Before);
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_TRUE(machine->HasQueue());

    EXPECT_TRUE(machine->ContinueQueue());
    EXPECT_TRUE(dynamic_cast<PanelState*>(machine->CurrentState()));
    EXPECT_TRUE(machine->ContinueQueue());
    EXPECT_TRUE(dynamic_cast<IdleState*>(machine->CurrentState()));
    EXPECT_FALSE(machine->HasQueue());
}

TEST_F(StateMachineTest, TheFirstUpdateComesOnTheSecondStepAfterEntry) {
    t.Frames(1);
    machine->GotoState<IdleState>();
    auto* idle = machine->GetOrCreateState<IdleState>();
    // The frame of 0.25 brings no update and is not counted either: the update in the next frame
    // finds 0.5 in the state, not 0.75.
    t.Frames(1, 0.25f);
    EXPECT_EQ(idle->updates, 0);
    t.Frames(1, 0.5f);
    EXPECT_EQ(idle->updates, 1);
    EXPECT_FLOAT_EQ(idle->timeAtFirstUpdate, 0.5f);

    // Entered and left within one frame: never updated.
    machine->GotoState<PanelState>();
    machine->GotoState<IdleState>();
    machine->GotoState<PanelState>();
    t.Frames(3);
    EXPECT_EQ(idle->updates, 1);
}

TEST_F(StateMachineTest, AStatePlacedOnTheMachineByTheAuthorIsAdopted) {
    // Added before the first transition, so the machine finds this one on its object and gives it
    // its FSM instead of creating another.
    auto* placed = machine->GetSceneObject().AddComponent<IdleState>();
    machine->GotoState<IdleState>();
    EXPECT_EQ(machine->CurrentState(), placed);
    EXPECT_EQ(placed->GetFSM(), machine);
}

class Thing : public engine::Component {};
class OtherThing : public engine::Component {};

TEST(StateDataTest, ParametersAreReadByIndexAndClass) {
    engine::MemoryLogSink log;
    Thing thing;
    // The thing is passed as its base class and the null with its own type, so the reads below
    // depend on the object's real class and on a typed null being no error.
    const StateData data = StateData::Of(static_cast<engine::Component*>(&thing), true,
                                         static_cast<Thing*>(nullptr));

    EXPECT_EQ(data.Get<Thing*>(0), &thing) << "a view passed through its base is found as itself";
    EXPECT_TRUE(data.Get<bool>(1));
    EXPECT_EQ(data.Get<Thing*>(2), nullptr);
    EXPECT_TRUE(log.Entries().empty()) << "a parameter that is no object is silent";

    EXPECT_EQ(data.Get<OtherThing*>(0), nullptr);
    EXPECT_EQ(data.Get<Thing*>(3), nullptr);
    EXPECT_FALSE(data.Get<bool>(-1));
    EXPECT_FALSE(StateData().HasParameterAtIndex(0));
    // One entry for each failed read: the wrong class, index 3 and index -1. Asking whether a
    // parameter exists logs nothing.
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_NE(log.Entries()[0].message.find("Tried getting parameters of type OtherThing but found Thing at index 0"),
              std::string::npos);
    EXPECT_NE(log.Entries()[1].message.find("Tried getting parameters of type Thing but at index 3 but the index is out of bounds."),
              std::string::npos);
}

}  // namespace
