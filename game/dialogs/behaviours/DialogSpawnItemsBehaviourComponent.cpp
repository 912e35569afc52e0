/*
 * Gives the authored items to the player by one of two routes, straight into the inventory or as
 * collectables that share a group.
 */
#include "game/dialogs/behaviours/DialogSpawnItemsBehaviourComponent.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/world/World.h"

namespace canopy {

void DialogSpawnItemsBehaviourComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    BehaviourFields::ReadItems(fields, "items", context, items);
    context.ReferenceObject(fields, "spawnPosition", spawnPosition);
    context.Read(fields, "animateItems", animateItems);
}

engine::Vector3 DialogSpawnItemsBehaviourComponent::SpawnPoint() const {
    const engine::SceneObject* point = spawnPosition.Get();
    // An unset or vanished spawn object falls back to the origin, so the items are still handed
    // out.
    return point ? point->WorldPosition() : engine::Vector3(0.0f);
}

void DialogSpawnItemsBehaviourComponent::Trigger() {
    World* world = World::Instance().get();
    if (!world) return;
    if (!animateItems) {
        for (const ItemReward& pair : items) world->Inventory.Add(pair.GetItemType(), pair.Amount(), ItemSource::Tutorial);
        return;
    }
    auto group = std::make_shared<CollectableGroup>();
    const engine::Vector3 point = SpawnPoint();
    // Each pair is cloned, so the collectables work on their own copy and the authored list is
    // still whole if the behaviour triggers again.
    for (const ItemReward& pair : items) Collectable::CreateCollectables(pair.Clone(), point, group);
    // Collecting comes last, once the collectables of every pair have been created with this
    // group.
    group->Collect();
}

}  // namespace canopy
