#pragma once
// The game-wide signals: events that concern the whole game rather than one
// object (the game finished loading, the inventory changed, a job completed,
// a tree was tapped...).
//
// Every signal is a public static member and exists for the whole run, across
// scene loads; its listeners stay until they remove themselves or until
// ResetAllSignals, which progression reset and debug save loading call once the
// world is disposed, so the next scene's components subscribe afresh.
//
// Arguments are the game's own objects, passed as non-owning pointers (data
// assets as const pointers); a listener must not keep them past the call
// without the usual handle or shared_ptr.

#include <string>

#include "game/core/Signal.h"

namespace canopy {

class AnimalType;
class AnimalView;
class Character;
class Decoration;
class DecorationView;
class DestructableEntity;
class DestructableView;
class EcoPointView;
class HoleEntityView;
class ItemType;
class Job;
class Order;
class ProgressionKey;
class Quest;
class RaidNodeView;
class RaidUnitEntityView;
class RaidView;
class ResourceConverterEntity;
class ResourceConverterEntityView;
class StaticEntityView;
class StoreEntity;
class StoreEntityView;
// The store's offer record: what a StoreEntity sells, at what price.
struct StoreItem;
class TreeEntity;
class TreeEntityView;

class EventBus {
public:
    EventBus() = delete;

    static Signal<> GameInitializedSignal;
    static Signal<> InventoryChangedSignal;
    static Signal<> LeveledUpSignal;
    static Signal<std::string> ObjectiveCompletedSignal;
    static Signal<> NewObjectiveSignal;
    static Signal<bool> ToggleNotificationsSignal;
    static Signal<DestructableEntity*> DestructableRemovedSignal;
    static Signal<Job*> JobStartedSignal;
    static Signal<Job*> JobCompletedSignal;
    // A running job dropped unfinished (JobEntity::CancelJob).
    static Signal<Job*> JobCancelledSignal;
    static Signal<TreeEntity*> TreePlantedSignal;
    static Signal<Order*> OrderClickedSignal;
    static Signal<ResourceConverterEntity*, const ItemType*> ItemQueuedInResourceConverterSignal;
    static Signal<ResourceConverterEntity*, const ItemType*> ItemCollectedFromResourceConverterSignal;
    static Signal<ResourceConverterEntity*> ResourceConverterSlotUpgradedSignal;
    static Signal<StoreEntity*> StoreSlotUpgradedSignal;
    static Signal<ResourceConverterEntity*, const ItemType*> ResourceConverterResourceUpgradedSignal;
    static Signal<Order*> OrderCompletedSignal;
    static Signal<EcoPointView*> EcoPointCompletedSignal;
    static Signal<Quest*> OnQuestAddedSignal;
    static Signal<> OnNewDailyQuestSignal;
    static Signal<Decoration*> DecorationPlacedSignal;
    static Signal<StoreEntity*, const StoreItem*> StoreItemBoughtSignal;
    static Signal<const AnimalType*> AnimalCollectedSignal;

    // Taps on world objects, heard by the active interaction state.
    static Signal<TreeEntityView*> TreeClickedSignal;
    static Signal<AnimalView*> AnimalClickedSignal;
    static Signal<DestructableView*> DestructableClickedSignal;
    static Signal<StaticEntityView*> StaticEntityClickedSignal;
    static Signal<RaidUnitEntityView*> RaidEntityClicked;
    static Signal<ResourceConverterEntityView*> ResourceConverterClickedSignal;
    static Signal<HoleEntityView*> HoleEntityClickedSignal;
    static Signal<StoreEntityView*> StoreEntityClickedSignal;
    static Signal<RaidView*> RaidClickedSignal;
    static Signal<RaidNodeView*> RaidNodeClickedSignal;
    static Signal<RaidNodeView*> RaidFailedClickedSignal;
    static Signal<DecorationView*> DecorationLongClicked;
    static Signal<DecorationView*> DecorationStartLongClicked;
    static Signal<TreeEntity*> WaterWorldIconClicked;

    static Signal<Character*> CharacterSpawnedSignal;
    // The key, and true when it was set, false when it was removed.
    static Signal<const ProgressionKey&, bool> ProgressionKeyChangedSignal;

    // Removes every listener (and once-listener) of every signal above.
    static void ResetAllSignals();
};

}  // namespace canopy
