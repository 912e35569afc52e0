/*
 * Carries a panel after the pointer within its canvas and puts it back when the drag ends. Start
 * records the parent, sibling index and placement that OnEndDrag restores. OnDrag ignores movement
 * below the threshold, then lifts the panel once through StartFollowing and places it on each
 * event, using the edge flags from UpdateClamps to correct the result.
 */
#include "game/ui/widgets/DragHandler.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace canopy {

void DragHandler::Start() {
    if (const auto* canvas = GetSceneObject().GetComponentInParent<engine::Canvas>()) {
        canvasRectTransform = canvas->GetComponent<engine::RectTransform>();
        panelRectTransform = GetComponent<engine::RectTransform>();
    }
    clampedToLeft = clampedToRight = clampedToTop = clampedToBottom = false;
    parent = GetSceneObject().Parent();
    siblingIndex = GetSceneObject().SiblingIndex();
    if (const engine::RectTransform* panel = panelRectTransform.Get())
        place = {panel->anchorMin, panel->anchorMax, panel->anchoredPosition, GetSceneObject().localPosition};
}

// The floor on the scale avoids a division by zero. With the canvas centre at (540, 960) and a
// scale of 2, the screen point (740, 960) becomes (100, 0). The canvas handle must be live.
engine::Vector2 DragHandler::ToCanvas(engine::Vector2 screen) const {
    const engine::RectTransform* canvas = canvasRectTransform.Get();
    const engine::Vector2 scale = glm::max(canvas->ScreenScale(), engine::Vector2(1.0e-6f));
    return (screen - canvas->ScreenCenter()) / scale;
}

void DragHandler::OnBeginDrag(const engine::PointerEvent& event) { dragStartPosition = event.position; }

void DragHandler::StartFollowing(engine::Vector2 pointer) {
    engine::RectTransform* panel = panelRectTransform.Get();
    engine::SceneObject& object = GetSceneObject();
    // Read before the new parent and anchors are set, since those steps move the panel.
    const engine::Vector2 pivotOnScreen = panel->ScreenOrigin();
    const engine::Vector2 panelScale = glm::max(panel->ScreenScale(), engine::Vector2(1.0e-6f));
    // Last under the canvas, so it draws on top; pinned to the canvas's
    // centre and moved from there, staying where it is on screen.
    object.SetParent(&canvasRectTransform->GetSceneObject(), false);
    object.SetSiblingIndex(static_cast<int>(object.Parent()->ChildCount()));
    panel->SetAnchor(engine::Vector2(0.5f));
    panel->anchoredPosition = engine::Vector2(0.0f);
    object.localPosition = engine::Vector3(ToCanvas(pivotOnScreen), 0.0f);
    // The grab point measured from the pivot. OnDrag subtracts it, so the panel does not jump to
    // bring its pivot under the pointer.
    pointerOffset = (pointer - pivotOnScreen) / panelScale;
    hasCrossedThreshold = true;
    DragStartedSignal.Dispatch();
}

void DragHandler::OnDrag(const engine::PointerEvent& event) {
    engine::RectTransform* panel = panelRectTransform.Get();
    if (!panel || !canvasRectTransform.Get()) return;
    if (glm::distance(event.position, dragStartPosition) < threshold) return;
    if (!hasCrossedThreshold) StartFollowing(event.position);

    engine::SceneObject& object = GetSceneObject();
    const engine::Vector2 wanted = ToCanvas(event.position) - pointerOffset;
    // The panel goes to the unclamped spot first and is laid out there, because UpdateClamps
    // compares its actual screen rectangle with the canvas's. The corrected spot is written
    // afterwards.
    object.localPosition = engine::Vector3(wanted, 0.0f);
    GetRuntime().Ui().LayoutNow();
    UpdateClamps();

    const engine::Vector2 canvasSize = canvasRectTransform->Size();
    const engine::Vector2 size = panel->Size();
    const engine::Vector2 pivot = panel->pivot;
    engine::Vector2 placed = wanted;
    // Each limit lines up a panel edge with a canvas edge, measured from the centre. A canvas 1000
    // wide and a panel 200 wide with its pivot at 0.5 give 500 - 100 = 400 on the right and 100 -
    // 500 = -400 on the left.
    if (clampedToRight) placed.x = canvasSize.x / 2.0f - size.x * (1.0f - pivot.x);
    if (clampedToLeft) placed.x = size.x * pivot.x - canvasSize.x / 2.0f;
    if (clampedToTop) placed.y = canvasSize.y / 2.0f - size.y * (1.0f - pivot.y);
    if (clampedToBottom) placed.y = size.y * pivot.y - canvasSize.y / 2.0f;
    object.localPosition = engine::Vector3(placed, 0.0f);
}

// In these rectangles x and y are the low corner and z and w the size, so x + z is the right edge
// and y + w the top. Both handles must be live, which OnDrag checks.
void DragHandler::UpdateClamps() {
    const engine::Vector4 p = panelRectTransform->ScreenRect();
    const engine::Vector4 c = canvasRectTransform->ScreenRect();
    if (p.x + p.z > c.x + c.z) {
        engine::Log::Info("Panel is to the right of canvas limits");
        clampedToRight = true;
    } else if (clampedToRight) {
        clampedToRight = false;
    } else if (p.x < c.x) {
        engine::Log::Info("Panel is to the left of canvas limits");
        clampedToLeft = true;
    } else {
        clampedToLeft = false;
    }
    if (p.y + p.w > c.y + c.w) {
        engine::Log::Info("Panel is to the top of canvas limits");
        clampedToTop = true;
    } else if (clampedToTop) {
        clampedToTop = false;
    } else if (p.y < c.y) {
        engine::Log::Info("Panel is to the bottom of canvas limits");
        clampedToBottom = true;
    } else {
        clampedToBottom = false;
    }
}

void DragHandler::OnEndDrag(const engine::PointerEvent& event) {
    engine::SceneObject& object = GetSceneObject();
    // If the old parent is gone, the panel keeps its present parent but still gets its recorded
    // placement.
    if (engine::SceneObject* home = parent.Get()) {
        object.SetParent(home, false);
        object.SetSiblingIndex(siblingIndex);
    }
    if (engine::RectTransform* panel = panelRectTransform.Get()) {
        panel->anchorMin = place.anchorMin;
        panel->anchorMax = place.anchorMax;
        panel->anchoredPosition = place.anchoredPosition;
    }
    object.localPosition = place.localPosition;
    // Sent even when the threshold was not reached. The crossed flag is cleared afterwards, so a
    // listener can still ask whether the panel really moved.
    DragEndedSignal.Dispatch(event.position);
    hasCrossedThreshold = false;
}

void DragHandler::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "threshold", threshold);
}

}  // namespace canopy
