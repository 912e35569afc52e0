/*
 * Finds the graphic's rectangle on its own object at each call, and reads its colour and pointer
 * flag from scene data.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

void Graphic::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.ReadColor(fields, "color", color);
    context.Read(fields, "raycastTarget", raycastTarget);
}

}  // namespace engine
