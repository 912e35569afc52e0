#pragma once
// Lets the player drag a UI panel about, kept inside its canvas. Past
// threshold pixels from where the drag began, the panel moves to the top of
// its canvas (drawn over everything) and follows the pointer from where it
// was grabbed; an edge of the canvas holds it. When the drag ends it goes
// back under its parent, where it was, and DragEndedSignal tells where the
// pointer was let go.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvent.h"
#include "game/core/Signal.h"

namespace engine {
class RectTransform;
}

namespace canopy {

class DragHandler : public engine::Component, public engine::PointerHandler {
public:
    Signal<> DragStartedSignal;
    Signal<engine::Vector2> DragEndedSignal;
    float threshold = 0.0f;

    bool HasCrossedThreshold() const { return hasCrossedThreshold; }

    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Start() override;

private:
    // Where the panel sat under its parent.
    struct Place {
        engine::Vector2 anchorMin{0.5f};
        engine::Vector2 anchorMax{0.5f};
        engine::Vector2 anchoredPosition{0.0f};
        engine::Vector3 localPosition{0.0f};
    };

    // A screen point in the canvas's units, from its centre.
    engine::Vector2 ToCanvas(engine::Vector2 screen) const;
    void StartFollowing(engine::Vector2 pointer);
    void UpdateClamps();

    engine::Handle<engine::RectTransform> canvasRectTransform;
    engine::Handle<engine::RectTransform> panelRectTransform;
    engine::Handle<engine::SceneObject> parent;
    Place place;
    int siblingIndex = 0;
    engine::Vector2 pointerOffset{0.0f};
    engine::Vector2 dragStartPosition{0.0f};
    bool hasCrossedThreshold = false;
    bool clampedToLeft = false;
    bool clampedToRight = false;
    bool clampedToTop = false;
    bool clampedToBottom = false;
};

}  // namespace canopy
