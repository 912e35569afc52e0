/*
 * Reads a list of item pairs and removes them from the world's inventory, marked as a story
 * change.
 */
#include "game/dialogs/behaviours/DialogRemoveItemsBehaviourComponent.h"

#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/world/World.h"

namespace canopy {

void DialogRemoveItemsBehaviourComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BehaviourFields::ReadItems(fields, "itemsToRemove", context, itemsToRemove);
}

void DialogRemoveItemsBehaviourComponent::Trigger() {
    World* world = World::Instance().get();
    if (!world) return;
    // Pairs are not merged, so one item listed with 2 and again with 3 is removed in two calls.
    for (const ItemReward& pair : itemsToRemove)
        world->Inventory.Remove(pair.GetItemType(), pair.Amount(), ItemSource::Story);
}

}  // namespace canopy
