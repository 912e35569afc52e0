/*
 * Binds and labels the inventory button and forwards its clicks to the screen's own signal for as
 * long as the screen lives.
 */
#include "game/ui/hud/InventoryButtonScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

void InventoryButtonScreen::BindNodes(engine::UiBinder& bind) {
    inventoryButton = bind.Get<AnimatedButton>("InventoryButton");
    // The label is optional; without it the button still works, just untranslated.
    if (engine::SceneObject* label = GetSceneObject().FindByPath("InventoryButton/Label"))
        if (auto* text = label->GetComponent<engine::Text>()) text->SetText(Localization::GetTranslation("UI/Screen/HUD/Inventory"));
}

void InventoryButtonScreen::Awake() {
    AbstractScreen<InventoryButtonScreen>::Awake();
    if (AnimatedButton* button = inventoryButton.Get())
        inventoryClick = button->OnClick.Connect(this, &InventoryButtonScreen::OnInventoryClicked);
}

void InventoryButtonScreen::OnDestroy() {
    AbstractScreen<InventoryButtonScreen>::OnDestroy();
    // The click handler is bound to this screen, so the link must end with it.
    inventoryClick.Reset();
}

}  // namespace canopy
