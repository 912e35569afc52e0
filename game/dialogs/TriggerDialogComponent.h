/*
 * Describes one self-starting dialog through its authored fields: some name the events that may
 * start it, others the conditions that have to hold at that moment. The private handlers each take
 * the details of one kind of event, and those details can be compared with the matching trigger
 * field. Left at their defaults, the trigger fields name no asset and raise no flag. Completion is
 * not stored on the component but in the world, under a key made from the guid.
 */
#pragma once
// A dialog that starts itself when a game event it watches happens and its
// requirements hold. Its guid names it in the saved dialog queue and is the
// progression key that records it as completed, so a completed dialog stays
// quiet after a restart unless it always triggers.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"
#include "game/dialogs/DialogComponent.h"
#include "game/economy/Inventory.h"

namespace canopy {

// Forward declarations are enough here because the class holds and passes these types only through
// pointers and handles. A source file that looks inside one has to include its header itself.
class AnimalType;
class Decoration;
class DestructableEntity;
class DestructableView;
class EcoPointView;
class ItemType;
class Job;
class JobType;
class Order;
class ResourceConverterEntity;
class ResourceConverterEntityType;
class StaticEntityView;
class TreeEntity;
class TreeType;

class TriggerDialogComponent : public DialogComponent {
public:
    // Every trigger dialog alive, in order of creation.
    static inline std::vector<TriggerDialogComponent*> Instances;

    TriggerDialogComponent();
    ~TriggerDialogComponent() override;
    // The static list holds plain addresses, and a copy would share its source's guid and so its
    // completion key. Deleting the copy operations also keeps the compiler from generating moves,
    // so a component stays at one address for life.
    TriggerDialogComponent(const TriggerDialogComponent&) = delete;
    TriggerDialogComponent& operator=(const TriggerDialogComponent&) = delete;

    // Run-time state of this one component, separate from completion, which is recorded in the
    // world under CompletionKey().
    bool IsTriggered = false;
    std::string guid;
    bool alwaysTrigger = false;
    int experienceLevelTrigger = -1;
    // Scene objects are held by handle, while the asset types below are plain pointers to const,
    // null when none is chosen.
    engine::Handle<DestructableView> destructableViewTrigger;
    engine::Handle<StaticEntityView> staticEntityUsedTrigger;
    const ResourceConverterEntityType* resourceConverterSlotUpgradedTrigger = nullptr;
    // The upgrade handler receives both a converter and an item, so this trigger has two halves:
    // the converter type here and the item type in the next field.
    const ResourceConverterEntityType* resourceConverterResourceUpgradedTrigger = nullptr;
    const ItemType* resourceConverterResourceUpgradedItemTypeTrigger = nullptr;
    const TreeType* treeTypePlantedTrigger = nullptr;
    const TreeType* treeGrownTrigger = nullptr;
    const ItemType* itemTypeGrownTrigger = nullptr;
    const ItemType* itemTypeObtainedTrigger = nullptr;
    const ItemType* itemQueuedAtResourceConverterTrigger = nullptr;
    const ItemType* itemCollectedFromResourceConverterTrigger = nullptr;
    const ItemType* orderCompletedWithItemTrigger = nullptr;
    bool gameInitializedTrigger = false;
    bool animalOrderSpawnedTrigger = false;
    bool animalCollectedTrigger = false;
    bool ecopointDoneTrigger = false;
    bool decorationPlacedTrigger = false;
    bool inventoryFullTrigger = false;
    // This field holds a real inventory type even when unused, so it cannot show whether the
    // trigger is on; the flag above does that.
    Inventory::InventoryType inventoryFullTypeTrigger = Inventory::InventoryType::Backpack;
    ProgressionKey progressionKeyTrigger;
    std::vector<ProgressionKey> additionalProgressionKeysTrigger;
    // Belongs to the list that follows. At 0, a test for at least this many keys passes with none
    // of them set; at 2, a list of three keys would need two.
    int minimumAmountPossibleProgressionKeys = 0;
    std::vector<ProgressionKey> multiplePossibleProgressionKeysTrigger;
    const JobType* jobStartedTrigger = nullptr;
    const JobType* jobCompletedTrigger = nullptr;
    engine::Handle<StaticEntityView> staticEntityRemovedRequirement;
    engine::Handle<TriggerDialogComponent> dialogCompletedRequirement;
    int minFertilePlantableSpotRequirement = 0;
    std::vector<ProgressionKey> disallowedProgressionKeys;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
    void Start() override;
    void OnDestroy() override;

    // Plays unless completed (or always).
    void Trigger() override;
    // Records the completion key in the world.
    void OnDialogCompleted() override;
    const std::string& Guid() const { return guid; }
    // Built anew from the guid on each call, so it means something only once the guid is set.
    // Giving an existing dialog another guid gives it another key, and a completion saved under
    // the old one no longer counts.
    ProgressionKey CompletionKey() const { return ProgressionKey(guid); }
    bool IsCompleted() const;
    bool HasValidRequirements() const;

private:
    void ReadAssets(const nlohmann::json& fields, engine::SceneReadContext& context);
    void ReadKeys(const nlohmann::json& fields, engine::SceneReadContext& context);
    void Listen();
    void TriggerIf(bool condition);

    void OnDestructableRemoved(DestructableEntity* entity);
    void OnJobStarted(Job* job);
    void OnJobCompleted(Job* job);
    void OnTreePlanted(TreeEntity* tree);
    void OnItemCollectedFromConverter(ResourceConverterEntity* converter, const ItemType* item);
    void OnItemQueuedInConverter(ResourceConverterEntity* converter, const ItemType* item);
    void OnConverterSlotUpgraded(ResourceConverterEntity* converter);
    void OnConverterResourceUpgraded(ResourceConverterEntity* converter, const ItemType* item);
    void OnOrderCompleted(Order* order);
    // The flag tells a key being set from one being taken away; a handler that ignored it would
    // react to removals too.
    void OnProgressionKeyChanged(const ProgressionKey& key, bool set);
    void OnLeveledUp();
    void OnItemAdded(const ItemType* item, int amount);
    // These two take a reference while the job handlers receive a pointer, so a null job has to be
    // ruled out before calling them.
    bool GrewTree(const Job& job) const;
    bool GrewFruit(const Job& job) const;

    // Keeps the event connections together so they can be dropped together. The handlers run on
    // this object, so a connection that outlived it would call into a destroyed component.
    engine::ConnectionGroup connections;
};

}  // namespace canopy
