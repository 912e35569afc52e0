#pragma once
// What a UI element hears of a pointer, and the interface of the components
// that take pointer input. The UI system finds, for a press, the nearest
// component at or above the hit element that handles presses, and for a
// drag the nearest one that handles drags (so a button inside a scroll view
// takes the tap while the scroll view takes the drag).

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    // The finger's (or the mouse's) id, as the input events give it.
    std::int64_t pointerId = 0;
    // Screen pixels from the bottom left.
    Vector2 position{0.0f};
    Vector2 pressPosition{0.0f};
    // Movement since the last event of this pointer.
    Vector2 delta{0.0f};
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool HandlesPress() const { return false; }
    virtual bool HandlesDrag() const { return false; }

    // presses: down, the pointer left the element while down, up, and a
    // click when it went up over the element it went down on
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    // drags: after the pointer moved past the drag threshold
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

}  // namespace engine
