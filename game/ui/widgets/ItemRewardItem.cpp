/*
 * Shows one reward with its amount, or the owned count against the needed one with a button for
 * finding what is short. OnSetup binds the child nodes, styles the icon and has UpdateValues write
 * the label; UpdateValues can also be called alone to refresh the counts. A click on the button
 * goes out through FindResourceClickedSignal.
 */
#include "game/ui/widgets/ItemRewardItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

void ItemRewardItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "beforeChar", beforeChar);
    context.Read(fields, "afterChar", afterChar);
    context.Read(fields, "showCurrentInventoryCount", showCurrentInventoryCount);
    context.Read(fields, "colorMissingItemTypes", colorMissingItemTypes);
}

void ItemRewardItem::Bind() {
    if (bound) return;
    // Set before the lookups, so a node absent at the first call is not searched for again.
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Amount")) amountTextfield = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Icon")) resourceImage = node->GetComponent<engine::UiImage>();
    // The find button is optional.
    if (engine::SceneObject* node = root.FindByPath("FindButton")) findResourceButton = node->GetComponent<AnimatedButton>();
}

void ItemRewardItem::OnSetup(const ItemReward& reward) {
    Bind();
    ItemIconStyle::Apply(resourceImage.Get(), reward.Sprite());
    // UpdateValues reads the stored Data, not the argument, so Data must already hold this reward.
    UpdateValues();
    findResourceClick.Reset();
    if (AnimatedButton* button = findResourceButton.Get())
        findResourceClick = button->OnClick.Connect(this, &ItemRewardItem::OnFindResourceButtonClicked);
}

// The connection calls a method on this object, so it must not outlive it.
void ItemRewardItem::OnDestroy() { findResourceClick.Reset(); }

void ItemRewardItem::UpdateValues() {
    Bind();
    engine::Text* text = amountTextfield.Get();
    // In this mode beforeChar and afterChar wrap the amount, and the find button's active state is
    // left alone.
    if (!showCurrentInventoryCount) {
        if (text) text->SetText(beforeChar + std::to_string(Data.Amount()) + afterChar);
        return;
    }
    const auto& world = World::Instance();
    const int owned = world && Data.GetItemType() ? world->Inventory.GetAmount(Data.GetItemType()) : 0;
    // Needing 5 and owning 3 gives a red 3 before "/5" and shows the button; owning 5 gives a
    // plain "5/5" and hides it. With colorMissingItemTypes off the button is hidden however little
    // is owned.
    const bool shortOf = colorMissingItemTypes && owned < Data.Amount();
    const std::string need = "/" + std::to_string(Data.Amount());
    if (text) {
        text->rich = true;
        text->SetText(shortOf ? "<color=#FF0000>" + std::to_string(owned) + "</color>" + need
                              : std::to_string(owned) + need);
    }
    if (AnimatedButton* button = findResourceButton.Get()) button->GetSceneObject().SetActive(shortOf);
}

std::string ItemRewardItem::AmountText() const {
    const engine::Text* text = amountTextfield.Get();
    return text ? text->GetText() : std::string();
}

bool ItemRewardItem::IsFindButtonShown() const {
    const AnimatedButton* button = findResourceButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

// The item type is read at the click, so listeners get that of the reward held then.
void ItemRewardItem::OnFindResourceButtonClicked() { FindResourceClickedSignal.Dispatch(Data.GetItemType()); }

}  // namespace canopy
