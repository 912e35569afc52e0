#pragma once
// Moving an interface object to another one on screen: the mover's local
// position is tweened until its pivot sits on the target's centre, with one
// ease for x and another for y (the flights of collected pickups to their
// counters).

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class UiFlight {
public:
    // Starts both tweens; the x tween is returned (both end together).
    static engine::Tween Fly(engine::SceneObject& mover, const engine::SceneObject& target, float duration,
                             engine::Ease easeX, engine::Ease easeY);
    // Places the object's pivot at the screen point (pixels, bottom left).
    static void PlaceAtScreenPoint(engine::SceneObject& object, engine::Vector2 screenPoint);
};

}  // namespace canopy
