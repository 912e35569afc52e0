/*
 * Turns game events into dialog triggers. ReadFields loads which events this dialog answers and
 * what it requires; Start connects the handlers, and OnDestroy disconnects them. A handler
 * compares the event with its trigger field, asks HasValidRequirements, and calls Trigger if both
 * agree. Two memories prevent repeats unless alwaysTrigger is set: IsTriggered on the component,
 * and a completion key in the world's progression, set when the dialog has been read to its end.
 * The static Instances list lets DialogState find these components again by guid.
 */
#include "game/dialogs/TriggerDialogComponent.h"

#include <algorithm>

#include "engine/core/Guid.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/views/DestructableView.h"
#include "game/views/StaticEntityView.h"
#include "game/world/Forest.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Null when there is no world. The pointer is borrowed, so it should be used at once and not
// stored.
World* TheWorld() { return World::Instance().get(); }

// Gives false without a world, so it can serve as a plain predicate in the searches and counts
// below.
bool Holds(const ProgressionKey& key) { return TheWorld() && TheWorld()->Progression.HasKey(key); }

bool Contains(const std::vector<ProgressionKey>& keys, const ProgressionKey& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

template <class T>
void ReadAsset(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context, const T*& out) {
    std::string guid;
    // An absent or empty guid leaves the output as it was and is no error; only a guid that finds
    // no asset of type T is reported, and the output is then null.
    if (!context.ReadGuid(fields, field, guid) || guid.empty()) return;
    out = engine::Runtime::Current().Assets().FindByGuid<T>(guid);
    if (!out) context.Error(field, "no asset of the field's kind with guid '" + guid + "'");
}

void ReadKey(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context, ProgressionKey& out) {
    if (std::string guid; context.ReadGuid(fields, field, guid)) out = ProgressionKey(guid);
}

void ReadKeyList(const nlohmann::json& fields, const char* field, engine::SceneReadContext& context,
                 std::vector<ProgressionKey>& out) {
    std::vector<std::string> guids;
    // A list that can't be read keeps the current keys, while one that is read replaces them, even
    // when it is empty.
    if (!context.Read(fields, field, guids)) return;
    out.clear();
    for (std::string& guid : guids)
        if (!guid.empty()) out.emplace_back(std::move(guid));
}

int FertileTiles(const World& world) {
    int tiles = 0;
    for (const auto& forest : world.Forests()) tiles += forest->CountFertileTiles(true);
    return tiles;
}

}  // namespace

// Instances holds raw pointers, which DialogState::InitializeQueue follows to match saved guids,
// so adding here and erasing in the destructor must stay paired. The guid made here serves until
// ReadFields reads an authored one.
TriggerDialogComponent::TriggerDialogComponent() : guid(engine::Guid::NewText()) { Instances.push_back(this); }

TriggerDialogComponent::~TriggerDialogComponent() { std::erase(Instances, this); }

void TriggerDialogComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    DialogComponent::ReadFields(fields, context);
    context.Read(fields, "guid", guid);
    context.Read(fields, "alwaysTrigger", alwaysTrigger);
    context.Read(fields, "experienceLevelTrigger", experienceLevelTrigger);
    context.Read(fields, "gameInitializedTrigger", gameInitializedTrigger);
    context.Read(fields, "animalOrderSpawnedTrigger", animalOrderSpawnedTrigger);
    context.Read(fields, "animalCollectedTrigger", animalCollectedTrigger);
    context.Read(fields, "ecopointDoneTrigger", ecopointDoneTrigger);
    context.Read(fields, "decorationPlacedTrigger", decorationPlacedTrigger);
    context.Read(fields, "inventoryFullTrigger", inventoryFullTrigger);
    if (std::string pool; context.Read(fields, "inventoryFullTypeTrigger", pool)) {
        // An unknown name is reported, and the field keeps its earlier value.
        if (const auto type = Inventory::InventoryTypeFromString(pool))
            inventoryFullTypeTrigger = *type;
        else
            context.Error("inventoryFullTypeTrigger", "unknown inventory type '" + pool + "'");
    }
    context.Read(fields, "minimumAmountPossibleProgressionKeys", minimumAmountPossibleProgressionKeys);
    context.Read(fields, "minFertilePlantableSpotRequirement", minFertilePlantableSpotRequirement);
    // These four are handles whose target can go away later, so the code that uses them calls Get
    // each time and tests the result for null.
    context.ReferenceComponent(fields, "destructableViewTrigger", destructableViewTrigger);
    context.ReferenceComponent(fields, "staticEntityUsedTrigger", staticEntityUsedTrigger);
    context.ReferenceComponent(fields, "staticEntityRemovedRequirement", staticEntityRemovedRequirement);
    context.ReferenceComponent(fields, "dialogCompletedRequirement", dialogCompletedRequirement);
    ReadAssets(fields, context);
    ReadKeys(fields, context);
}

