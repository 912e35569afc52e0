/*
 * Defines the reporting interface through which game code announces events, along with an
 * implementation that ignores them. Callers hold only the interface, so a real service and the
 * silent one can be exchanged without changing them. No report returns a value, so a caller cannot
 * learn from it whether anything was sent.
 */
#pragma once
// One operation per game event. Every part of the game reports through it
// and reads nothing back.

#include <string>
#include <vector>

#include "game/services/ItemSource.h"
#include "game/services/ScreenCategory.h"

namespace canopy {

// Forward declarations are enough because these types appear only behind pointers, references or
// as the element of a vector taken by reference. Code that looks inside them needs their full
// headers.
class ItemType;
class ItemReward;
class Order;
class Quest;
class Raid;
class RaidNode;
class TreeType;

class IAnalyticsService {
public:
    // Virtual, so deleting a service through this interface runs the destructor of the actual
    // class.
    virtual ~IAnalyticsService() = default;
    virtual void Initialize() = 0;
    // Warm-up made once at start-up; sends nothing.
    virtual void Prewarm() = 0;
    // "gameInitialized": the start-up hands over to the interaction states.
    virtual void DispatchGameInitialized() = 0;

    // items
    virtual void DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) = 0;
    // Has the same parameters as the pickup report, so mixing up the two calls compiles and only
    // the report is wrong.
    virtual void DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) = 0;
    virtual void DispatchInventoryFull(ItemSource source) = 0;
    virtual void DispatchInventoryExpansionBought() = 0;
    virtual void DispatchInventoryExpansionMissingResourcesBought(int targetCapacity,
                                                                  const std::vector<ItemReward>& missing) = 0;
    // Takes the same arguments as the bought case above. The list is borrowed for the call: an
    // implementation that sends later needs its own copy.
    virtual void DispatchInventoryExpansionNotBoughtInsufficientResources(int targetCapacity,
                                                                         const std::vector<ItemReward>& missing) = 0;

    // goals and world
    virtual void DispatchOrderComplete(const Order& order) = 0;
    virtual void DispatchQuestCompleted(const Quest& quest) = 0;
    // Carries no quest, unlike the report above, so the receiver cannot tell from the call which
    // one it was.
    virtual void DispatchDailyQuestCompleted() = 0;
    virtual void DispatchRaidStarted(const Raid& raid) = 0;
    // Node results pass the node, while start and completion pass the whole raid.
    virtual void DispatchRaidNodeSuccess(const RaidNode& node) = 0;
    virtual void DispatchRaidFailed(const RaidNode& node) = 0;
    virtual void DispatchRaidCompleted(const Raid& raid) = 0;
    // A pointer, so the signature permits null; an implementation must check before reading it.
    virtual void DispatchTreeReadyForRetirement(const TreeType* treeType) = 0;
    virtual void DispatchUIShopOpened(const std::string& origin) = 0;
    // "uiScreenShow": the screen the player now looks at.
    virtual void DispatchUIScreenOpened(ScreenCategory category, const std::string& screenName) = 0;
};

// Drops every report; stands in until the game starts its analytics.
class NullAnalyticsService : public IAnalyticsService {
public:
    // Sets nothing up, so the reports below work without it.
    void Initialize() override {}
    void Prewarm() override {}
    void DispatchGameInitialized() override {}
    void DispatchItemPickup(const ItemType*, int, ItemSource) override {}
    void DispatchItemSpend(const ItemType*, int, ItemSource) override {}
    void DispatchInventoryFull(ItemSource) override {}
    void DispatchInventoryExpansionBought() override {}
    void DispatchInventoryExpansionMissingResourcesBought(int, const std::vector<ItemReward>&) override {}
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int, const std::vector<ItemReward>&) override {}
    void DispatchOrderComplete(const Order&) override {}
    void DispatchQuestCompleted(const Quest&) override {}
    void DispatchDailyQuestCompleted() override {}
    void DispatchRaidStarted(const Raid&) override {}
    void DispatchRaidNodeSuccess(const RaidNode&) override {}
    void DispatchRaidFailed(const RaidNode&) override {}
    void DispatchRaidCompleted(const Raid&) override {}
    void DispatchTreeReadyForRetirement(const TreeType*) override {}
    void DispatchUIShopOpened(const std::string&) override {}
    void DispatchUIScreenOpened(ScreenCategory, const std::string&) override {}
};

}  // namespace canopy
