/*
 * Fills a list tile from a reward, writing its amount to the "Amount" node and its sprite to the
 * "Icon" node, each skipped or passed as null when the node lacks the component.
 */
#include "game/ui/widgets/RewardItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"

namespace canopy {

void RewardItem::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "addXToAmount", addXToAmount);
}

void RewardItem::OnSetup(const std::shared_ptr<IReward>& reward) {
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Amount")) amountTextField = node->GetComponent<engine::Text>();
    if (engine::SceneObject* node = root.FindByPath("Icon")) resourceImage = node->GetComponent<engine::UiImage>();
    // A null reward leaves the tile's present text and icon untouched, though the nodes are
    // already bound, so AmountText still works.
    if (!reward) return;
    if (engine::Text* text = amountTextField.Get())
        text->SetText(std::to_string(reward->Amount()) + (addXToAmount ? "x" : ""));
    ItemIconStyle::Apply(resourceImage.Get(), reward->Sprite());
}

std::string RewardItem::AmountText() const {
    const engine::Text* text = amountTextField.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
