/*
 * Fills one tile by writing the reward's glyph and amount into the Text components of its Glyph
 * and Amount nodes; a missing node or component is skipped.
 */
#include "game/ui/ItemRewardItem.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemType.h"
#include "game/ui/IconGlyph.h"

namespace canopy {

void ItemRewardItem::OnSetup(const ItemReward& reward) {
    const ItemType* type = reward.GetItemType();
    // Without an item type the glyph is set to empty text, so one from an earlier setup does not
    // linger.
    if (engine::SceneObject* node = GetSceneObject().FindByPath("Glyph"))
        if (auto* text = node->GetComponent<engine::Text>()) text->SetText(type ? IconGlyph::Of(type->Sprite) : "");
    if (engine::SceneObject* node = GetSceneObject().FindByPath("Amount"))
        if (auto* text = node->GetComponent<engine::Text>()) text->SetText(std::to_string(reward.Amount()));
}

}  // namespace canopy
