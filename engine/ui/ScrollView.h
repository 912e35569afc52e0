#pragma once
// A scroll view: dragging moves its content rectangle inside the viewport
// (its own rectangle unless one is set), on the allowed axes, never past
// the content's edges; what lies outside the viewport is clipped. The
// content is usually sized by a layout group that fits its children.

#include "engine/scene/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;

    // The viewport's rectangle (or the scroll view's own).
    RectTransform* Viewport() const;
    // Moves the content by screen pixels, kept inside the edges.
    void ScrollBy(Vector2 pixels);

    bool HandlesDrag() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;
};

}  // namespace engine