void TriggerDialogComponent::ReadAssets(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ReadAsset(fields, "resourceConverterSlotUpgradedTrigger", context, resourceConverterSlotUpgradedTrigger);
    ReadAsset(fields, "resourceConverterResourceUpgradedTrigger", context, resourceConverterResourceUpgradedTrigger);
    ReadAsset(fields, "resourceConverterResourceUpgradedItemTypeTrigger", context,
              resourceConverterResourceUpgradedItemTypeTrigger);
    ReadAsset(fields, "treeTypePlantedTrigger", context, treeTypePlantedTrigger);
    ReadAsset(fields, "treeGrownTrigger", context, treeGrownTrigger);
    ReadAsset(fields, "itemTypeGrownTrigger", context, itemTypeGrownTrigger);
    ReadAsset(fields, "itemTypeObtainedTrigger", context, itemTypeObtainedTrigger);
    ReadAsset(fields, "itemQueuedAtResourceConverterTrigger", context, itemQueuedAtResourceConverterTrigger);
    ReadAsset(fields, "itemCollectedFromResourceConverterTrigger", context, itemCollectedFromResourceConverterTrigger);
    ReadAsset(fields, "orderCompletedWithItemTrigger", context, orderCompletedWithItemTrigger);
    ReadAsset(fields, "jobStartedTrigger", context, jobStartedTrigger);
    ReadAsset(fields, "jobCompletedTrigger", context, jobCompletedTrigger);
}

void TriggerDialogComponent::ReadKeys(const nlohmann::json& fields, engine::SceneReadContext& context) {
    ReadKey(fields, "progressionKeyTrigger", context, progressionKeyTrigger);
    ReadKeyList(fields, "additionalProgressionKeysTrigger", context, additionalProgressionKeysTrigger);
    ReadKeyList(fields, "multiplePossibleProgressionKeysTrigger", context, multiplePossibleProgressionKeysTrigger);
    ReadKeyList(fields, "disallowedProgressionKeys", context, disallowedProgressionKeys);
}

void TriggerDialogComponent::Start() { Listen(); }

// The handlers connected in Listen hold a bare pointer to this component, so a connection that
// outlived it would call into a destroyed object.
void TriggerDialogComponent::OnDestroy() { connections.Reset(); }

// Signals are connected whether or not their trigger field is set; the handlers test the field
// when the event arrives.
void TriggerDialogComponent::Listen() {
    using Self = TriggerDialogComponent;
    connections += EventBus::DestructableRemovedSignal.Connect(this, &Self::OnDestructableRemoved);
    connections += EventBus::JobStartedSignal.Connect(this, &Self::OnJobStarted);
    connections += EventBus::JobCompletedSignal.Connect(this, &Self::OnJobCompleted);
    connections += EventBus::GameInitializedSignal.Connect([this] { TriggerIf(gameInitializedTrigger); });
    connections += EventBus::TreePlantedSignal.Connect(this, &Self::OnTreePlanted);
    connections += EventBus::ItemCollectedFromResourceConverterSignal.Connect(this, &Self::OnItemCollectedFromConverter);
    connections += EventBus::ItemQueuedInResourceConverterSignal.Connect(this, &Self::OnItemQueuedInConverter);
    connections += EventBus::ResourceConverterSlotUpgradedSignal.Connect(this, &Self::OnConverterSlotUpgraded);
    connections += EventBus::ResourceConverterResourceUpgradedSignal.Connect(this, &Self::OnConverterResourceUpgraded);
    connections += EventBus::OrderCompletedSignal.Connect(this, &Self::OnOrderCompleted);
    connections += EventBus::AnimalCollectedSignal.Connect([this](const AnimalType*) { TriggerIf(animalCollectedTrigger); });
    connections += EventBus::ProgressionKeyChangedSignal.Connect(this, &Self::OnProgressionKeyChanged);
    connections += EventBus::LeveledUpSignal.Connect(this, &Self::OnLeveledUp);
    connections += EventBus::EcoPointCompletedSignal.Connect([this](EcoPointView*) { TriggerIf(ecopointDoneTrigger); });
    connections += EventBus::DecorationPlacedSignal.Connect([this](Decoration*) { TriggerIf(decorationPlacedTrigger); });
    World* world = TheWorld();
    // The two connections below belong to the world that exists at Start. If there is none by
    // then, this component hears nothing of created orders or added items.
    if (!world) return;
    connections += world->OrderManager.OrderCreatedSignal.Connect([this](Order*) { TriggerIf(animalOrderSpawnedTrigger); });
    connections += world->Inventory.ItemAddedSignal.Connect(this, &Self::OnItemAdded);
}

