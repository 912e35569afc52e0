/*
 * Turns a world point into a panel position: Follow projects the point and converts it to canvas
 * units, and BottomFor picks the side and keeps the margins. Only the panel's vertical position
 * changes.
 */
#include "game/ui/panels/PanelPlacement.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace canopy {

// With a panel 300 high on a canvas of 1080, a point at 500 gives 152, below it; a point at 200
// would give -148, so the panel goes above, at 248.
float PanelPlacement::BottomFor(float pointY, float panelHeight, float canvasHeight) {
    const float below = pointY - GAP - panelHeight;
    const float bottom = below >= MARGIN ? below : pointY + GAP;
    // The inner max keeps the upper bound from falling under MARGIN for a panel too tall for the
    // canvas; std::clamp needs ordered bounds.
    return std::clamp(bottom, MARGIN, std::max(MARGIN, canvasHeight - MARGIN - panelHeight));
}

void PanelPlacement::Follow(engine::SceneObject& screenRoot, engine::SceneObject& panel, const engine::Vector3& worldPoint) {
    const auto* root = screenRoot.GetComponent<engine::RectTransform>();
    auto* rect = panel.GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!root || !rect || !camera) return;
    const engine::Vector4 screen = root->ScreenRect();
    const engine::Vector2 scale = root->ScreenScale();
    if (screen.w <= 0.0f || scale.y <= 0.0f) return;
    const engine::Vector3 point = camera->WorldToScreenPoint(worldPoint);
    if (point.z <= 0.0f) return;
    const float pointY = (point.y - screen.y) / scale.y;
    rect->anchoredPosition.y = BottomFor(pointY, rect->sizeDelta.y, screen.w / scale.y);
}

}  // namespace canopy
