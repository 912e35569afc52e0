/*
 * Accepts analytics calls and discards them, so callers can report without first checking whether
 * analytics runs. The class has no fields and its bodies are empty, so calls may come in any order
 * or number and leave no trace.
 */
#pragma once
// Drops every report; the service until the game starts its analytics.

#include "game/services/IAnalyticsService.h"

namespace canopy {

// A pure virtual operation of the interface needs a body here too, even an empty one, or the class
// becomes abstract and can no longer be created.
class DummyAnalyticsService : public IAnalyticsService {
public:
    // Nothing is set up here, so reports may come before this call or without it.
    void Initialize() override {}
    void Prewarm() override {}
    // The caller still builds the string argument; only the report is dropped, not the cost of
    // preparing it.
    void DispatchBrokenEvent(const std::string&) override {}
    void DispatchGameInitialized() override {}
    void DispatchExperienceLevelUp() override {}
    void DispatchUIScreenOpened(ScreenCategory, const std::string&) override {}
    void DispatchUIClickedOutOfGame(const std::string&, const std::string&) override {}
    void DispatchUIShopOpened(const std::string&) override {}
    void DispatchSettingChanged(SettingName, const std::string&) override {}
    void DispatchProgressionReset() override {}
    void DispatchGameEnded() override {}
    void DispatchGameFocusChanged(bool) override {}
    // The pointer is never followed, so a null job type passes here unnoticed. A service that
    // reads it needs its own check.
    void DispatchJobStarted(const JobType*) override {}
    void DispatchJobSpeeded(const JobType*) override {}
    void DispatchJobCompleted(const JobType*) override {}
    void DispatchJobNotStartedInsufficientResources(const JobType*, const Items&) override {}
    void DispatchStartJobMissingResourcesBought(const JobType*, const Items&) override {}
    void DispatchResourceConverterStarted(ItemSource, const ItemType*) override {}
    void DispatchResourceConverterSpeeded(ItemSource, const ItemType*) override {}
    void DispatchResourceConverterCompleted(ItemSource, const ItemType*) override {}
    void DispatchResourceConverterNotStartedInsufficientResources(ItemSource, const ItemType*, const Items&) override {}
    void DispatchResourceConverterStartMissingResourcesBought(ItemSource, const ItemType*, const Items&) override {}
    // The int is not checked: zero or a negative number is dropped like any other.
    void DispatchResourceConverterSlotBought(ItemSource, int) override {}
    void DispatchResourceConverterSlotNotBoughtInsufficientResources(ItemSource, int, const Items&) override {}
    void DispatchResourceConverterSlotMissingResourcesBought(ItemSource, int, const Items&) override {}
    // A reference still has to name a live object, even though nothing is read from it.
    void DispatchOrderComplete(const Order&) override {}
    void DispatchOrderNotCompleteInsufficientResources(const Order&, const OrderItem&) override {}
    void DispatchOrderMissingResourcesBought(const Order&, const OrderItem&) override {}
    void DispatchStoreItemBought(ItemSource, const StoreItem&) override {}
    void DispatchStoreItemNotBoughtInsufficientResources(ItemSource, const StoreItem&, const Items&) override {}
    void DispatchStoreItemMissingResourcesBought(ItemSource, const StoreItem&, const Items&) override {}
    void DispatchInventoryFull(ItemSource) override {}
    void DispatchInventoryExpansionBought() override {}
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int, const Items&) override {}
    void DispatchInventoryExpansionMissingResourcesBought(int, const Items&) override {}
    void DispatchItemPickup(const ItemType*, int, ItemSource) override {}
    void DispatchItemSpend(const ItemType*, int, ItemSource) override {}
    void DispatchAnimalGathered(const AnimalType*) override {}
    void DispatchRaidStarted(const Raid&) override {}
    void DispatchRaidFailed(const RaidNode&) override {}
    void DispatchRaidNodeSuccess(const RaidNode&) override {}
    void DispatchRaidCompleted(const Raid&) override {}
    void DispatchTreeReadyForRetirement(const TreeType*) override {}
    void DispatchTreeRetired(const TreeType*) override {}
    // The position is not kept, so a temporary vector will do.
    void DispatchDecorationBought(const DecorationType*, const engine::Vector3&) override {}
    void DispatchDecorationMissingResourcesBought(ItemSource, const DecorationType*, const Items&) override {}
    void DispatchDecorationNotBoughtInsufficientResources(ItemSource, const DecorationType*, const Items&) override {}
    // Product and receipt are ignored, and nothing is stored for sending later: a purchase
    // reported here is not passed on once another service takes over.
    void DispatchIAPPurchase(const std::string&, int, const StoreProduct&, const ProductReceipt*) override {}
    void DispatchQuestCompleted(const Quest&) override {}
    void DispatchDailyQuestCompleted() override {}
};

}  // namespace canopy
