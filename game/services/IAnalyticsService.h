#pragma once
// One operation per game event, in a fixed order. Every part of the game
// reports through it and reads nothing back. Data assets travel as their
// asset names, enumerations as their value names.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/services/AnalyticsEnums.h"
#include "game/services/ItemSource.h"

namespace canopy {

class AnimalType;
class DecorationType;
class ItemReward;
class ItemType;
class JobType;
class Order;
class OrderItem;
class Quest;
class Raid;
class RaidNode;
class TreeType;
struct ProductReceipt;
struct StoreItem;
struct StoreProduct;

class IAnalyticsService {
public:
    using Items = std::vector<ItemReward>;

    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    // Warm-up made once at start-up; sends nothing.
    virtual void Prewarm() = 0;
    // "brokenEvent": shows whether a broken event reaches the back end.
    virtual void DispatchBrokenEvent(const std::string& payload) = 0;
    // "gameInitialized": the start-up hands over to the interaction states.
    virtual void DispatchGameInitialized() = 0;
    virtual void DispatchExperienceLevelUp() = 0;

    // screens, settings and the session
    // Remembers the screen as the current one, then reports it.
    virtual void DispatchUIScreenOpened(ScreenCategory screenCategory, const std::string& screenName) = 0;
    virtual void DispatchUIClickedOutOfGame(const std::string& screenName, const std::string& targetLocation) = 0;
    virtual void DispatchUIShopOpened(const std::string& origin) = 0;
    // A boolean setting travels as "True" or "False" (Analytics::SettingText).
    virtual void DispatchSettingChanged(SettingName settingName, const std::string& newValue) = 0;
    virtual void DispatchProgressionReset() = 0;
    virtual void DispatchGameEnded() = 0;
    // Reports the screen last reported as opened.
    virtual void DispatchGameFocusChanged(bool focus) = 0;

    // jobs
    virtual void DispatchJobStarted(const JobType* jobType) = 0;
    virtual void DispatchJobSpeeded(const JobType* jobType) = 0;
    virtual void DispatchJobCompleted(const JobType* jobType) = 0;
    virtual void DispatchJobNotStartedInsufficientResources(const JobType* jobType, const Items& missingItems) = 0;
    virtual void DispatchStartJobMissingResourcesBought(const JobType* jobType, const Items& missingItems) = 0;

    // resource converters
    virtual void DispatchResourceConverterStarted(ItemSource itemSource, const ItemType* itemType) = 0;
    virtual void DispatchResourceConverterSpeeded(ItemSource itemSource, const ItemType* itemType) = 0;
    virtual void DispatchResourceConverterCompleted(ItemSource itemSource, const ItemType* itemType) = 0;
    virtual void DispatchResourceConverterNotStartedInsufficientResources(ItemSource itemSource,
                                                                          const ItemType* itemType,
                                                                          const Items& missingItems) = 0;
    virtual void DispatchResourceConverterStartMissingResourcesBought(ItemSource itemSource, const ItemType* itemType,
                                                                      const Items& missingItems) = 0;
    virtual void DispatchResourceConverterSlotBought(ItemSource itemSource, int newSlotCount) = 0;
    virtual void DispatchResourceConverterSlotNotBoughtInsufficientResources(ItemSource itemSource, int targetSlotCount,
                                                                             const Items& missingItems) = 0;
    virtual void DispatchResourceConverterSlotMissingResourcesBought(ItemSource itemSource, int targetSlotCount,
                                                                     const Items& missingItems) = 0;

    // orders and stores
    virtual void DispatchOrderComplete(const Order& order) = 0;
    virtual void DispatchOrderNotCompleteInsufficientResources(const Order& order, const OrderItem& missingItem) = 0;
    virtual void DispatchOrderMissingResourcesBought(const Order& order, const OrderItem& missingItem) = 0;
    virtual void DispatchStoreItemBought(ItemSource itemSource, const StoreItem& storeItem) = 0;
    virtual void DispatchStoreItemNotBoughtInsufficientResources(ItemSource itemSource, const StoreItem& storeItem,
                                                                 const Items& missingItems) = 0;
    virtual void DispatchStoreItemMissingResourcesBought(ItemSource itemSource, const StoreItem& storeItem,
                                                         const Items& missingItems) = 0;

    // the inventory
    virtual void DispatchInventoryFull(ItemSource source) = 0;
    virtual void DispatchInventoryExpansionBought() = 0;
    virtual void DispatchInventoryExpansionNotBoughtInsufficientResources(int targetInventoryCount,
                                                                          const Items& missingItems) = 0;
    virtual void DispatchInventoryExpansionMissingResourcesBought(int targetInventoryCount,
                                                                  const Items& missingItems) = 0;
    virtual void DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) = 0;
    virtual void DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) = 0;

    // animals, raids, trees and decorations
    virtual void DispatchAnimalGathered(const AnimalType* animalType) = 0;
    virtual void DispatchRaidStarted(const Raid& raid) = 0;
    virtual void DispatchRaidFailed(const RaidNode& raidNode) = 0;
    virtual void DispatchRaidNodeSuccess(const RaidNode& raidNode) = 0;
    virtual void DispatchRaidCompleted(const Raid& raid) = 0;
    virtual void DispatchTreeReadyForRetirement(const TreeType* treeType) = 0;
    virtual void DispatchTreeRetired(const TreeType* treeType) = 0;
    virtual void DispatchDecorationBought(const DecorationType* decorationType, const engine::Vector3& position) = 0;
    virtual void DispatchDecorationMissingResourcesBought(ItemSource itemSource, const DecorationType* decorationType,
                                                          const Items& missingItems) = 0;
    virtual void DispatchDecorationNotBoughtInsufficientResources(ItemSource itemSource,
                                                                  const DecorationType* decorationType,
                                                                  const Items& missingItems) = 0;

    // purchases and goals
    // The event, then the purchase transaction (receipt: none when the
    // product has none).
    virtual void DispatchIAPPurchase(const std::string& productName, int hardCurrencyObtained,
                                     const StoreProduct& purchasedProduct, const ProductReceipt* receipt) = 0;
    virtual void DispatchQuestCompleted(const Quest& quest) = 0;
    virtual void DispatchDailyQuestCompleted() = 0;
};

}  // namespace canopy
