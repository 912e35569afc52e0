/*
 * Feeds made-up touch, mouse and wheel events to a recognizer and checks the gestures it reports.
 * Events go in through `Feed` and time passes through `Update`, so a test controls both exactly.
 * Gestures that depend on movement or release are reported during `Feed`, while long taps and
 * delayed simple taps need frames to pass. The fixture's listener collects the reports in `heard`,
 * which the tests read back as a list of names or search for the latest of a kind.
 */
#include "engine/input/GestureRecognizer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::Gesture;
using engine::GestureKind;
using engine::InputEvent;
using engine::InputEventType;
using engine::Vector2;

// Waits are given as numbers of frames, so changing this step shifts every time limit tested
// below.
constexpr float FRAME = 1.0f / 60.0f;

// Turns kinds into text so that a failed comparison prints readable lists.
const char* Name(GestureKind kind) {
    switch (kind) {
        case GestureKind::TouchDown: return "TouchDown";
        case GestureKind::TouchUp: return "TouchUp";
        case GestureKind::SimpleTap: return "SimpleTap";
        case GestureKind::DoubleTap: return "DoubleTap";
        case GestureKind::LongTap: return "LongTap";
        case GestureKind::DragStart: return "DragStart";
        case GestureKind::Drag: return "Drag";
        case GestureKind::DragEnd: return "DragEnd";
        case GestureKind::Pinch: return "Pinch";
        case GestureKind::PinchEnd: return "PinchEnd";
        case GestureKind::Wheel: return "Wheel";
    }
    return "?";
}

// Hears every gesture; touch down and up only when asked, they are in
// almost every test.
class GestureRecognizerTest : public ::testing::Test {
protected:
    GestureRecognizerTest() {
        // Relies on the kinds being numbered from zero without gaps up to the count.
        for (int k = 0; k < engine::GESTURE_KIND_COUNT; ++k)
            gestures.Subscribe(static_cast<GestureKind>(k), [this](const Gesture& g) {
                // The flag is read when a gesture arrives, not when subscribing, so a test can set
                // it in its body before the first touch.
                if (!withTouches && (g.kind == GestureKind::TouchDown || g.kind == GestureKind::TouchUp)) return;
                heard.push_back(g);
            });
    }

    // Reports triggered by the event are already in `heard` when this returns, which is why tests
    // can check right after a move or release.
    void Finger(InputEventType type, std::int64_t finger, Vector2 at) {
        InputEvent event;
        event.type = type;
        event.finger = finger;
        event.position = at;
        gestures.Feed(event);
    }
    void Down(std::int64_t finger, Vector2 at) { Finger(InputEventType::FingerDown, finger, at); }
    void Move(std::int64_t finger, Vector2 at) { Finger(InputEventType::FingerMotion, finger, at); }
    void Up(std::int64_t finger, Vector2 at) { Finger(InputEventType::FingerUp, finger, at); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) gestures.Update(FRAME);
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> names;
        for (const Gesture& g : heard) names.emplace_back(Name(g.kind));
        return names;
    }
    // Searches from the newest report back and returns null if there is none. The pointer aims
    // into `heard`, so the next report may invalidate it as the vector grows; fetch it again after
    // feeding more events.
    const Gesture* Last(GestureKind kind) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    engine::GestureRecognizer gestures;
    std::vector<Gesture> heard;
    bool withTouches = false;
};

TEST_F(GestureRecognizerTest, MovementBeyondTheThresholdMakesADragNotATap) {
    struct Row {
        float moved;
        std::vector<std::string> expected;
    };
    // Each move is made in two halves. At 15.1 the first half, 7.55, stays within the threshold
    // and the second crosses it, so the drag starts without a further `Drag`. At 60 the first half
    // already crosses at 30, and the second becomes the `Drag`.
    const std::vector<Row> rows = {
        {0.0f, {"SimpleTap"}},
        {14.9f, {"SimpleTap"}},
        {15.1f, {"DragStart", "DragEnd"}},
        {60.0f, {"DragStart", "Drag", "DragEnd"}},
    };
    for (const Row& row : rows) {
        heard.clear();
        Down(7, {100, 100});
        Frames(3);
        Move(7, {100 + row.moved / 2, 100});
        Move(7, {100 + row.moved, 100});
        Frames(3);
        Up(7, {100 + row.moved, 100});
        Frames(30);  // past the double-tap wait
        EXPECT_EQ(Kinds(), row.expected) << "moved " << row.moved;
    }
}

