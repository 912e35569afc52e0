#include "engine/ui/CanvasGroup.h"

#include "engine/render/RenderFields.h"

namespace engine {

void CanvasGroup::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    using namespace render_fields;
    ReadFloat(fields, "alpha", alpha, context);
    ReadBool(fields, "interactable", interactable, context);
    ReadBool(fields, "blocksRaycasts", blocksRaycasts, context);
}

}  // namespace engine
