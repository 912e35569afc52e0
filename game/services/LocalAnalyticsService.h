/*
 * Declares an implementation of IAnalyticsService in which each kind of game event has its own
 * Dispatch override, whose arguments supply the details of the event. The private Send takes the
 * general form, an event name with JSON parameters.
 */
#pragma once
// The analytics service of this build: every event is logged with its
// parameters, as a debug build logs them, and kept nowhere else.

#include <string>

#include <nlohmann/json.hpp>

#include "game/services/IAnalyticsService.h"

namespace canopy {

class LocalAnalyticsService : public IAnalyticsService {
public:
    void Initialize() override;
    // Nothing is prepared ahead of time here; the empty body only satisfies the interface.
    void Prewarm() override {}
    void DispatchGameInitialized() override;
    void DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) override;
    void DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) override;
    void DispatchInventoryFull(ItemSource source) override;
    void DispatchInventoryExpansionBought() override;
    // targetCapacity is the size the player was trying to reach, not the present one, here and in
    // the next method.
    void DispatchInventoryExpansionMissingResourcesBought(int targetCapacity,
                                                          const std::vector<ItemReward>& missing) override;
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int targetCapacity,
                                                                 const std::vector<ItemReward>& missing) override;
    void DispatchOrderComplete(const Order& order) override;
    void DispatchQuestCompleted(const Quest& quest) override;
    void DispatchDailyQuestCompleted() override;
    void DispatchRaidStarted(const Raid& raid) override;
    void DispatchRaidNodeSuccess(const RaidNode& node) override;
    void DispatchRaidFailed(const RaidNode& node) override;
    void DispatchRaidCompleted(const Raid& raid) override;
    void DispatchTreeReadyForRetirement(const TreeType* treeType) override;
    void DispatchUIShopOpened(const std::string& origin) override;
    void DispatchUIScreenOpened(ScreenCategory category, const std::string& screenName) override;

private:
    // The default is json::object() because a default-constructed json is null and would be
    // written as null instead of {}.
    void Send(const std::string& eventName, const nlohmann::json& parameters = nlohmann::json::object());
};

}  // namespace canopy