TEST_F(GestureRecognizerTest, SimpleTapWaitsOutTheDoubleTapInterval) {
    Down(1, {50, 60});
    Frames(2);
    Up(1, {50, 60});
    Frames(17);  // 0.28 s
    EXPECT_TRUE(heard.empty());
    // Nineteen frames after the release make about 0.317 s, so the wait has to run out between
    // 0.283 s and that.
    Frames(2);
    ASSERT_EQ(Kinds(), std::vector<std::string>{"SimpleTap"});
    EXPECT_EQ(heard[0].position, Vector2(50, 60));
    EXPECT_EQ(heard[0].fingerIndex, 0);
    EXPECT_EQ(heard[0].touchCount, 1);

    heard.clear();
    // With no second tap to wait for, the tap is reported from the release itself, without any
    // frame in between.
    gestures.Settings().detectDoubleTap = false;
    Down(1, {50, 60});
    Up(1, {50, 60});
    EXPECT_EQ(Kinds(), std::vector<std::string>{"SimpleTap"}) << "at once without double-tap detection";
}

TEST_F(GestureRecognizerTest, DoubleTapNeedsBothTapsCloseInTimeAndPlace) {
    struct Row {
        int framesBetween;
        float apart;
        std::vector<std::string> expected;
    };
    // Six frames are 0.1 s and 25 are about 0.42 s. When the second tap comes too late or too far
    // away, both must still be reported as simple taps, so the first one is not lost.
    const std::vector<Row> rows = {
        {6, 0.0f, {"DoubleTap"}},
        {6, 40.0f, {"DoubleTap"}},
        {6, 80.0f, {"SimpleTap", "SimpleTap"}},
        {25, 0.0f, {"SimpleTap", "SimpleTap"}},
    };
    for (const Row& row : rows) {
        heard.clear();
        Down(1, {200, 200});
        Frames(2);
        Up(1, {200, 200});
        Frames(row.framesBetween);
        // The second tap uses another finger id, so the pairing must go by time and place, not by
        // id.
        Down(2, {200 + row.apart, 200});
        Frames(2);
        Up(2, {200 + row.apart, 200});
        Frames(30);
        EXPECT_EQ(Kinds(), row.expected) << row.framesBetween << " frames, " << row.apart << " px";
    }
}

TEST_F(GestureRecognizerTest, LongTapFiresWhileHeldAndReplacesTheTap) {
    Down(3, {10, 10});
    Frames(29);  // 0.483 s
    EXPECT_TRUE(heard.empty());
    // The thirtieth frame reaches 0.5 s. Adding up rounded steps may miss that slightly, hence the
    // tolerance on `actionTime`.
    Frames(1);
    ASSERT_EQ(Kinds(), std::vector<std::string>{"LongTap"});
    EXPECT_NEAR(heard[0].actionTime, 0.5f, 1e-4f);
    Frames(30);
    Up(3, {12, 10});
    Frames(30);
    EXPECT_EQ(Kinds(), std::vector<std::string>{"LongTap"}) << "once, and no tap after it";

    heard.clear();
    Down(3, {10, 10});
    // The 30 px move makes this a drag before any time has passed, so holding for a full second
    // afterwards adds nothing.
    Move(3, {40, 10});
    Frames(60);
    Up(3, {40, 10});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"DragStart", "DragEnd"})) << "a drag is never a long tap";
}

