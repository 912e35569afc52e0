/*
 * Projects a world point through the current camera, hides the element when the point lies behind
 * it, and otherwise turns the screen point into an anchored position within the element's parent.
 * Hiding goes through a CanvasGroup and not the active state, so the next call can show the
 * element again.
 */
#include "game/ui/worldicons/WorldPointPlacement.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/views/camera/CameraView.h"

namespace canopy {
namespace {

void SetVisible(engine::SceneObject& element, bool visible) {
    auto* group = element.GetComponent<engine::CanvasGroup>();
    if (!group) {
        // A group is added only when there is something to hide; until then the element needs
        // none.
        if (visible) return;
        group = element.AddComponent<engine::CanvasGroup>();
    }
    group->alpha = visible ? 1.0f : 0.0f;
    group->blocksRaycasts = visible;
}

}  // namespace

engine::Camera* WorldPointPlacement::WorldCamera() {
    if (CameraView::Exists())
        if (engine::Camera* camera = CameraView::Instance()->Camera()) return camera;
    return engine::Camera::Main();
}

bool WorldPointPlacement::Place(engine::SceneObject& element, const engine::Vector3& worldPoint) {
    engine::Camera* camera = WorldCamera();
    auto* rect = element.GetComponent<engine::RectTransform>();
    if (!camera || !rect) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    const bool inFront = screen.z > 0.0f;
    SetVisible(element, inFront);
    if (!inFront) return false;
    // Relative to the parent's bottom left, in the parent's canvas units.
    engine::Vector2 origin(0.0f);
    // Without a parent rect these defaults leave the screen point as it is.
    engine::Vector2 scale(1.0f);
    if (engine::SceneObject* parent = element.Parent())
        if (auto* parentRect = parent->GetComponent<engine::RectTransform>()) {
            const engine::Vector4 area = parentRect->ScreenRect();
            origin = engine::Vector2(area.x, area.y);
            scale = parentRect->ScreenScale();
        }
    rect->SetAnchor(engine::Vector2(0.0f));
    // A screen point of (500, 300) under a parent at (100, 100) with scale 2 gives (200, 100). The
    // 1e-6 floor keeps a parent scaled to zero from causing a division by zero.
    rect->anchoredPosition = (engine::Vector2(screen.x, screen.y) - origin) / glm::max(scale, engine::Vector2(1e-6f));
    return true;
}

void WorldPointPlacement::NameAfterTarget(engine::SceneObject& icon, const char* kind, const engine::SceneObject* target) {
    // A "JobTarget" without a parent keeps its own name, and a null target leaves the icon named
    // by its kind alone.
    const engine::SceneObject* owner = target && target->Name() == "JobTarget" && target->Parent() ? target->Parent() : target;
    icon.SetName(owner ? std::string(kind) + "_" + owner->Name() : std::string(kind));
}

}  // namespace canopy
