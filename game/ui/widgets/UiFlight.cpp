/*
 * Works out where an interface object has to sit in its parent's space for its pivot to land on a
 * given screen point, then either tweens it there or moves it at once. Both public calls share the
 * same conversion, and both write only the x and y of localPosition. The destination is computed
 * once when the flight starts, so a target that moves afterwards is not followed.
 */
#include "game/ui/widgets/UiFlight.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace canopy {

namespace {

// The local position that puts the mover's pivot at the screen point, from its
// parent's layout (the mover itself may not have been laid out yet).
engine::Vector2 LocalPositionFor(const engine::SceneObject& mover, engine::Vector2 screenPoint) {
    const auto* rect = mover.GetComponent<engine::RectTransform>();
    const engine::SceneObject* parent = mover.Parent();
    const auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    // Without a rect on both the mover and its parent there is no layout to convert through, so
    // the mover stays where it is.
    if (!rect || !parentRect) return engine::Vector2(mover.localPosition);
    // The floor keeps the division below finite when the parent is scaled to zero.
    const engine::Vector2 parentScale = glm::max(glm::abs(parentRect->ScreenScale()), engine::Vector2(1e-4f));
    const engine::Vector4 local = parentRect->LocalRect();
    const engine::Vector2 parentMin(local.x, local.y), parentSize(local.z, local.w);
    const engine::Vector2 anchorLow = parentMin + parentSize * rect->anchorMin;
    const engine::Vector2 anchorHigh = parentMin + parentSize * rect->anchorMax;
    const engine::Vector2 pivotBase = glm::mix(anchorLow, anchorHigh, rect->pivot) + rect->anchoredPosition;
    // With an origin at x 100, a scale of 2 and a pivot base of 30, screen x 300 gives (300 - 100)
    // / 2 - 30 = 70.
    return (screenPoint - parentRect->ScreenOrigin()) / parentScale - pivotBase;
}

}  // namespace

engine::Tween UiFlight::Fly(engine::SceneObject& mover, const engine::SceneObject& target, float duration,
                            engine::Ease easeX, engine::Ease easeY) {
    const auto* goal = target.GetComponent<engine::RectTransform>();
    const engine::Vector2 end = goal ? LocalPositionFor(mover, goal->ScreenCenter()) : engine::Vector2(mover.localPosition);
    // One tween per axis (index 0 is x, 1 is y), each with its own ease.
    const auto axis = [&mover, duration](int index, float to, engine::Ease ease) {
        engine::Handle<engine::SceneObject> handle(&mover);
        const float from = mover.localPosition[index];
        return engine::Runtime::Current()
            .Tweens()
            .Value(from, to, duration,
                   [handle, index](float value) {
                       // The handle is looked up at each step because the mover may be destroyed
                       // in mid-flight.
                       if (engine::SceneObject* object = handle.Get()) object->localPosition[index] = value;
                   })
            .SetEase(ease)
            .SetTarget(&mover);
    };
    axis(1, end.y, easeY);
    return axis(0, end.x, easeX);
}

void UiFlight::PlaceAtScreenPoint(engine::SceneObject& object, engine::Vector2 screenPoint) {
    const engine::Vector2 position = LocalPositionFor(object, screenPoint);
    object.localPosition.x = position.x;
    object.localPosition.y = position.y;
}

}  // namespace canopy
