/*
 * Counts a tapped tree's water as achievement progress. The handler only reads the tree and the
 * inventory, and takes no water itself.
 */
#include "game/goals/HarvestWaterFromTreeAchievementType.h"

#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/world/IEntityLocator.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

void HarvestWaterFromTreeAchievementType::StartListening() const {
    listening = EventBus::TreeClickedSignal.Connect(this, &HarvestWaterFromTreeAchievementType::OnTreeClicked);
}

void HarvestWaterFromTreeAchievementType::OnTreeClicked(TreeEntityView* view) const {
    const TreeEntity* tree = IEntityLocator::Current().TreeOf(view);
    const auto& world = World::Instance();
    const AssetReferences* references = AssetReferences::Instance();
    // Water is read while the signal is handled, so a tree that is already empty by then adds
    // nothing.
    if (!tree || tree->Water <= 0 || !world || !references) return;
    // All or nothing: a tree holding 3 water adds 3, or 0 when the inventory cannot take all 3.
    if (world->Inventory.CanAdd(references->WaterItemType, tree->Water)) AddProgression(tree->Water);
}

}  // namespace canopy
