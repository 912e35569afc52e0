#pragma once
// Items being spent, shown over the world: one icon per unit drops from the
// entity that took them, staggered by a short interval.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/economy/ItemReward.h"
#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class ItemType;
class UIEffectsScreenItem;

class UIEffectsScreen : public AbstractScreen<UIEffectsScreen> {
public:
    // authored
    float itemDropInterval = 0.1f;

    std::string GetScreenName() const override { return "NONE"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    // One icon, with the place-resource sound.
    void PlayDropItemEffect(const ItemType* itemType, engine::Vector3 worldPosition);
    // amount icons of one type, one every interval (the first at once).
    void PlayDropItemEffect(const ItemType* itemType, int amount, engine::Vector3 worldPosition);
    // One icon per unit of every reward, in order; without a position, from
    // the ground point at the screen centre.
    void PlayDropItemEffect(const std::vector<ItemReward>& rewards,
                            std::optional<engine::Vector3> worldPosition = std::nullopt);

    UIEffectsScreenItem* Template() const { return itemTemplate.Get(); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override {}
    void OnHide() override {}

private:
    void PlayDelayed(const ItemType* itemType, engine::Vector3 worldPosition, int index);

    engine::Handle<UIEffectsScreenItem> itemTemplate;
};

}  // namespace canopy
