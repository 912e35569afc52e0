#pragma once
// Keeps a panel beside the world object it describes: below the object's
// screen point when there is room, else above it, always inside the canvas.

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class PanelPlacement {
public:
    static constexpr float MARGIN = 24.0f;  // canvas units to the canvas edge
    static constexpr float GAP = 48.0f;     // canvas units between object and panel

    // The panel's bottom, in canvas units from the canvas bottom.
    static float BottomFor(float pointY, float panelHeight, float canvasHeight);
    // Moves the panel (anchored to the bottom of the screen's full-canvas
    // root) beside the world point as the main camera sees it; leaves it
    // when the point is behind the camera or nothing is laid out yet.
    static void Follow(engine::SceneObject& screenRoot, engine::SceneObject& panel, const engine::Vector3& worldPoint);
};

}  // namespace canopy
