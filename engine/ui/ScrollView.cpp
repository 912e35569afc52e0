#include "engine/ui/ScrollView.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The allowed move of an edge: content larger than the view may travel its
// excess; smaller content stays at the start edge.
float Clamp(float move, float contentStart, float viewStart, float excess, bool towardsPositive) {
    const float start = contentStart + move;
    const float low = towardsPositive ? viewStart : viewStart - excess;
    const float high = towardsPositive ? viewStart + excess : viewStart;
    return glm::clamp(start, low, high) - contentStart;
}

}  // namespace

RectTransform* ScrollView::Viewport() const {
    if (RectTransform* set = viewport.Get()) return set;
    return GetComponent<RectTransform>();
}

void ScrollView::Awake() {
    if (RectTransform* view = Viewport())
        if (!view->GetComponent<RectMask>()) view->GetSceneObject().AddComponent<RectMask>();
}

void ScrollView::ScrollBy(Vector2 pixels) {
    RectTransform* moved = content.Get();
    RectTransform* view = Viewport();
    if (!moved || !view) return;
    // Edges as they are now, after any earlier move of this event run.
    GetRuntime().Ui().LayoutNow();
    const Vector4 c = moved->ScreenRect(), v = view->ScreenRect();
    const Vector2 scale = moved->ScreenScale();
    Vector2 step(0.0f);
    // Vertical lists start at the top: the content's top edge travels up.
    if (vertical) step.y = Clamp(pixels.y, c.y + c.w, v.y + v.w, std::max(0.0f, c.w - v.w), true);
    // Horizontal ones start at the left: its left edge travels left.
    if (horizontal) step.x = Clamp(pixels.x, c.x, v.x, std::max(0.0f, c.z - v.z), false);
    if (scale.x != 0.0f) moved->anchoredPosition.x += step.x / scale.x;
    if (scale.y != 0.0f) moved->anchoredPosition.y += step.y / scale.y;
}

void ScrollView::OnDrag(const PointerEvent& event) { ScrollBy(event.delta); }

void ScrollView::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "horizontal", horizontal);
    context.Read(fields, "vertical", vertical);
    if (fields.contains("content")) context.ReferenceComponent(fields, "content", content);
    if (fields.contains("viewport")) context.ReferenceComponent(fields, "viewport", viewport);
}

}  // namespace engine
