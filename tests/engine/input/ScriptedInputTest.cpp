/*
 * Plays queued taps, drags, pinches, wheel turns and waits through a gesture recognizer, as
 * fingers would. Actions are added to the queue first and carried out one after another by Step.
 * With a projector, a named object becomes a screen point and the recognizer's picker decides what
 * is hit there; without one, the gesture is given the object directly. The fixture keeps the
 * gestures it hears in order of arrival, and the tests sort them by kind.
 */
#include "engine/input/ScriptedInput.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::Gesture;
using engine::GestureKind;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::TestRuntime;

constexpr float FRAME = 1.0f / 60.0f;

// A little world seen from above: screen pixels are ten times the x and z
// of the world, and the picker finds the object nearest to a point within
// 20 pixels.
class ScriptedInputTest : public ::testing::Test {
protected:
    ScriptedInputTest() : script(gestures, t.runtime->Scenes()) {
        t.runtime->Scenes().CreateScene("Main");
        root = SceneObject::Create("Root");
        tree = SceneObject::Create("Tree", root);
        // Tree projects to pixel (100, 100) and Rock to (300, 50). They are about 206 pixels
        // apart, so their 20-pixel picking circles cannot overlap.
        tree->localPosition = Vector3(10, 0, 10);
        rock = SceneObject::Create("Rock");
        rock->localPosition = Vector3(30, 0, 5);
        // Kinds are subscribed to by number from 0 up to the count, which relies on the enum
        // running without gaps.
        for (int k = 0; k < engine::GESTURE_KIND_COUNT; ++k)
            gestures.Subscribe(static_cast<GestureKind>(k), [this](const Gesture& g) { heard.push_back(g); });
    }

    // Left out of the constructor because some tests need the recognizer without a picker or the
    // script without a projector.
    void UsePickerAndProjector() {
        gestures.SetPicker([this](Vector2 at) -> SceneObject* {
            // The first of the two within 20 pixels is returned, with Tree tried before Rock. No
            // distances are compared, which is enough while the two stand far apart.
            for (SceneObject* candidate : {tree, rock})
                if (glm::distance(Project(candidate->WorldPosition()), at) < 20.0f) return candidate;
            return nullptr;
        });
        script.SetProjector([](const Vector3& world) -> std::optional<Vector2> {
            if (world.x < 0.0f) return std::nullopt;  // off the left edge
            return Project(world);
        });
    }
    static Vector2 Project(const Vector3& world) { return Vector2(world.x * 10.0f, world.z * 10.0f); }

    // Steps the script and the runtime together, as a headless run does.
    void RunUntilDone(int maxFrames = 600) {
        // Six hundred frames are ten seconds, a bound for a queue that never empties.
        for (int i = 0; i < maxFrames && !script.IsDone(); ++i) {
            script.Step(FRAME);
            t.runtime->RunFrame(FRAME);
        }
        for (int i = 0; i < 30; ++i) script.Step(FRAME);  // let late gestures arrive
    }
    // The pointers lead into the list of heard gestures, so they hold only until another gesture
    // is added. Call this after the stepping is over.
    std::vector<const Gesture*> Of(GestureKind kind) const {
        std::vector<const Gesture*> found;
        for (const Gesture& g : heard)
            if (g.kind == kind) found.push_back(&g);
        return found;
    }

    TestRuntime t;
    engine::GestureRecognizer gestures;
    // Built from the recognizer and the runtime's scenes, so it has to be declared after both.
    engine::ScriptedInput script;
    SceneObject* root = nullptr;
    SceneObject* tree = nullptr;
    SceneObject* rock = nullptr;
    std::vector<Gesture> heard;
};

TEST_F(ScriptedInputTest, TapsNamedObjectsThroughThePicker) {
    UsePickerAndProjector();
    script.Tap("Root/Tree");
    script.Tap("Rock");
    RunUntilDone();
    const auto taps = Of(GestureKind::SimpleTap);
    ASSERT_EQ(taps.size(), 2u) << "taps in a row stay single";
    EXPECT_EQ(taps[0]->PickedObject(), tree);
    EXPECT_EQ(taps[0]->position, Vector2(100, 100));
    EXPECT_EQ(taps[1]->PickedObject(), rock);
    EXPECT_TRUE(Of(GestureKind::DoubleTap).empty());
}

