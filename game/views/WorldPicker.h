#pragma once
// What a finger touches in the world: the object of the nearest collider
// that a ray from the main camera through the screen point meets, skipping
// the layers only the camera rig uses (bounds and floor).
//
//   runtime.Gestures().SetPicker(WorldPicker::Picker(runtime));

#include "engine/core/Math.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/LayerMask.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace canopy {

class WorldPicker {
public:
    // Layers of the camera rig's bounds boxes and floor, never picked.
    static constexpr int CAMERA_BOUNDS_LAYER = 8;
    static constexpr int CAMERA_FLOOR_LAYER = 9;
    static constexpr engine::LayerMask PICKABLE =
        ~(engine::LayerBit(CAMERA_BOUNDS_LAYER) | engine::LayerBit(CAMERA_FLOOR_LAYER));

    static engine::SceneObject* Pick(engine::Runtime& runtime, engine::Vector2 screenPoint);
    static engine::GestureRecognizer::Picker Picker(engine::Runtime& runtime);
};

}  // namespace canopy
