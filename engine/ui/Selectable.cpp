#include "engine/ui/Selectable.h"

#include "engine/render/RenderFields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* node = &GetSceneObject(); node; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Selectable::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    render_fields::ReadBool(fields, "interactable", interactable, context);
}

}  // namespace engine