TEST_F(ScriptedInputTest, WithoutAProjectorTheTapLandsOnTheObjectItself) {
    int picks = 0;
    // This picker would answer Rock for every point. Getting Tree in the checks below, with no
    // picks counted, shows that the picker was never asked.
    gestures.SetPicker([&](Vector2) -> SceneObject* {
        ++picks;
        return rock;
    });
    script.Tap("Tree");
    script.LongTap("Root/Tree");
    RunUntilDone();
    ASSERT_EQ(Of(GestureKind::SimpleTap).size(), 1u);
    EXPECT_EQ(Of(GestureKind::SimpleTap)[0]->PickedObject(), tree);
    ASSERT_EQ(Of(GestureKind::LongTap).size(), 1u);
    EXPECT_EQ(Of(GestureKind::LongTap)[0]->PickedObject(), tree);
    EXPECT_EQ(picks, 0);
}

TEST_F(ScriptedInputTest, MissingOrHiddenObjectsAreReportedAndSkipped) {
    UsePickerAndProjector();
    SceneObject* behind = SceneObject::Create("Behind");
    // At x = -5 the projector gives no point, so the object exists but cannot be aimed at.
    behind->localPosition = Vector3(-5, 0, 0);
    // The sink has to be in place before the steps that log, because the objects are looked up
    // while the queue plays.
    engine::MemoryLogSink log;
    script.Tap("Nowhere/Tree");
    script.Tap("Behind");
    script.Tap("Rock");
    RunUntilDone();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no object 'Nowhere/Tree'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Behind' is not on screen"));
    ASSERT_EQ(Of(GestureKind::SimpleTap).size(), 1u);
    EXPECT_EQ(Of(GestureKind::SimpleTap)[0]->PickedObject(), rock);
}

TEST_F(ScriptedInputTest, AnObjectUnderTheUiIsNotReachedAsAFingerWouldNotReachIt) {
    UsePickerAndProjector();
    // A panel over the rock's point: the touch belongs to the UI.
    const Vector2 rockOnScreen = Project(rock->WorldPosition());
    // The panel covers a circle of 30 pixels round Rock's point at (300, 50). Tree's point at
    // (100, 100) lies well outside it.
    gestures.SetOverUiTest([&](Vector2 at, SceneObject*) { return glm::distance(at, rockOnScreen) < 30.0f; });
    script.Tap("Rock");
    script.Tap("Tree");
    RunUntilDone();
    const auto taps = Of(GestureKind::SimpleTap);
    // The covered tap is still heard, marked as over the UI and without an object, so both taps
    // are counted.
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_TRUE(taps[0]->overUI);
    EXPECT_EQ(taps[0]->PickedObject(), nullptr) << "the UI took the tap";
    EXPECT_EQ(taps[1]->PickedObject(), tree);
}

TEST_F(ScriptedInputTest, AFingerAimsAtThePartOfAnObjectTheUiLeavesFree) {
    auto* box = rock->AddComponent<engine::BoxCollider>();
    // The box reaches 2 units from its centre along x and z and half a unit along y. No aim point
    // may therefore be more than 2 away from the centre.
    box->size = Vector3(4.0f, 1.0f, 4.0f);
    const std::vector<Vector3> aims = engine::ScriptedInput::AimPoints(*rock);
    ASSERT_EQ(aims.size(), 7u);
    EXPECT_EQ(aims[0], box->WorldCenter());
    for (const Vector3& aim : aims) EXPECT_LE(glm::distance(aim, aims[0]), 2.0f) << "on the shape";

    script.SetProjector([](const Vector3& world) -> std::optional<Vector2> { return Project(world); });
    EXPECT_EQ(script.ScreenPointOf(*rock), Project(aims[0])) << "the centre while nothing covers it";
    const Vector2 centre = Project(aims[0]);
    // The cover is a circle of 5 pixels, or half a world unit, round the centre. The box spans 40
    // pixels each way, so there are uncovered parts left to aim at.
    gestures.SetOverUiTest([&](Vector2 at, SceneObject*) { return glm::distance(at, centre) < 5.0f; });
    const std::optional<Vector2> aimed = script.ScreenPointOf(*rock);
    ASSERT_TRUE(aimed);
    EXPECT_FALSE(gestures.IsOverUi(*aimed));
    // Wholly covered, the tap still goes where a finger would: onto the UI.
    gestures.SetOverUiTest([](Vector2, SceneObject*) { return true; });
    EXPECT_EQ(script.ScreenPointOf(*rock), Project(aims[0]));
}