// A direct call skips the requirements and is refused only for a completed dialog without
// alwaysTrigger. Setting IsTriggered makes HasValidRequirements fail for later events unless
// alwaysTrigger is set, which covers the time while the dialog is queued or running and has no
// completion key yet.
void TriggerDialogComponent::Trigger() {
    if (IsCompleted() && !alwaysTrigger) return;
    DialogComponent::Trigger();
    IsTriggered = true;
}

void TriggerDialogComponent::OnDialogCompleted() {
    DialogComponent::OnDialogCompleted();
    // The key makes IsCompleted true. That stops another play without alwaysTrigger, and it meets
    // the dialogCompletedRequirement of dialogs that wait for this one.
    if (World* world = TheWorld()) world->Progression.SetKey(CompletionKey());
}

// An empty guid counts as completed, so such a dialog plays only with alwaysTrigger and never
// holds up a dialog that requires it.
bool TriggerDialogComponent::IsCompleted() const { return guid.empty() || Holds(CompletionKey()); }

// The gate that the event handlers share; one failed condition is enough to refuse. A requirement
// that is unset, or whose handle has become empty, is skipped.
bool TriggerDialogComponent::HasValidRequirements() const {
    const World* world = TheWorld();
    if (!world) return false;
    if (std::any_of(disallowedProgressionKeys.begin(), disallowedProgressionKeys.end(), Holds)) return false;
    if (const StaticEntityView* view = staticEntityRemovedRequirement.Get()) {
        const StaticEntity* entity = view->GetStaticEntity();
        // While the view exists, its entity must exist too and be marked as used.
        if (!entity || !entity->IsUsed) return false;
    }
    if (const TriggerDialogComponent* dialog = dialogCompletedRequirement.Get(); dialog && !dialog->IsCompleted())
        return false;
    // Counting tiles walks all the forests, so it is done only for a positive requirement and
    // after the cheaper checks.
    if (minFertilePlantableSpotRequirement > 0 && FertileTiles(*world) < minFertilePlantableSpotRequirement) return false;
    // The level trigger is also a minimum for the other events: with 5, level 4 refuses them and
    // level 6 lets them pass, while OnLeveledUp answers level 5 alone.
    return world->ExperienceLevel >= experienceLevelTrigger && (!IsTriggered || alwaysTrigger);
}

// The condition is tested first, so an event that does not concern this dialog costs no
// requirement checks.
void TriggerDialogComponent::TriggerIf(bool condition) {
    if (condition && HasValidRequirements()) Trigger();
}

void TriggerDialogComponent::OnDestructableRemoved(DestructableEntity* entity) {
    const DestructableView* view = destructableViewTrigger.Get();
    // The view has to be alive still when the signal is raised, because the entity is recognised
    // through it.
    TriggerIf(view && entity && view->Destructable() == entity);
}

void TriggerDialogComponent::OnJobStarted(Job* job) { TriggerIf(jobStartedTrigger && job && job->Type == jobStartedTrigger); }

void TriggerDialogComponent::OnJobCompleted(Job* job) {
    // The requirements are checked once for all four tests. The first Trigger sets IsTriggered, so
    // checking again in between would refuse the rest unless alwaysTrigger is set.
    if (!job || !HasValidRequirements()) return;
    // Four independent checks; each may trigger on its own.
    if (jobCompletedTrigger && job->Type == jobCompletedTrigger) Trigger();
    const StaticEntityView* view = staticEntityUsedTrigger.Get();
    // Without the null test, a view that has no entity would match a job that has none.
    if (view && view->GetEntity() && view->GetEntity() == job->GetJobEntity()) Trigger();
    if (GrewTree(*job)) Trigger();
    if (GrewFruit(*job)) Trigger();
}

bool TriggerDialogComponent::GrewTree(const Job& job) const {
    const auto* tree = dynamic_cast<const TreeEntity*>(job.GetJobEntity());
    // Each cast gives null for another kind of object, so only a grow job on a tree counts, not
    // other work done on the same tree.
    return treeGrownTrigger && tree && dynamic_cast<const GrowJobType*>(job.Type) && tree->Type == treeGrownTrigger;
}

bool TriggerDialogComponent::GrewFruit(const Job& job) const {
    // The cast also rejects a null job type, which the next line relies on.
    if (!itemTypeGrownTrigger || !dynamic_cast<const GrowFruitJobType*>(job.Type)) return false;
    // The rewards are built just to see whether the item is among them; nothing is handed out
    // here.
    const RewardCollection rewards = job.Type->CreateRewards();
    return std::any_of(rewards.ItemRewards().begin(), rewards.ItemRewards().end(),
                       [this](const ItemReward& reward) { return reward.GetItemType() == itemTypeGrownTrigger; });
}

