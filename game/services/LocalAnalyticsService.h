#pragma once
// The analytics service of this build. Each operation becomes one named event
// with its parameters and, after them, the three common ones ("buildVersion",
// "experienceLevel", "hardCurrency"); debug builds log every event with its
// parameters, and every event goes to the event log in the data folder.
// Purchases also record a transaction, which carries no common parameters and
// is not logged. Nothing is sent over the network.

#include <filesystem>
#include <string>

#include "game/services/AnalyticsConfiguration.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsEventLog.h"
#include "game/services/IAnalyticsService.h"

namespace canopy {

class LocalAnalyticsService : public IAnalyticsService {
public:
    static constexpr bool DEBUG_LOG_DEFAULT = true;
    // The preference that keeps the service's own user id between runs.
    static constexpr const char* USER_ID_KEY = "Analytics_UserId";

    // An empty folder keeps no event log.
    explicit LocalAnalyticsService(std::filesystem::path dataFolder = {});

    void Initialize() override;
    void Prewarm() override {}
    void DispatchBrokenEvent(const std::string& payload) override;
    void DispatchGameInitialized() override;
    void DispatchExperienceLevelUp() override;

    void DispatchUIScreenOpened(ScreenCategory screenCategory, const std::string& screenName) override;
    void DispatchUIClickedOutOfGame(const std::string& screenName, const std::string& targetLocation) override;
    void DispatchUIShopOpened(const std::string& origin) override;
    void DispatchSettingChanged(SettingName settingName, const std::string& newValue) override;
    void DispatchProgressionReset() override;
    void DispatchGameEnded() override;
    void DispatchGameFocusChanged(bool focus) override;

    void DispatchJobStarted(const JobType* jobType) override;
    void DispatchJobSpeeded(const JobType* jobType) override;
    void DispatchJobCompleted(const JobType* jobType) override;
    void DispatchJobNotStartedInsufficientResources(const JobType* jobType, const Items& missingItems) override;
    void DispatchStartJobMissingResourcesBought(const JobType* jobType, const Items& missingItems) override;

    void DispatchResourceConverterStarted(ItemSource itemSource, const ItemType* itemType) override;
    void DispatchResourceConverterSpeeded(ItemSource itemSource, const ItemType* itemType) override;
    void DispatchResourceConverterCompleted(ItemSource itemSource, const ItemType* itemType) override;
    void DispatchResourceConverterNotStartedInsufficientResources(ItemSource itemSource, const ItemType* itemType,
                                                                  const Items& missingItems) override;
    void DispatchResourceConverterStartMissingResourcesBought(ItemSource itemSource, const ItemType* itemType,
                                                              const Items& missingItems) override;
    void DispatchResourceConverterSlotBought(ItemSource itemSource, int newSlotCount) override;
    void DispatchResourceConverterSlotNotBoughtInsufficientResources(ItemSource itemSource, int targetSlotCount,
                                                                     const Items& missingItems) override;
    void DispatchResourceConverterSlotMissingResourcesBought(ItemSource itemSource, int targetSlotCount,
                                                             const Items& missingItems) override;

    void DispatchOrderComplete(const Order& order) override;
    void DispatchOrderNotCompleteInsufficientResources(const Order& order, const OrderItem& missingItem) override;
    void DispatchOrderMissingResourcesBought(const Order& order, const OrderItem& missingItem) override;
    void DispatchStoreItemBought(ItemSource itemSource, const StoreItem& storeItem) override;
    void DispatchStoreItemNotBoughtInsufficientResources(ItemSource itemSource, const StoreItem& storeItem,
                                                         const Items& missingItems) override;
    void DispatchStoreItemMissingResourcesBought(ItemSource itemSource, const StoreItem& storeItem,
                                                 const Items& missingItems) override;

    void DispatchInventoryFull(ItemSource source) override;
    void DispatchInventoryExpansionBought() override;
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int targetInventoryCount,
                                                                  const Items& missingItems) override;
    void DispatchInventoryExpansionMissingResourcesBought(int targetInventoryCount, const Items& missingItems) override;
    void DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) override;
    void DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) override;

    void DispatchAnimalGathered(const AnimalType* animalType) override;
    void DispatchRaidStarted(const Raid& raid) override;
    void DispatchRaidFailed(const RaidNode& raidNode) override;
    void DispatchRaidNodeSuccess(const RaidNode& raidNode) override;
    void DispatchRaidCompleted(const Raid& raid) override;
    void DispatchTreeReadyForRetirement(const TreeType* treeType) override;
    void DispatchTreeRetired(const TreeType* treeType) override;
    void DispatchDecorationBought(const DecorationType* decorationType, const engine::Vector3& position) override;
    void DispatchDecorationMissingResourcesBought(ItemSource itemSource, const DecorationType* decorationType,
                                                  const Items& missingItems) override;
    void DispatchDecorationNotBoughtInsufficientResources(ItemSource itemSource, const DecorationType* decorationType,
                                                          const Items& missingItems) override;

    void DispatchIAPPurchase(const std::string& productName, int hardCurrencyObtained,
                             const StoreProduct& purchasedProduct, const ProductReceipt* receipt) override;
    void DispatchQuestCompleted(const Quest& quest) override;
    void DispatchDailyQuestCompleted() override;

    // The distinct item types of the pairs, in first-seen order, by asset
    // name joined by ","; empty for no pairs.
    static std::string GetItemTypesAsString(const Items& pairs);
    // The item type of every line of the order, in line order, joined by ",".
    static std::string GetItemTypesAsString(const Order& order);
    // The price in the currency's smallest unit (cents for "EUR", yen for "JPY").
    static int ToSmallestCurrencyUnit(const std::string& isoCurrencyCode, double price);

    ScreenCategory CurrentScreenCategory() const { return currentScreenCategory; }
    const std::string& CurrentScreenName() const { return currentScreenName; }
    const std::string& AdvertisingIdentifier() const { return advertisingIdentifier; }
    const AnalyticsEventLog& EventLog() const { return eventLog; }
    const AnalyticsConfiguration& Configuration() const { return configuration; }
    // The event log's file name inside the data folder.
    static const char* EventLogFileName() { return AnalyticsEventLog::FILE_NAME; }

private:
    void SendEvent(AnalyticsEvent event, bool debugLog = DEBUG_LOG_DEFAULT);
    static void AddProgress(AnalyticsEvent& event);
    static void LogEventData(const AnalyticsEvent& event);
    void SendGameInitialized();

    AnalyticsConfiguration configuration;
    AnalyticsEventLog eventLog;
    ScreenCategory currentScreenCategory = ScreenCategory::NONE;
    std::string currentScreenName = "NONE";
    std::string advertisingIdentifier = "UNKNOWN";
    bool debugBuild = false;
};

}  // namespace canopy
