/*
 * Shows a reward's amount and icon, and on request colours the amount by whether the inventory
 * covers it. OnSetup binds the nodes, remembers the Text's colour and writes the contents.
 * CheckResourcesInInventory does nothing before that, as it has no Text to colour; it is not
 * called from here, so the owner decides when to compare.
 */
#include "game/ui/widgets/RewardWidget.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemReward.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/World.h"

namespace canopy {

void RewardWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "includePlusSign", includePlusSign);
    context.ReadColor(fields, "notEnoughResourceColor", notEnoughResourceColor);
}

void RewardWidget::Bind() {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Amount")) amountText = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Icon")) iconImage = node->GetComponent<engine::UiImage>();
}

void RewardWidget::OnSetup(const std::shared_ptr<IReward>& reward) {
    Bind();
    engine::Text* text = amountText.Get();
    if (text) normalColor = text->color;
    if (!reward) return;
    const std::string amount = std::to_string(reward->Amount());
    if (text) text->SetText(includePlusSign ? "+" + amount : amount);
    ItemIconStyle::Apply(iconImage.Get(), reward->Sprite());
}

void RewardWidget::CheckResourcesInInventory() {
    // The cast yields null for an empty Data and for rewards that are not items, and their colour
    // is then left alone.
    const auto* item = dynamic_cast<const ItemReward*>(Data.get());
    engine::Text* text = amountText.Get();
    if (!item || !text) return;
    const auto& world = World::Instance();
    // Without a world nothing counts as held, so the amount takes the short colour.
    const bool held = world && world->Inventory.Contains(item->GetItemType(), item->Amount());
    text->color = held ? normalColor : notEnoughResourceColor;
}

std::string RewardWidget::AmountText() const {
    const engine::Text* text = amountText.Get();
    return text ? text->GetText() : std::string();
}

engine::Vector4 RewardWidget::AmountColor() const {
    const engine::Text* text = amountText.Get();
    // All zeros, a fully transparent colour, stands for a missing Text.
    return text ? text->color : engine::Vector4(0.0f);
}

}  // namespace canopy