void TriggerDialogComponent::OnTreePlanted(TreeEntity* tree) {
    TriggerIf(treeTypePlantedTrigger && tree && tree->Type == treeTypePlantedTrigger);
}

void TriggerDialogComponent::OnItemCollectedFromConverter(ResourceConverterEntity*, const ItemType* item) {
    TriggerIf(itemCollectedFromResourceConverterTrigger && item == itemCollectedFromResourceConverterTrigger);
}

void TriggerDialogComponent::OnItemQueuedInConverter(ResourceConverterEntity*, const ItemType* item) {
    TriggerIf(itemQueuedAtResourceConverterTrigger && item == itemQueuedAtResourceConverterTrigger);
}

void TriggerDialogComponent::OnConverterSlotUpgraded(ResourceConverterEntity* converter) {
    TriggerIf(resourceConverterSlotUpgradedTrigger && converter &&
              converter->ResourceConverterEntityType() == resourceConverterSlotUpgradedTrigger);
}

void TriggerDialogComponent::OnConverterResourceUpgraded(ResourceConverterEntity* converter, const ItemType* item) {
    // The item only narrows the converter trigger: unset, any item fits, and set without a
    // converter type it triggers nothing.
    const bool itemFits =
        !resourceConverterResourceUpgradedItemTypeTrigger || item == resourceConverterResourceUpgradedItemTypeTrigger;
    TriggerIf(resourceConverterResourceUpgradedTrigger && converter && itemFits &&
              converter->ResourceConverterEntityType() == resourceConverterResourceUpgradedTrigger);
}

void TriggerDialogComponent::OnOrderCompleted(Order* order) {
    if (!order || !HasValidRequirements()) return;
    const bool hasItem = std::any_of(order->Items.begin(), order->Items.end(), [this](const auto& line) {
        return line && line->ItemType == orderCompletedWithItemTrigger;
    });
    // The field is tested as well, because an unset one would equal a line whose ItemType is null.
    if (orderCompletedWithItemTrigger && hasItem) Trigger();
    // This flag answers two events: the creation of any order, connected in Listen, and here the
    // completion of an order from an AnimalLure.
    if (animalOrderSpawnedTrigger && order->Source() == ItemSource::AnimalLure) Trigger();
}

void TriggerDialogComponent::OnProgressionKeyChanged(const ProgressionKey& key, bool set) {
    // Only setting a key can trigger; clearing one is ignored.
    if (!set || !HasValidRequirements()) return;
    // One held key of this combined list is enough. With A and B listed, a change to A triggers
    // the dialog when A is held, even while B is missing.
    std::vector<ProgressionKey> keys = additionalProgressionKeysTrigger;
    if (!progressionKeyTrigger.IsEmpty()) keys.push_back(progressionKeyTrigger);
    // Once per held key of the list: repeats are harmless, the queue keeps one slot.
    if (Contains(keys, key))
        for (const ProgressionKey& listed : keys)
            if (Holds(listed)) Trigger();
    if (!Contains(multiplePossibleProgressionKeysTrigger, key)) return;
    // This list needs a minimum number of held keys: with A, B and C listed and a minimum of 2,
    // holding A alone counts 1 and is refused, while A and C count 2 and trigger. A key listed
    // twice counts twice.
    const auto held = std::count_if(multiplePossibleProgressionKeysTrigger.begin(),
                                    multiplePossibleProgressionKeysTrigger.end(), Holds);
    if (held >= minimumAmountPossibleProgressionKeys) Trigger();
}

void TriggerDialogComponent::OnLeveledUp() {
    // The value -1 switches this trigger off. Otherwise the new level must match exactly, not just
    // reach the number.
    TriggerIf(experienceLevelTrigger != -1 && TheWorld() && TheWorld()->ExperienceLevel == experienceLevelTrigger);
}

void TriggerDialogComponent::OnItemAdded(const ItemType* item, int) {
    if (!item || !HasValidRequirements()) return;
    // The world needs no null test here, as HasValidRequirements has already refused when there is
    // none.
    const Inventory& inventory = TheWorld()->Inventory;
    const Inventory::InventoryType pool = item->InventoryType;
    // The pool counts as full from two below its maximum: with a maximum of 50, from 48 occupied
    // onwards.
    const bool nearlyFull = inventory.GetSpaceOccupied(pool) >= inventory.GetMaxSize(pool) - 2;
    if (inventoryFullTrigger && nearlyFull && pool == inventoryFullTypeTrigger) Trigger();
    if (itemTypeObtainedTrigger && item == itemTypeObtainedTrigger) Trigger();
}

}  // namespace canopy
