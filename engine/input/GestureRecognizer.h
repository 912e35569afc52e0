#pragma once
// Turns raw pointer events into gestures for listeners: taps, double taps,
// long taps, touch down and up, drags, pinches and the wheel.
//
//   GestureRecognizer gestures;
//   gestures.SetPicker([&](Vector2 p) { return PickUnder(p); });
//   auto id = gestures.Subscribe(GestureKind::SimpleTap, [](const Gesture& g) { ... });
//   ...each frame: Feed() every event, then Update(realSeconds)
//
// Feed() reports at once the gestures an event makes; Update() advances
// the recognizer's clock and reports what time alone decides: a long tap
// while a finger is held, a simple tap once the double-tap wait has passed.
// All of it runs on the main thread, at the start of the frame.
//
// The UI comes first: an event observer sees every raw event before the
// recognizer does, and a touch that the over-UI test claims is reported
// with overUI set and nothing picked.
//
// The mouse's left button is finger index 0; other buttons are ignored.
// Touches that ever share the screen with another finger make no taps.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/Gesture.h"
#include "engine/input/InputEvent.h"

namespace engine {

struct GestureSettings {
    // A touch that moves further than this (pixels) is a drag, not a tap.
    float tapMoveThreshold = 15.0f;
    // Held still this long (seconds), a touch is a long tap.
    float longTapTime = 0.5f;
    // A second tap ending within this time (seconds) of the first, and
    // within doubleTapDistance pixels of it, makes a double tap.
    float doubleTapInterval = 0.3f;
    float doubleTapDistance = 50.0f;
    // Off: every tap is a simple tap at once, with no wait.
    bool detectDoubleTap = true;
};

class GestureRecognizer {
public:
    using Listener = std::function<void(const Gesture&)>;
    using ListenerId = std::uint64_t;
    // The object under a screen point, or null.
    using Picker = std::function<SceneObject*(Vector2 screenPoint)>;
    using EventObserver = std::function<void(const InputEvent&)>;
    // Whether a touch going down at the point (or on the scripted target)
    // belongs to the UI.
    using OverUiTest = std::function<bool(Vector2 screenPoint, SceneObject* scriptedTarget)>;

    explicit GestureRecognizer(GestureSettings settings = {});

    GestureSettings& Settings() { return settings; }
    const GestureSettings& Settings() const { return settings; }
    void SetPicker(Picker picker) { this->picker = std::move(picker); }
    void SetEventObserver(EventObserver observer) { this->observer = std::move(observer); }
    void SetOverUiTest(OverUiTest test) { overUiTest = std::move(test); }

    // Listeners added while gestures are reported hear the next ones;
    // removed ones hear nothing more.
    ListenerId Subscribe(GestureKind kind, Listener listener);
    void Unsubscribe(ListenerId id);

    void Feed(const InputEvent& event);
    void Update(float realSeconds);
    // Forgets every touch and pending tap without reporting anything (the
    // window lost focus).
    void Reset();

    // Whether a touch going down at the point would belong to the UI.
    bool IsOverUi(Vector2 screenPoint) const { return overUiTest && overUiTest(screenPoint, nullptr); }

    int TouchCount() const { return static_cast<int>(touches.size()); }
    // Seconds the recognizer has run (the sum of Update's).
    double Now() const { return now; }

private:
    struct Touch {
        std::int64_t id = 0;
        int index = 0;
        Vector2 start{0.0f};
        Vector2 position{0.0f};
        double downTime = 0.0;
        bool dragging = false;
        bool longTapped = false;
        bool shared = false;  // another finger was down at some time
        bool overUi = false;
        Handle<SceneObject> picked;
    };
    struct PendingTap {
        Gesture gesture;
        double upTime = 0.0;
    };
    struct Subscription {
        ListenerId id = 0;
        GestureKind kind = GestureKind::TouchDown;
        Listener listener;
        bool removed = false;
    };

    void Down(std::int64_t id, Vector2 position, SceneObject* scriptedTarget);
    void Move(std::int64_t id, Vector2 position);
    void Up(std::int64_t id, Vector2 position);
    void Tap(const Touch& touch);
    void FlushPendingTap();
    void Wheel(const InputEvent& event);
    // The two touches with the lowest indices, when there are two.
    bool PinchPair(const Touch*& first, const Touch*& second) const;
    Touch* Find(std::int64_t id);
    int FreeIndex() const;
    SceneObject* Pick(Vector2 position, SceneObject* scriptedTarget) const;
    Gesture Make(GestureKind kind, const Touch& touch) const;
    void Emit(const Gesture& gesture);

    GestureSettings settings;
    Picker picker;
    EventObserver observer;
    OverUiTest overUiTest;
    std::vector<Touch> touches;
    std::optional<PendingTap> pendingTap;
    bool pinching = false;
    float pinchDistance = 0.0f;
    Handle<SceneObject> pinchPicked;
    double now = 0.0;

    std::vector<Subscription> subscriptions;
    ListenerId nextId = 1;
    int emitting = 0;
};

}  // namespace engine