TEST_F(GestureRecognizerTest, TwoFingersPinchByTheirDistance) {
    Down(1, {100, 300});
    Down(2, {200, 300});
    // The fingers go from 100 to 150 apart: the delta is 50, the scale 150 / 100 = 1.5, and the
    // position is the midpoint, (100 + 250) / 2 = 175. The finger index is that of the finger that
    // moved.
    Move(2, {250, 300});
    const Gesture* pinch = Last(GestureKind::Pinch);
    ASSERT_NE(pinch, nullptr);
    EXPECT_FLOAT_EQ(pinch->pinchDelta, 50.0f);
    EXPECT_FLOAT_EQ(pinch->pinchScale, 1.5f);
    EXPECT_EQ(pinch->position, Vector2(175, 300));
    EXPECT_EQ(pinch->touchCount, 2);
    EXPECT_EQ(pinch->fingerIndex, 1);

    // Delta and scale are measured from the previous distance, not the first: 75 / 150 = 0.5,
    // where the starting distance would give 0.75.
    Move(1, {175, 300});  // closer together: 75 apart
    pinch = Last(GestureKind::Pinch);
    EXPECT_FLOAT_EQ(pinch->pinchDelta, -75.0f);
    EXPECT_FLOAT_EQ(pinch->pinchScale, 0.5f);
    EXPECT_EQ(pinch->fingerIndex, 0);

    Up(1, {175, 300});
    EXPECT_NE(Last(GestureKind::PinchEnd), nullptr);
    Up(2, {250, 300});
    Frames(30);
    EXPECT_EQ(Last(GestureKind::SimpleTap), nullptr) << "shared touches make no taps";
}

TEST_F(GestureRecognizerTest, DragsCarryTheirFingerIndexAndTouchCount) {
    // Needed because this test looks up `TouchDown` and `TouchUp`, which the fixture otherwise
    // filters out.
    withTouches = true;
    Down(101, {10, 10});  // index 0
    Down(102, {300, 10});  // index 1
    Move(102, {300, 60});
    const Gesture* start = Last(GestureKind::DragStart);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->fingerIndex, 1);
    EXPECT_EQ(start->touchCount, 2);
    EXPECT_EQ(start->startPosition, Vector2(300, 10));
    // The start of a drag carries the whole way from the touch-down point, so the movement spent
    // reaching the threshold is not lost.
    EXPECT_EQ(start->deltaPosition, Vector2(0, 50));

    Up(101, {10, 10});
    const Gesture* up = Last(GestureKind::TouchUp);
    EXPECT_EQ(up->fingerIndex, 0);
    EXPECT_EQ(up->touchCount, 2) << "the lifting finger still counts";

    Move(102, {300, 70});
    const Gesture* drag = Last(GestureKind::Drag);
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->fingerIndex, 1);
    EXPECT_EQ(drag->touchCount, 1);
    // Later drags carry just the step since the last move, from 60 to 70.
    EXPECT_EQ(drag->deltaPosition, Vector2(0, 10));

    // Finger 102 keeps index 1 after finger 101 lifts; the new finger fills the gap at 0 instead
    // of shifting the others.
    Down(103, {20, 20});
    EXPECT_EQ(Last(GestureKind::TouchDown)->fingerIndex, 0) << "the lowest free index";
    Up(102, {300, 70});
    const Gesture* end = Last(GestureKind::DragEnd);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->fingerIndex, 1);
    EXPECT_EQ(end->touchCount, 2);
    // The lifting finger was counted in its own `DragEnd`, but is gone once the event has been
    // handled.
    EXPECT_EQ(gestures.TouchCount(), 1);
}

