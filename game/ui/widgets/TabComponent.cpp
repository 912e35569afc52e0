#include "game/ui/widgets/TabComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/UiFields.h"

namespace canopy {

void TabComponent::Awake() {
    if (AnimatedButton* b = button.Get()) buttonClick = b->OnClick.Connect(this, &TabComponent::OnButtonClicked);
}

void TabComponent::OnDestroy() {
    buttonClick.Reset();
}

void TabComponent::SetActive(bool active) {
    if (engine::UiImage* image = offImage.Get()) image->GetSceneObject().SetActive(!active);
}

void TabComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ui_fields::ReadComponent(fields, "button", button, context);
    ui_fields::ReadComponent(fields, "offImage", offImage, context);
}

}  // namespace canopy
