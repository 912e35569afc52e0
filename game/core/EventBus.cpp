/*
 * Gives the game-wide signals their storage and the one operation that touches all of them. Code
 * anywhere in the game subscribes to or raises a signal directly through its static member, so the
 * signals are shared state with no owning object. ResetAllSignals empties them between worlds
 * without destroying them, so the same objects serve the next scene. A signal therefore lives in
 * three places that must agree: its declaration in the class, its definition here and its line in
 * the reset.
 */
#include "game/core/EventBus.h"

namespace canopy {

// constinit: the signals hold nothing but empty lists until first used, so they
// are ready before any other file's static initialization can reach them.
constinit Signal<> EventBus::GameInitializedSignal;
constinit Signal<> EventBus::InventoryChangedSignal;
constinit Signal<> EventBus::LeveledUpSignal;
// The text travels as a std::string and not as a pointer to a game object, so the type itself ties
// it to no object's lifetime.
constinit Signal<std::string> EventBus::ObjectiveCompletedSignal;
constinit Signal<> EventBus::NewObjectiveSignal;
constinit Signal<bool> EventBus::ToggleNotificationsSignal;
constinit Signal<DestructableEntity*> EventBus::DestructableRemovedSignal;
// The three job signals share one signature, so the compiler cannot tell a listener attached to
// the wrong one; only the name separates start, completion and cancellation.
constinit Signal<Job*> EventBus::JobStartedSignal;
constinit Signal<Job*> EventBus::JobCompletedSignal;
constinit Signal<Job*> EventBus::JobCancelledSignal;
constinit Signal<TreeEntity*> EventBus::TreePlantedSignal;
constinit Signal<Order*> EventBus::OrderClickedSignal;
// Two arguments: the converter concerned and the item type involved. A listener interested in one
// converter has to compare the first argument itself, since the signal is shared by all of them.
constinit Signal<ResourceConverterEntity*, const ItemType*> EventBus::ItemQueuedInResourceConverterSignal;
constinit Signal<ResourceConverterEntity*, const ItemType*> EventBus::ItemCollectedFromResourceConverterSignal;
constinit Signal<ResourceConverterEntity*> EventBus::ResourceConverterSlotUpgradedSignal;
constinit Signal<StoreEntity*> EventBus::StoreSlotUpgradedSignal;
constinit Signal<ResourceConverterEntity*, const ItemType*> EventBus::ResourceConverterResourceUpgradedSignal;
constinit Signal<Order*> EventBus::OrderCompletedSignal;
constinit Signal<EcoPointView*> EventBus::EcoPointCompletedSignal;
constinit Signal<Quest*> EventBus::OnQuestAddedSignal;
constinit Signal<> EventBus::OnNewDailyQuestSignal;
constinit Signal<Decoration*> EventBus::DecorationPlacedSignal;
constinit Signal<StoreEntity*, const StoreItem*> EventBus::StoreItemBoughtSignal;
constinit Signal<const AnimalType*> EventBus::AnimalCollectedSignal;
constinit Signal<TreeEntityView*> EventBus::TreeClickedSignal;
constinit Signal<AnimalView*> EventBus::AnimalClickedSignal;
constinit Signal<DestructableView*> EventBus::DestructableClickedSignal;
constinit Signal<StaticEntityView*> EventBus::StaticEntityClickedSignal;
constinit Signal<RaidUnitEntityView*> EventBus::RaidEntityClicked;
constinit Signal<ResourceConverterEntityView*> EventBus::ResourceConverterClickedSignal;
constinit Signal<HoleEntityView*> EventBus::HoleEntityClickedSignal;
constinit Signal<StoreEntityView*> EventBus::StoreEntityClickedSignal;
constinit Signal<RaidView*> EventBus::RaidClickedSignal;
constinit Signal<RaidNodeView*> EventBus::RaidNodeClickedSignal;
// Has the same argument type as RaidNodeClickedSignal, so swapping the two still compiles.
constinit Signal<RaidNodeView*> EventBus::RaidFailedClickedSignal;
constinit Signal<DecorationView*> EventBus::DecorationLongClicked;
constinit Signal<DecorationView*> EventBus::DecorationStartLongClicked;
// Carries the TreeEntity, whereas TreeClickedSignal carries its TreeEntityView; a handler written
// for one does not fit the other.
constinit Signal<TreeEntity*> EventBus::WaterWorldIconClicked;
constinit Signal<Character*> EventBus::CharacterSpawnedSignal;
// The key comes by reference, so there is no null case to test, unlike the pointer arguments
// above.
constinit Signal<const ProgressionKey&, bool> EventBus::ProgressionKeyChangedSignal;

// Clears the signals one by one because they have different types and no list of them exists. A
// signal missing here still compiles, but its listeners would survive the reset and could be
// called after the world they belong to is gone. Anything that outlives the reset loses its
// subscriptions too and must subscribe again.
void EventBus::ResetAllSignals() {
    GameInitializedSignal.RemoveAllListeners();
    InventoryChangedSignal.RemoveAllListeners();
    LeveledUpSignal.RemoveAllListeners();
    ObjectiveCompletedSignal.RemoveAllListeners();
    NewObjectiveSignal.RemoveAllListeners();
    ToggleNotificationsSignal.RemoveAllListeners();
    DestructableRemovedSignal.RemoveAllListeners();
    JobStartedSignal.RemoveAllListeners();
    JobCompletedSignal.RemoveAllListeners();
    JobCancelledSignal.RemoveAllListeners();
    TreePlantedSignal.RemoveAllListeners();
    OrderClickedSignal.RemoveAllListeners();
    ItemQueuedInResourceConverterSignal.RemoveAllListeners();
    ItemCollectedFromResourceConverterSignal.RemoveAllListeners();
    ResourceConverterSlotUpgradedSignal.RemoveAllListeners();
    StoreSlotUpgradedSignal.RemoveAllListeners();
    ResourceConverterResourceUpgradedSignal.RemoveAllListeners();
    OrderCompletedSignal.RemoveAllListeners();
    EcoPointCompletedSignal.RemoveAllListeners();
    OnQuestAddedSignal.RemoveAllListeners();
    OnNewDailyQuestSignal.RemoveAllListeners();
    DecorationPlacedSignal.RemoveAllListeners();
    StoreItemBoughtSignal.RemoveAllListeners();
    AnimalCollectedSignal.RemoveAllListeners();
    TreeClickedSignal.RemoveAllListeners();
    AnimalClickedSignal.RemoveAllListeners();
    DestructableClickedSignal.RemoveAllListeners();
    StaticEntityClickedSignal.RemoveAllListeners();
    RaidEntityClicked.RemoveAllListeners();
    ResourceConverterClickedSignal.RemoveAllListeners();
    HoleEntityClickedSignal.RemoveAllListeners();
    StoreEntityClickedSignal.RemoveAllListeners();
    RaidClickedSignal.RemoveAllListeners();
    RaidNodeClickedSignal.RemoveAllListeners();
    RaidFailedClickedSignal.RemoveAllListeners();
    DecorationLongClicked.RemoveAllListeners();
    DecorationStartLongClicked.RemoveAllListeners();
    WaterWorldIconClicked.RemoveAllListeners();
    CharacterSpawnedSignal.RemoveAllListeners();
    ProgressionKeyChangedSignal.RemoveAllListeners();
}

}  // namespace canopy
