#pragma once
// A character's picture the player can pick up and carry to a job: a press
// pops it, a drag carries it under the finger, a release drops it. Reset
// puts it back where it sits in its parent.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Signal.h"

namespace engine {
class RectTransform;
}

namespace canopy {

class CharacterAssignWidgetDraggable : public engine::Component, public engine::PointerHandler {
public:
    Signal<> DroppedSignal;
    Signal<> DragStartSignal;
    Signal<> DragStopSignal;

    void Reset();

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

protected:
    void Start() override;

private:
    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::SceneObject> cachedParent;
};

}  // namespace canopy
