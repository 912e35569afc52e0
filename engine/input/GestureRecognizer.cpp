/*
 * Keeps a list of the touches now down and turns presses, moves and lifts into gestures for the
 * subscribers of each kind. Feed routes an event to Down, Move, Up or Wheel, while Update advances
 * the clock and settles what depends on waiting. Make fills a gesture from a touch and Emit calls
 * the listeners. Listeners may feed events or reset the recognizer, so no pointer into the touch
 * list is used after an Emit without a new lookup.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// The mouse is one more finger, with an id no touch device hands out.
constexpr std::int64_t MOUSE_ID = std::numeric_limits<std::int64_t>::min();

}  // namespace

GestureRecognizer::GestureRecognizer(GestureSettings initial) : settings(initial) {}

GestureRecognizer::ListenerId GestureRecognizer::Subscribe(GestureKind kind, Listener listener) {
    const ListenerId id = nextId++;
    subscriptions.push_back({id, kind, std::move(listener), false});
    return id;
}

// While a gesture is being reported the entry is only marked, because erasing it would shift the
// list under the loop in Emit; the outermost Emit removes it afterwards. An unknown id changes
// nothing.
void GestureRecognizer::Unsubscribe(ListenerId id) {
    for (Subscription& s : subscriptions)
        if (s.id == id) s.removed = true;
    if (emitting == 0) std::erase_if(subscriptions, [](const Subscription& s) { return s.removed; });
}

void GestureRecognizer::Emit(const Gesture& gesture) {
    ++emitting;
    // Listeners may subscribe or unsubscribe while they run: index loop over
    // the ones present now, each called through a copy.
    const std::size_t count = subscriptions.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (subscriptions[i].removed || subscriptions[i].kind != gesture.kind || !subscriptions[i].listener) continue;
        // A listener that subscribes another can make the vector reallocate, which would destroy
        // the function object while it is still running.
        const Listener listener = subscriptions[i].listener;
        listener(gesture);
    }
    --emitting;
    if (emitting == 0) std::erase_if(subscriptions, [](const Subscription& s) { return s.removed; });
}

void GestureRecognizer::Feed(const InputEvent& event) {
    if (observer) observer(event);
    switch (event.type) {
        case InputEventType::MouseDown:
            if (event.button == InputEvent::LEFT_BUTTON) Down(MOUSE_ID, event.position, event.scriptedTarget);
            break;
        case InputEventType::MouseUp:
            if (event.button == InputEvent::LEFT_BUTTON) Up(MOUSE_ID, event.position);
            break;
        case InputEventType::MouseMove:
            // Moves with no button held arrive here too; Move drops them because no touch has the
            // mouse's id.
            Move(MOUSE_ID, event.position);
            break;
        case InputEventType::FingerDown: Down(event.finger, event.position, event.scriptedTarget); break;
        case InputEventType::FingerUp: Up(event.finger, event.position); break;
        case InputEventType::FingerMotion: Move(event.finger, event.position); break;
        case InputEventType::Wheel: Wheel(event); break;
    }
}

void GestureRecognizer::Update(float realSeconds) {
    // The clock advances only here, so events fed between two updates share one time. Zero,
    // negative and non-finite steps are skipped, which keeps it from running backwards.
    if (realSeconds > 0.0f && std::isfinite(realSeconds)) now += realSeconds;
    for (std::size_t i = 0; i < touches.size(); ++i) {
        Touch& touch = touches[i];
        if (touch.dragging || touch.longTapped || touch.shared) continue;
        if (now - touch.downTime < settings.longTapTime) continue;
        // Set before emitting so the long tap is reported once, and so that Up makes no tap of
        // this touch. It may still turn into a drag.
        touch.longTapped = true;
        Emit(Make(GestureKind::LongTap, touch));
    }
    // Strictly later than the interval: Tap still accepts a second tap at exactly that time, so
    // the two tests never both apply.
    if (pendingTap && now - pendingTap->upTime > settings.doubleTapInterval) FlushPendingTap();
}

void GestureRecognizer::Reset() {
    touches.clear();
    pendingTap.reset();
    pinching = false;
    pinchPicked = nullptr;
}

// The pointer goes stale as soon as a touch is added or erased, which a listener can cause.
GestureRecognizer::Touch* GestureRecognizer::Find(std::int64_t id) {
    for (Touch& touch : touches)
        if (touch.id == id) return &touch;
    return nullptr;
}

// Picks the smallest index not in use: with 0, 1 and 2 down, lifting 1 makes the next finger 1
// again.
int GestureRecognizer::FreeIndex() const {
    for (int index = 0;; ++index) {
        const bool used = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.index == index; });
        if (!used) return index;
    }
}

bool GestureRecognizer::PinchPair(const Touch*& first, const Touch*& second) const {
    first = second = nullptr;
    for (const Touch& touch : touches) {
        // The list is in order of touching, not of index. With indices 1 then 0 in it, 1 is first
        // taken as the lowest, then moves to second when 0 is met.
        if (!first || touch.index < first->index) {
            second = first;
            first = &touch;
        } else if (!second || touch.index < second->index) {
            second = &touch;
        }
    }
    return first && second;
}

SceneObject* GestureRecognizer::Pick(Vector2 position, SceneObject* scriptedTarget) const {
    if (scriptedTarget) return scriptedTarget;
    return picker ? picker(position) : nullptr;
}

Gesture GestureRecognizer::Make(GestureKind kind, const Touch& touch) const {
    Gesture gesture;
    gesture.kind = kind;
    gesture.fingerIndex = touch.index;
    gesture.touchCount = static_cast<int>(touches.size());
    gesture.position = touch.position;
    gesture.startPosition = touch.start;
    gesture.actionTime = static_cast<float>(now - touch.downTime);
    gesture.pickedObject = touch.picked;
    gesture.overUI = touch.overUi;
    return gesture;
}

void GestureRecognizer::Down(std::int64_t id, Vector2 position, SceneObject* scriptedTarget) {
    if (Find(id)) {
        // We never heard this finger lift; treat the new down as a move.
        Move(id, position);
        return;
    }
    Touch touch;
    touch.id = id;
    touch.index = FreeIndex();
    touch.start = touch.position = position;
    touch.downTime = now;
    // Asked once, at touch down; the answer stays with the touch even if it later slides on or off
    // the UI.
    touch.overUi = overUiTest && overUiTest(position, scriptedTarget);
    if (!touch.overUi) touch.picked = Pick(position, scriptedTarget);
    if (!touches.empty()) {
        touch.shared = true;
        for (Touch& other : touches) other.shared = true;
    }
    touches.push_back(touch);
    if (touches.size() == 2) {
        const Touch *a = nullptr, *b = nullptr;
        PinchPair(a, b);
        // Stays false until the distance really changes, so two fingers that touch and lift
        // without moving report no PinchEnd.
        pinching = false;
        pinchDistance = glm::distance(a->position, b->position);
        pinchPicked = Pick((a->position + b->position) * 0.5f, nullptr);
    }
    Emit(Make(GestureKind::TouchDown, touch));
}

void GestureRecognizer::Move(std::int64_t id, Vector2 position) {
    Touch* touch = Find(id);
    if (!touch) return;
    const Vector2 previous = touch->position;
    touch->position = position;
    if (!touch->dragging) {
        if (glm::distance(position, touch->start) > settings.tapMoveThreshold) {
            touch->dragging = true;
            Gesture gesture = Make(GestureKind::DragStart, *touch);
            // The first drag step covers the whole way from the start. With a threshold of 15,
            // moving from x 100 to 110 reports nothing, 120 gives DragStart with 20, and 125 then
            // gives Drag with 5.
            gesture.deltaPosition = position - touch->start;
            Emit(gesture);
        }
    } else if (position != previous) {
        Gesture gesture = Make(GestureKind::Drag, *touch);
        gesture.deltaPosition = position - previous;
        Emit(gesture);
    }

    // A listener may have fed events of its own: look everything up again.
    const Touch *a = nullptr, *b = nullptr;
    if (!PinchPair(a, b) || (a->id != id && b->id != id)) return;
    const float distance = glm::distance(a->position, b->position);
    if (distance == pinchDistance) return;
    const Touch* moving = a->id == id ? a : b;
    Gesture gesture = Make(GestureKind::Pinch, *moving);
    gesture.position = (a->position + b->position) * 0.5f;
    gesture.pinchDelta = distance - pinchDistance;
    // From 100 to 150 pixels apart gives a delta of 50 and a scale of 1.5. Fingers that were at
    // the same point have no ratio, so the scale stays 1.
    gesture.pinchScale = pinchDistance > 0.0f ? distance / pinchDistance : 1.0f;
    gesture.pickedObject = pinchPicked;
    // A pinch with a finger on the UI is the UI's.
    gesture.overUI = a->overUi || b->overUi;
    pinchDistance = distance;
    pinching = true;
    Emit(gesture);
}

void GestureRecognizer::Up(std::int64_t id, Vector2 position) {
    if (!Find(id)) return;
    // The last stretch of movement counts before the finger lifts.
    Move(id, position);
    // That move may have turned the touch into a drag, and its listeners may have removed it.
    const Touch* found = Find(id);
    if (!found) return;
    // A copy, since the listeners called below may change the list it lies in.
    const Touch touch = *found;
    const Touch *a = nullptr, *b = nullptr;
    const bool endsPinch = pinching && PinchPair(a, b) && (a->id == id || b->id == id);

    Emit(Make(GestureKind::TouchUp, touch));
    if (touch.dragging) {
        Emit(Make(GestureKind::DragEnd, touch));
    } else if (!touch.shared && !touch.longTapped) {
        if (now - touch.downTime >= settings.longTapTime)
            Emit(Make(GestureKind::LongTap, touch));  // no update came while it was held
        else
            Tap(touch);
    }
    if (endsPinch) {
        Gesture gesture = Make(GestureKind::PinchEnd, touch);
        gesture.pickedObject = pinchPicked;
        pinching = false;
        Emit(gesture);
    }

    // Erased only after the reports, so that their touchCount still includes this finger.
    std::erase_if(touches, [&](const Touch& t) { return t.id == id; });
    if (touches.size() == 2) {
        PinchPair(a, b);
        // When three fingers become two, the pair may be a new one; measuring afresh keeps the
        // next pinch from jumping.
        pinchDistance = glm::distance(a->position, b->position);
    }
}

void GestureRecognizer::Tap(const Touch& touch) {
    Gesture gesture = Make(GestureKind::SimpleTap, touch);
    if (!settings.detectDoubleTap) {
        Emit(gesture);
        return;
    }
    // With the default 0.3 seconds and 50 pixels, taps lifted at 1.0 and 1.25 and 20 pixels apart
    // make a double tap. The waiting tap is dropped unreported, so a third tap starts over.
    if (pendingTap && now - pendingTap->upTime <= settings.doubleTapInterval &&
        glm::distance(pendingTap->gesture.position, touch.position) <= settings.doubleTapDistance) {
        pendingTap.reset();
        gesture.kind = GestureKind::DoubleTap;
        Emit(gesture);
        return;
    }
    // An earlier tap elsewhere was a simple tap after all.
    FlushPendingTap();
    pendingTap = PendingTap{gesture, now};
}

void GestureRecognizer::FlushPendingTap() {
    if (!pendingTap) return;
    const Gesture gesture = pendingTap->gesture;
    // Cleared before emitting, so a listener that feeds another tap cannot have this one reported
    // twice.
    pendingTap.reset();
    Emit(gesture);
}

void GestureRecognizer::Wheel(const InputEvent& event) {
    Gesture gesture;
    gesture.kind = GestureKind::Wheel;
    gesture.touchCount = static_cast<int>(touches.size());
    gesture.position = gesture.startPosition = event.position;
    gesture.wheelDelta = event.wheel;
    gesture.overUI = overUiTest && overUiTest(event.position, event.scriptedTarget);
    if (!gesture.overUI) gesture.pickedObject = Pick(event.position, event.scriptedTarget);
    Emit(gesture);
}

}  // namespace engine