TEST_F(GestureRecognizerTest, TheLeftMouseButtonIsTheFirstFinger) {
    // Sets no finger id, leaving the recognizer to treat the left button as a touch by itself.
    auto mouse = [&](InputEventType type, Vector2 at, int button = InputEvent::LEFT_BUTTON) {
        InputEvent event;
        event.type = type;
        event.position = at;
        event.button = button;
        gestures.Feed(event);
    };
    mouse(InputEventType::MouseMove, {5, 5});
    mouse(InputEventType::MouseDown, {5, 5}, 3);
    mouse(InputEventType::MouseUp, {5, 5}, 3);
    Frames(30);
    EXPECT_TRUE(heard.empty()) << "moves without a button and other buttons make nothing";
    mouse(InputEventType::MouseDown, {5, 5});
    // 35 px is past the drag threshold, so press, move and release give the same gestures as a
    // finger would.
    mouse(InputEventType::MouseMove, {5, 40});
    mouse(InputEventType::MouseUp, {5, 40});
    EXPECT_EQ(Kinds(), (std::vector<std::string>{"DragStart", "DragEnd"}));
    EXPECT_EQ(heard[0].fingerIndex, 0);
}

TEST_F(GestureRecognizerTest, GesturesCarryTheObjectUnderTheFinger) {
    // Scene objects need a running runtime; the recognizer itself is still driven by the fixture.
    testing_support::TestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    engine::SceneObject* left = engine::SceneObject::Create("Left");
    engine::SceneObject* right = engine::SceneObject::Create("Right");
    int picks = 0;
    gestures.SetPicker([&](Vector2 at) {
        ++picks;
        return at.x < 100 ? left : right;
    });
    withTouches = true;
    Down(1, {50, 0});
    Move(1, {150, 0});  // dragged over to the right one
    Up(1, {150, 0});
    for (const Gesture& g : heard) EXPECT_EQ(g.PickedObject(), left) << Name(g.kind) << ": where it touched down";
    // One pick serves the whole touch: it is made at touch-down and carried along, even after the
    // finger has moved over another object.
    EXPECT_EQ(picks, 1);

    heard.clear();
    InputEvent wheel;
    wheel.type = InputEventType::Wheel;
    // A wheel event has no touch-down to take an object from, so it is picked at its own position.
    wheel.position = {150, 0};
    wheel.wheel = {0, -2};
    gestures.Feed(wheel);
    ASSERT_EQ(Kinds(), std::vector<std::string>{"Wheel"});
    EXPECT_EQ(heard[0].wheelDelta, Vector2(0, -2));
    EXPECT_EQ(heard[0].PickedObject(), right);

    heard.clear();
    Down(1, {160, 0});
    Up(1, {160, 0});
    // The tap is still waiting for a possible second one when its object goes away. `t.Frames`
    // runs the runtime so the destruction completes, and the fixture's `Frames` then lets the tap
    // through.
    engine::SceneObject::Destroy(right);
    t.Frames(1);
    Frames(30);
    ASSERT_EQ(Last(GestureKind::SimpleTap) != nullptr, true);
    EXPECT_EQ(Last(GestureKind::SimpleTap)->PickedObject(), nullptr) << "a destroyed object reads as none";
}

TEST_F(GestureRecognizerTest, ListenersMayComeAndGoWhileGesturesAreReported) {
    int late = 0, once = 0;
    engine::GestureRecognizer::ListenerId onceId = 0;
    // The callback captures `onceId` by reference because the id is not known until `Subscribe`
    // returns. It goes on using its captures after unsubscribing itself, so the recognizer has to
    // keep a running callback alive until it finishes.
    onceId = gestures.Subscribe(GestureKind::TouchDown, [&](const Gesture&) {
        ++once;
        gestures.Unsubscribe(onceId);
        gestures.Subscribe(GestureKind::TouchDown, [&](const Gesture&) { ++late; });
    });
    Down(1, {0, 0});
    Up(1, {0, 0});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(late, 0) << "a listener added during a report hears the next one";
    Down(1, {0, 0});
    EXPECT_EQ(once, 1);
    EXPECT_EQ(late, 1);
}

TEST_F(GestureRecognizerTest, ResetForgetsTouchesAndPendingTaps) {
    Down(1, {0, 0});
    Up(1, {0, 0});
    // Leaves one tap waiting and one finger held, so the 60 frames after the reset would otherwise
    // bring out both a simple tap and a long tap.
    Down(2, {0, 0});
    gestures.Reset();
    Frames(60);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(gestures.TouchCount(), 0);
}

}  // namespace
