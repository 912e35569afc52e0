#pragma once
// What the gesture recognizer tells its listeners.

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;

enum class GestureKind {
    TouchDown,  // a finger touched
    TouchUp,    // a finger lifted
    SimpleTap,  // a short touch that did not move (after the double-tap wait)
    DoubleTap,  // two taps close in time and place; no simple tap for either
    LongTap,    // a touch held still beyond the long-tap time, while held
    DragStart,  // a finger moved beyond the tap threshold
    Drag,       // a dragging finger moved
    DragEnd,    // a dragging finger lifted
    Pinch,      // the first two fingers moved apart or together
    PinchEnd,   // one of them lifted after pinching
    Wheel,      // the mouse wheel turned
};

inline constexpr int GESTURE_KIND_COUNT = 11;

struct Gesture {
    GestureKind kind = GestureKind::TouchDown;
    // Which finger: 0 for the first down (and the mouse), 1 for the second,
    // and so on; a lifted finger's index is given to the next one down.
    int fingerIndex = 0;
    // Fingers on the screen, this one included even as it lifts.
    int touchCount = 0;
    // Screen pixels from the bottom-left corner; a pinch's is its centre.
    Vector2 position{0.0f};
    // Where the finger touched down.
    Vector2 startPosition{0.0f};
    // Movement since the finger's previous gesture (drags), in pixels.
    Vector2 deltaPosition{0.0f};
    // Seconds since the finger touched down.
    float actionTime = 0.0f;
    // Pinches: the change of the distance between the fingers in pixels
    // (positive apart), and the new distance over the old.
    float pinchDelta = 0.0f;
    float pinchScale = 1.0f;
    // Wheel: steps turned.
    Vector2 wheelDelta{0.0f};
    // The object the picker found where the finger touched down (a pinch:
    // at its centre when it began; the wheel: under the pointer). Null
    // without a picker, over nothing, or once the object is destroyed.
    Handle<SceneObject> pickedObject;
    // The finger went down on the UI (GestureRecognizer::SetOverUiTest): the
    // UI has taken it, so nothing was picked and the world should leave it
    // alone (no world taps, no camera drags).
    bool overUI = false;

    SceneObject* PickedObject() const { return pickedObject.Get(); }
};

}  // namespace engine
