/*
 * Moves interface objects towards points on the screen, either at once or as a tween. Both ways
 * turn the gap between the mover's screen centre and the goal into an offset in the mover's local
 * units, then add it to localPosition; z is left as it was.
 */
#include "game/ui/UiFlight.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace canopy {

namespace {

engine::Vector2 LocalOffsetTo(const engine::SceneObject& mover, engine::Vector2 screenPoint) {
    const auto* rect = mover.GetComponent<engine::RectTransform>();
    if (!rect) return engine::Vector2(0.0f);
    // The floor keeps a mover scaled to zero from causing a division by zero. At scale 2, a gap of
    // 100 on screen becomes a local offset of 50.
    const engine::Vector2 scale = glm::max(rect->ScreenScale(), engine::Vector2(1e-4f));
    return (screenPoint - rect->ScreenCenter()) / scale;
}

}  // namespace

engine::Tween UiFlight::Fly(engine::SceneObject& mover, const engine::SceneObject& target, float duration,
                            engine::Ease easeX, engine::Ease easeY) {
    const auto* goal = target.GetComponent<engine::RectTransform>();
    // A target without a RectTransform gives a zero offset: the tween still runs its duration, but
    // in place.
    const engine::Vector2 offset = goal ? LocalOffsetTo(mover, goal->ScreenCenter()) : engine::Vector2(0.0f);
    // One tween per axis (index 0 is x, 1 is y), each with its own ease.
    const auto axis = [&mover, duration](int index, float by, engine::Ease ease) {
        // The tween can outlive the mover, so each step looks the object up through a handle and
        // does nothing once it is gone.
        engine::Handle<engine::SceneObject> handle(&mover);
        const float from = mover.localPosition[index];
        return engine::Runtime::Current()
            .Tweens()
            .Value(from, from + by, duration,
                   [handle, index](float value) {
                       if (engine::SceneObject* object = handle.Get()) object->localPosition[index] = value;
                   })
            .SetEase(ease)
            .SetTarget(&mover);
    };
    // The caller gets only the x tween, so whatever it chains follows that one; y runs beside it
    // for the same duration.
    axis(1, offset.y, easeY);
    return axis(0, offset.x, easeX);
}

void UiFlight::PlaceAtScreenPoint(engine::SceneObject& object, engine::Vector2 screenPoint) {
    const engine::Vector2 offset = LocalOffsetTo(object, screenPoint);
    object.localPosition += engine::Vector3(offset, 0.0f);
}

}  // namespace canopy
