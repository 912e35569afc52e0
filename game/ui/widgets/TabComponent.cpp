/*
 * Forwards clicks of the referenced button as the tab's own signal and toggles the off picture;
 * without a button the tab raises nothing.
 */
#include "game/ui/widgets/TabComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

void TabComponent::Awake() {
    if (AnimatedButton* b = button.Get()) buttonClick = b->OnClick.Connect(this, &TabComponent::OnButtonClicked);
}

void TabComponent::OnDestroy() {
    buttonClick.Reset();
}

// Switches only the off picture's object, never the tab's own, so an inactive tab can still be
// clicked.
void TabComponent::SetActive(bool active) {
    if (engine::UiImage* image = offImage.Get()) image->GetSceneObject().SetActive(!active);
}

void TabComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "button", button);
    context.ReferenceComponent(fields, "offImage", offImage);
}

}  // namespace canopy
