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
    const engine::Vector2 scale = glm::max(rect->ScreenScale(), engine::Vector2(1e-4f));
    return (screenPoint - rect->ScreenCenter()) / scale;
}

}  // namespace

engine::Tween UiFlight::Fly(engine::SceneObject& mover, const engine::SceneObject& target, float duration,
                            engine::Ease easeX, engine::Ease easeY) {
    const auto* goal = target.GetComponent<engine::RectTransform>();
    const engine::Vector2 offset = goal ? LocalOffsetTo(mover, goal->ScreenCenter()) : engine::Vector2(0.0f);
    const engine::Vector3 start = mover.localPosition;
    engine::TweenManager& tweens = engine::Runtime::Current().Tweens();
    engine::Handle<engine::SceneObject> handle(&mover);
    tweens
        .Value(start.y, start.y + offset.y, duration,
               [handle](float y) {
                   if (engine::SceneObject* object = handle.Get()) {
                       object->localPosition.y = y;
                   }
               })
        .SetEase(easeY)
        .SetTarget(&mover);
    return tweens
        .Value(start.x, start.x + offset.x, duration,
               [handle](float x) {
                   if (engine::SceneObject* object = handle.Get()) {
                       object->localPosition.x = x;
                   }
               })
        .SetEase(easeX)
        .SetTarget(&mover);
}

void UiFlight::PlaceAtScreenPoint(engine::SceneObject& object, engine::Vector2 screenPoint) {
    const engine::Vector2 offset = LocalOffsetTo(object, screenPoint);
    object.localPosition += engine::Vector3(offset, 0.0f);
}

}  // namespace canopy
