#pragma once
// Puts an interface element over a point of the world: at the screen point
// of the world point as the camera rig's camera sees it (the main camera
// when there is no rig). A point behind the camera has no sensible screen
// point (its projection is mirrored), so the element is hidden instead
// (its CanvasGroup's alpha 0, not hit), and shown again once it is in
// front. Points off screen are placed off screen.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace canopy {

class WorldPointPlacement {
public:
    WorldPointPlacement() = delete;

    static engine::Camera* WorldCamera();
    // Places the element; false when there is no camera or the point is
    // behind it.
    static bool Place(engine::SceneObject& element, const engine::Vector3& worldPoint);
    // Names an icon after what it stands over ("GenericIcon_PlantingHole_0_6"):
    // the target's own name, or its parent's for a view's "JobTarget", so a
    // script can press the icon a player would tap.
    static void NameAfterTarget(engine::SceneObject& icon, const char* kind, const engine::SceneObject* target);
};

}  // namespace canopy
