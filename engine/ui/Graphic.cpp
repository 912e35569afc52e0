#include "engine/ui/Graphic.h"

#include "engine/render/RenderFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::Rect() const { return GetComponent<RectTransform>(); }

void Graphic::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    using namespace render_fields;
    ReadColor(fields, "color", color, context);
    ReadBool(fields, "raycastTarget", raycastTarget, context);
}

}  // namespace engine
