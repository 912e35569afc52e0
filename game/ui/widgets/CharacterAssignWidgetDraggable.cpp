/*
 * Turns pointer events on a picture into movement and signals. A press pops it and a drag places
 * it at the pointer, but a release only dispatches; the picture stays where it was let go until
 * Reset is called.
 */
#include "game/ui/widgets/CharacterAssignWidgetDraggable.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/UiFlight.h"

namespace canopy {

void CharacterAssignWidgetDraggable::Start() {
    engine::SceneObject& object = GetSceneObject();
    cachedParent = object.Parent();
    if (const auto* canvas = object.GetComponentInParent<engine::Canvas>(true))
        canvasRectTransform = canvas->GetComponent<engine::RectTransform>();
}

void CharacterAssignWidgetDraggable::OnPointerDown(const engine::PointerEvent& /*event*/) {
    engine::SceneObject& object = GetSceneObject();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    // Earlier tweens go first so that quick presses do not stack punches. The scale is assigned,
    // not multiplied, so it starts from 1.25 on every press.
    tweens.KillTweensOf(object, true);
    object.localScale = engine::Vector3(1.25f);
    tweens.PunchScale(&object, engine::Vector3(0.2f), 0.2f, 10, 1.0f);
    DragStartSignal.Dispatch();
}

void CharacterAssignWidgetDraggable::OnDrag(const engine::PointerEvent& event) {
    UiFlight::PlaceAtScreenPoint(GetSceneObject(), event.position);
}

void CharacterAssignWidgetDraggable::OnPointerUp(const engine::PointerEvent& /*event*/) { DroppedSignal.Dispatch(); }

void CharacterAssignWidgetDraggable::OnEndDrag(const engine::PointerEvent& /*event*/) { DragStopSignal.Dispatch(); }

void CharacterAssignWidgetDraggable::Reset() {
    engine::SceneObject& object = GetSceneObject();
    // Killed before the writes below, or a running punch would go on changing the scale.
    GetRuntime().Tweens().KillTweensOf(object, true);
    object.localPosition = engine::Vector3(0.0f);
    object.localScale = engine::Vector3(1.0f);
}

}  // namespace canopy
