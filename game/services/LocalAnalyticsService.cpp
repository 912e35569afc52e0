#include "game/services/LocalAnalyticsService.h"

#include "engine/core/Log.h"
#include "game/economy/ItemType.h"

namespace canopy {
namespace {

// Data assets travel as their asset names.
std::string NameOf(const engine::Asset* asset) { return asset ? asset->Name() : "None"; }

}  // namespace

void LocalAnalyticsService::Initialize() { engine::Log::Info("Analytics: started"); }

void LocalAnalyticsService::Send(const std::string& eventName, const nlohmann::json& parameters) {
    engine::Log::Info("Analytics: " + eventName + (parameters.empty() ? "" : " " + parameters.dump()));
}

void LocalAnalyticsService::DispatchGameInitialized() { Send("gameInitialized"); }

void LocalAnalyticsService::DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) {
    Send("itemPickup", {{"pickupSource", ToString(source)}, {"pickupAmount", amount}, {"itemTypeName", NameOf(itemType)}});
}

void LocalAnalyticsService::DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) {
    Send("itemSpend", {{"spendLocation", ToString(source)}, {"spendAmount", amount}, {"itemTypeName", NameOf(itemType)}});
}

void LocalAnalyticsService::DispatchInventoryFull(ItemSource source) {
    Send("inventoryFull", {{"pickupSource", ToString(source)}});
}

void LocalAnalyticsService::DispatchInventoryExpansionBought() { Send("inventoryExpansionBought"); }

void LocalAnalyticsService::DispatchInventoryExpansionMissingResourcesBought(int targetCapacity,
                                                                             const std::vector<ItemReward>&) {
    Send("inventoryExpansionMissingResourcesBought", {{"targetCapacity", targetCapacity}});
}

void LocalAnalyticsService::DispatchInventoryExpansionNotBoughtInsufficientResources(
    int targetCapacity, const std::vector<ItemReward>&) {
    Send("inventoryExpansionNotBoughtInsufficientResources", {{"targetCapacity", targetCapacity}});
}

void LocalAnalyticsService::DispatchOrderComplete(const Order&) { Send("orderComplete"); }
void LocalAnalyticsService::DispatchQuestCompleted(const Quest&) { Send("questCompleted"); }
void LocalAnalyticsService::DispatchDailyQuestCompleted() { Send("dailyQuestCompleted"); }
void LocalAnalyticsService::DispatchRaidStarted(const Raid&) { Send("raidStarted"); }
void LocalAnalyticsService::DispatchRaidNodeSuccess(const RaidNode&) { Send("raidNodeSucceeded"); }
void LocalAnalyticsService::DispatchRaidFailed(const RaidNode&) { Send("raidNodeFailed"); }
void LocalAnalyticsService::DispatchRaidCompleted(const Raid&) { Send("raidCompleted"); }

void LocalAnalyticsService::DispatchTreeReadyForRetirement(const TreeType*) { Send("treeReadyForRetirement"); }

void LocalAnalyticsService::DispatchUIShopOpened(const std::string& origin) {
    Send("uiShopOpened", {{"clickOrigin", origin}});
}

void LocalAnalyticsService::DispatchUIScreenOpened(ScreenCategory category, const std::string& screenName) {
    Send("uiScreenShow", {{"screenCategory", ScreenCategoryName(category)}, {"screenName", screenName}});
}

}  // namespace canopy
