/*
 * Fills one backpack tile: each setup makes sure the child nodes are bound, then writes the icon
 * and the count, and a press on the tile's button goes out through ClickedSignal with the tile
 * itself.
 */
#include "game/ui/screens/InventoryScreenItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

void InventoryScreenItem::Bind() {
    // Setup comes through here each time, but the lookups run once; a node missing then leaves its
    // handle empty and is not searched for again.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Icon")) iconImage = node->GetComponent<engine::UiImage>();
    if (engine::SceneObject* node = root.FindByPath("Amount")) amountText = node->GetComponent<engine::Text>();
    if (auto* button = root.GetComponent<AnimatedButton>()) click = button->OnClick.Connect(this, &InventoryScreenItem::OnClicked);
}

void InventoryScreenItem::OnSetup(const InventoryScreenItemData& data) {
    Bind();
    ItemIconStyle::Apply(iconImage.Get(), data.ItemType ? data.ItemType->Sprite : std::string());
    if (engine::Text* text = amountText.Get()) text->SetText(std::to_string(data.Amount));
}

std::string InventoryScreenItem::AmountText() const {
    const engine::Text* text = amountText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
