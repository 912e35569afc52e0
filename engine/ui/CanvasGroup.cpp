/*
 * Loads the group's opacity and input switches from scene data; the values themselves are applied
 * elsewhere, by whoever reads the fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneReadContext.h"

namespace engine {

void CanvasGroup::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "alpha", alpha);
    context.Read(fields, "interactable", interactable);
    context.Read(fields, "blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
