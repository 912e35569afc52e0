#pragma once
// Placeholder of the screen kept by the interface's owner: only what the
// interaction states call.

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "game/economy/ItemReward.h"
#include "game/ui/AbstractScreen.h"

namespace canopy {

class UIEffectsScreen : public AbstractScreen<UIEffectsScreen> {
public:
    void PlayDropItemEffect(const ItemType* /*itemType*/, const engine::Vector3& /*worldPosition*/) {}
    void PlayDropItemEffect(const std::vector<ItemReward>& /*rewards*/, std::optional<engine::Vector3> /*worldPosition*/) {}
    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
