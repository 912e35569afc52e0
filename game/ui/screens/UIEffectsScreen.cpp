/*
 * Shows spent items as dropping icons, one per unit. The overloads for an amount and for a reward
 * list only schedule: each unit goes through PlayDelayed, which later calls the single-icon
 * overload, and that one plays the sound and starts a pooled copy of the template.
 */
#include "game/ui/screens/UIEffectsScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/core/RoutineHost.h"
#include "game/core/ScreenHelper.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/screens/UIEffectsScreenItem.h"

namespace canopy {

void UIEffectsScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "itemDropInterval", itemDropInterval);
}

void UIEffectsScreen::BindNodes(engine::UiBinder& bind) {
    itemTemplate = bind.Get<UIEffectsScreenItem>("Template");
    // The template serves only as the source of the copies and must not be seen itself.
    if (UIEffectsScreenItem* original = itemTemplate.Get()) original->GetSceneObject().SetActive(false);
}

void UIEffectsScreen::PlayDropItemEffect(const ItemType* itemType, engine::Vector3 worldPosition) {
    const AssetReferences* references = AssetReferences::Instance();
    AudioMiddleware::PlayOneShot(references ? references->SoundpathPlaceResource : std::string(), worldPosition);
    UIEffectsScreenItem* item = UIEffectsScreenItem::InstantiatePooled(itemTemplate.Get(), &GetSceneObject());
    if (!item) return;
    // A pooled icon may sit anywhere among its siblings, so it is moved to the end as the newest.
    item->GetSceneObject().SetSiblingIndex(static_cast<int>(GetSceneObject().ChildCount()));
    item->Play(itemType, worldPosition);
}

// With an interval of 0.1, indexes 0, 1 and 2 play after 0, 0.1 and 0.2 seconds.
void UIEffectsScreen::PlayDelayed(const ItemType* itemType, engine::Vector3 worldPosition, int index) {
    // The screen may be destroyed before the delay ends; the handle then gives null and the icon
    // is dropped, where a captured this would dangle.
    engine::Handle<UIEffectsScreen> self(this);
    RoutineHost::Delay(
        static_cast<float>(index) * itemDropInterval,
        [self, itemType, worldPosition] {
            if (UIEffectsScreen* screen = self.Get()) screen->PlayDropItemEffect(itemType, worldPosition);
        },
        true, false);
}

void UIEffectsScreen::PlayDropItemEffect(const ItemType* itemType, int amount, engine::Vector3 worldPosition) {
    for (int i = 0; i < amount; ++i) PlayDelayed(itemType, worldPosition, i);
}

void UIEffectsScreen::PlayDropItemEffect(const std::vector<ItemReward>& rewards,
                                         std::optional<engine::Vector3> worldPosition) {
    const engine::Vector3 point =
        worldPosition ? *worldPosition : ScreenHelper::ViewportToWorldPosition(engine::Vector2(0.5f, 0.5f));
    // The index runs on across rewards: 2 units of one and 3 of the next get indexes 0 to 4, so
    // the second reward follows the first instead of overlapping it.
    int index = 0;
    for (const ItemReward& reward : rewards)
        for (int unit = 0; unit < reward.Amount(); ++unit) PlayDelayed(reward.GetItemType(), point, index++);
}

}  // namespace canopy