TEST_F(ScriptedInputTest, FindsByPathThenByNamePreferringActiveObjects) {
    // The inactive twin hangs under Root, which is created before Rock, so a search by name that
    // took the first match would return it.
    SceneObject* hidden = SceneObject::Create("Twin", tree);
    hidden->SetActive(false);
    SceneObject* shown = SceneObject::Create("Twin", rock);
    EXPECT_EQ(script.FindObject("Root/Tree"), tree);
    EXPECT_EQ(script.FindObject("Tree"), tree);
    EXPECT_EQ(script.FindObject("Twin"), shown) << "met after the hidden one, but active";
    // A full path names one object exactly and reaches it even when it is inactive.
    EXPECT_EQ(script.FindObject("Root/Tree/Twin"), hidden);
    EXPECT_EQ(script.FindObject("Rock/Twin"), shown);
    // Both names exist, but Rock is not a child of Root. A path that does not match is not retried
    // by its last name.
    EXPECT_EQ(script.FindObject("Root/Rock"), nullptr);
    EXPECT_EQ(script.FindObject(""), nullptr);
}

TEST_F(ScriptedInputTest, DoubleTapDragPinchAndWheel) {
    script.DoubleTapAt({300, 300});
    script.Drag({100, 100}, {100, 400}, 0.5f);
    script.Pinch({500, 500}, 100.0f, 300.0f, 0.5f);
    script.Wheel({10, 10}, -3.0f);
    RunUntilDone();

    EXPECT_EQ(Of(GestureKind::DoubleTap).size(), 1u);
    EXPECT_TRUE(Of(GestureKind::SimpleTap).empty());

    // One start comes from the drag and two from the pinch, which moves two fingers.
    ASSERT_EQ(Of(GestureKind::DragStart).size(), 3u) << "the drag, then each pinching finger";
    EXPECT_EQ(Of(GestureKind::DragStart)[0]->startPosition, Vector2(100, 100));
    const auto ends = Of(GestureKind::DragEnd);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0]->position, Vector2(100, 400));
    // Half a second is about 30 frames, so a drag that jumped to its end in a few moves would fail
    // here.
    EXPECT_GT(Of(GestureKind::Drag).size(), 10u) << "moved frame by frame";

    float scale = 1.0f;
    // Each pinch gesture carries only the change since the one before. Multiplied together they
    // give the whole scale, from 100 to 300 pixels or a factor of 3.
    for (const Gesture* pinch : Of(GestureKind::Pinch)) scale *= pinch->pinchScale;
    EXPECT_NEAR(scale, 3.0f, 1e-3f);
    EXPECT_EQ(Of(GestureKind::PinchEnd).size(), 1u);

    ASSERT_EQ(Of(GestureKind::Wheel).size(), 1u);
    EXPECT_EQ(Of(GestureKind::Wheel)[0]->wheelDelta, Vector2(0, -3));
    // Every finger put down by the queue has been lifted again.
    EXPECT_EQ(gestures.TouchCount(), 0);
}

TEST_F(ScriptedInputTest, WaitsTakeTheirTime) {
    script.Wait(0.5f);
    script.TapAt({1, 1});
    for (int i = 0; i < 30; ++i) script.Step(FRAME);
    // Both actions are still pending after 30 steps, as the wait is only taken off in the step
    // that follows.
    EXPECT_EQ(script.PendingCount(), 2u);
    script.Step(FRAME);  // half a second has passed: the wait ends
    EXPECT_TRUE(heard.empty());
    // The step that ends the wait does not start the tap as well. The touch comes down in the next
    // one.
    EXPECT_EQ(script.PendingCount(), 1u);
    script.Step(FRAME);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard[0].kind, GestureKind::TouchDown);
}

TEST_F(ScriptedInputTest, AListenerMayClearTheScript) {
    // The queue is emptied from inside a listener, while Step is still playing the action that
    // caused the call. Step must cope with that action vanishing under it.
    gestures.Subscribe(GestureKind::TouchDown, [this](const Gesture&) { script.Clear(); });
    script.TapAt({1, 1});
    script.TapAt({2, 2});
    script.Step(FRAME);
    EXPECT_TRUE(script.IsDone());
    for (int i = 0; i < 60; ++i) script.Step(FRAME);
    // Lifting the finger was part of the cleared tap, so no touch up follows, and the second tap
    // never starts.
    EXPECT_TRUE(Of(GestureKind::TouchUp).empty()) << "the finger stays down; nobody lifts it";
}

}  // namespace
