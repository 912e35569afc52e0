/*
 * Measures its own and its parent's rectangles after a fresh layout and sets one uniform scale
 * from them.
 */
#include "game/ui/widgets/ScaleToFit.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace canopy {

void ScaleToFit::UpdateScale() {
    engine::SceneObject& object = GetSceneObject();
    // Sizes are taken at scale 1, and this scale also remains if a check below returns early.
    object.localScale = engine::Vector3(1.0f);
    GetRuntime().Ui().LayoutNow();
    const auto* own = GetComponent<engine::RectTransform>();
    const auto* parent = object.Parent() ? object.Parent()->GetComponent<engine::RectTransform>() : nullptr;
    if (!own || !parent) return;
    const engine::Vector2 s = own->Size(), p = parent->Size();
    if (s.x <= 0.0f || s.y <= 0.0f || p.y <= 0.0f) return;
    // The tighter axis decides: a 400 by 100 rectangle in a 200 by 100 parent compares 2 < 4 and
    // takes 200 / 400 = 0.5, giving 200 by 50.
    const float scale = p.x / p.y < s.x / s.y ? p.x / s.x : p.y / s.y;
    object.localScale = engine::Vector3(scale, scale, 1.0f);
}

}  // namespace canopy
