#pragma once
// Keeps every report in order, to assert what the game told analytics.

#include <string>
#include <vector>

#include "game/services/IAnalyticsService.h"

namespace testing_support {

class RecordingAnalyticsService : public canopy::IAnalyticsService {
public:
    struct ItemEvent {
        const canopy::ItemType* itemType;
        int amount;
        canopy::ItemSource source;
    };

    void Initialize() override { events.push_back("initialize"); }
    void Prewarm() override { events.push_back("prewarm"); }
    void DispatchGameInitialized() override { events.push_back("gameInitialized"); }
    void DispatchItemPickup(const canopy::ItemType* type, int amount, canopy::ItemSource source) override {
        events.push_back("itemPickup");
        pickups.push_back({type, amount, source});
    }
    void DispatchItemSpend(const canopy::ItemType* type, int amount, canopy::ItemSource source) override {
        events.push_back("itemSpend");
        spends.push_back({type, amount, source});
    }
    void DispatchInventoryFull(canopy::ItemSource) override { events.push_back("inventoryFull"); }
    void DispatchInventoryExpansionBought() override { events.push_back("inventoryExpansionBought"); }
    void DispatchInventoryExpansionMissingResourcesBought(int, const std::vector<canopy::ItemReward>&) override {
        events.push_back("inventoryExpansionMissingResourcesBought");
    }
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int,
                                                                 const std::vector<canopy::ItemReward>&) override {
        events.push_back("inventoryExpansionNotBoughtInsufficientResources");
    }
    void DispatchOrderComplete(const canopy::Order&) override { events.push_back("orderComplete"); }
    void DispatchQuestCompleted(const canopy::Quest&) override { events.push_back("questCompleted"); }
    void DispatchDailyQuestCompleted() override { events.push_back("dailyQuestCompleted"); }
    void DispatchRaidStarted(const canopy::Raid&) override { events.push_back("raidStarted"); }
    void DispatchRaidNodeSuccess(const canopy::RaidNode&) override { events.push_back("raidNodeSucceeded"); }
    void DispatchRaidFailed(const canopy::RaidNode&) override { events.push_back("raidNodeFailed"); }
    void DispatchRaidCompleted(const canopy::Raid&) override { events.push_back("raidCompleted"); }
    void DispatchTreeReadyForRetirement(const canopy::TreeType*) override {
        events.push_back("treeReadyForRetirement");
    }
    void DispatchUIShopOpened(const std::string& origin) override { events.push_back("uiShopOpened:" + origin); }
    void DispatchUIScreenOpened(canopy::ScreenCategory category, const std::string& screenName) override {
        events.push_back("uiScreenShow:" + canopy::ScreenCategoryName(category) + ":" + screenName);
    }

    std::vector<std::string> events;
    std::vector<ItemEvent> pickups;
    std::vector<ItemEvent> spends;
};

}  // namespace testing_support
