/*
 * Checks how a state machine shows and hides widgets and scene objects as it moves between named
 * states. The fixture sets up two states that overlap in one widget, so a switch has members to
 * keep as well as members to hide and to show. Each test drives the machine through SetState or
 * SetNone and then reads the widgets, the objects or the captured log, with no frame run between a
 * switch and its checks.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/VisualStateMachine.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::AnimatedWidget;
using canopy::VisualStateMachine;

class VisualStateMachineTest : public ::testing::Test {
protected:
    VisualStateMachineTest() {
        shared = Widget("Shared");
        onlyA = Widget("OnlyA");
        onlyB = Widget("OnlyB");
        objectA = engine::SceneObject::Create("ObjectA", f.canvas);
        objectB = engine::SceneObject::Create("ObjectB", f.canvas);
        machine.visualStates = {{"A", {shared, onlyA}, {objectA}}, {"B", {shared, onlyB}, {objectB}}};
    }
    AnimatedWidget* Widget(const std::string& name) {
        // With ShowOnEnable off, a widget does not appear just by being enabled, so what the tests
        // see comes from the machine or from their own Show and Hide calls.
        return f.Make<AnimatedWidget>(name, [](AnimatedWidget& w) { w.ShowOnEnable = false; });
    }

    // Declared first, so it exists before the constructor makes objects from it, and it is
    // destroyed after the machine that refers to them.
    ui_game_test::UiGameFixture f;
    AnimatedWidget *shared, *onlyA, *onlyB;
    engine::SceneObject *objectA, *objectB;
    VisualStateMachine machine;
};

TEST_F(VisualStateMachineTest, AStateShowsItsMembersAndHidesTheOthersButNotSharedOnes) {
    machine.SetState("A", true);
    EXPECT_EQ(machine.CurrentStateId(), "A");
    EXPECT_TRUE(shared->IsShowing());
    EXPECT_TRUE(onlyA->IsShowing());
    EXPECT_FALSE(onlyB->IsShowing());
    EXPECT_TRUE(objectA->ActiveSelf());
    EXPECT_FALSE(objectB->ActiveSelf());

    machine.SetState("B", true);
    EXPECT_TRUE(shared->IsShowing()) << "listed in both: never hidden on the way";
    EXPECT_FALSE(onlyA->IsShowing());
    EXPECT_TRUE(onlyB->IsShowing());
    EXPECT_FALSE(objectA->ActiveSelf());
    EXPECT_TRUE(objectB->ActiveSelf());
}

TEST_F(VisualStateMachineTest, TheCurrentStateAgainDoesNothing) {
    machine.SetState("A", true);
    // Hidden behind the machine's back: if the repeated SetState applied state A again, onlyA
    // would show once more and the check would fail.
    onlyA->Hide(true);
    machine.SetState("A", false);
    EXPECT_FALSE(onlyA->IsShowing());
}

TEST_F(VisualStateMachineTest, AnUnknownIdIsAnErrorAndHidesEverything) {
    machine.SetState("A", true);
    engine::MemoryLogSink log;
    machine.SetState("Missing", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find visual state with id 'Missing'."));
    EXPECT_FALSE(machine.CurrentStateId());
    EXPECT_FALSE(shared->IsShowing());
    EXPECT_FALSE(onlyA->IsShowing());
    EXPECT_FALSE(objectA->ActiveSelf());
}

TEST_F(VisualStateMachineTest, NoneHidesEverythingWithoutAnErrorEveryTime) {
    engine::MemoryLogSink log;
    machine.SetState("B", true);
    machine.SetNone(true);
    onlyB->Show(true);
    machine.SetNone(true);
    EXPECT_FALSE(onlyB->IsShowing()) << "a second SetNone hides again";
    machine.SetState("", true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(VisualStateMachineTest, EmptyEntriesAreWarnedAboutAndSkipped) {
    // C is never entered. Its null entries are met while switching to A, because the machine also
    // goes through the other states to hide their members, and the null entries must not stop A
    // from showing.
    machine.visualStates.push_back({"C", {engine::Handle<AnimatedWidget>()}, {engine::Handle<engine::SceneObject>()}});
    engine::MemoryLogSink log;
    machine.SetState("A", true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Visual State 'C' can't (de)activate a widget as it is null."));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Visual State 'C' can't (de)activate an object as it is null."));
    EXPECT_TRUE(onlyA->IsShowing());
}

}  // namespace
