/*
 * Shows one of two sprites for a boolean list entry, restarting the object on each setup.
 */
#include "game/ui/widgets/ToggleImageItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

void ToggleImageItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "image", image);
    context.Read(fields, "toggleOffSprite", toggleOffSprite);
    context.Read(fields, "toggleOnSprite", toggleOnSprite);
}

void ToggleImageItem::OnSetup(const bool& on) {
    engine::SceneObject& object = GetSceneObject();
    // Off and then on, so the object ends active whatever it was before, and one already active
    // goes through activation again.
    object.SetActive(false);
    object.SetActive(true);
    // The fallback is kept in the handle, so later setups reuse it.
    if (!image.Get()) image = object.GetComponent<engine::UiImage>();
    ItemIconStyle::Apply(image.Get(), on ? toggleOnSprite : toggleOffSprite);
}

}  // namespace canopy
