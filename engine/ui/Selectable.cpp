/*
 * Decides whether a widget reacts, from its own flag and the CanvasGroups around it, and reads
 * that flag from the scene fields.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // The widget's own object counts too, and one disabled group at any height is enough.
    for (const SceneObject* node = &GetSceneObject(); node; node = node->Parent())
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && !group->interactable) return false;
    return true;
}

void Selectable::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "interactable", interactable);
}

}  // namespace engine
