#pragma once
// One raw pointer event, as the window code translates them from SDL (or
// the scripted input makes them). The input module needs no SDL header.
//
// Positions are screen pixels from the bottom-left corner (SDL counts from
// the top: the window flips y, and scales touch coordinates, which SDL
// gives from 0 to 1). Touch events that SDL synthesises as mouse events
// should be dropped by the window, or each touch counts twice.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

enum class InputEventType {
    MouseDown,
    MouseUp,
    MouseMove,
    FingerDown,
    FingerUp,
    FingerMotion,
    Wheel,
};

struct InputEvent {
    // The mouse button that counts as a touch.
    static constexpr int LEFT_BUTTON = 1;

    InputEventType type = InputEventType::MouseMove;
    Vector2 position{0.0f};
    // Mouse events: the button (1 left, 2 middle, 3 right).
    int button = LEFT_BUTTON;
    // Finger events: the device's id of the finger, stable while it touches.
    std::int64_t finger = 0;
    // Wheel events: steps, x to the right and y away from the user.
    Vector2 wheel{0.0f};
    // Scripted input only: the object under the finger, used instead of
    // asking the picker. Read while the event is fed, never kept.
    SceneObject* scriptedTarget = nullptr;
};

}  // namespace engine
