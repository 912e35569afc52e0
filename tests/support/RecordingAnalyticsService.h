/*
 * Stands in for the analytics service and turns each report into data a test can compare. Each
 * dispatch call adds exactly one name to a common list, which gives the order across all kinds of
 * report. Item, screen and raid reports also add an entry to a list of their own, in the same
 * order, so the second itemPickup name belongs to the second pickup. Most other arguments are
 * dropped. The class itself clears nothing, so a test that starts afresh midway should clear a
 * detail list together with the names.
 */
#pragma once
// Keeps every report in order, to assert what the game told analytics: the
// event names in events, item gains and losses with their arguments, and the
// screens reported as opened and the raid reports with their fields.

#include <string>
#include <utility>
#include <vector>

#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/services/IAnalyticsService.h"

namespace testing_support {

// Tests compare the recorded strings, so those are what must stay stable. They do not always
// follow the method names: several methods ending in MissingResourcesBought record a name ending
// in InsufficientResourcesBought. Look up the string here before asserting on it.
class RecordingAnalyticsService : public canopy::IAnalyticsService {
public:
    // One gain or loss of items, with the arguments just as they were passed.
    struct ItemEvent {
        // Not owned: read through it only while the item type is alive, though the service itself
        // may be held longer.
        const canopy::ItemType* itemType;
        int amount;
        canopy::ItemSource source;
    };

    // Holds copies of names instead of pointers, so an entry stays readable after the raid or its
    // node has changed or gone.
    struct RaidEvent {
        std::string name;
        std::string raid;
        // Empty for reports about a whole raid, and for a node without a scenario.
        std::string scenario;
        // The node's place in its raid, or -1 when the report is about the whole raid.
        int nodeIndex;

        // Compares all four fields, so a test can check an entry, or the whole list, against
        // expected values in one step.
        bool operator==(const RaidEvent&) const = default;
    };

    void Initialize() override { events.push_back("initialize"); }
    void Prewarm() override { events.push_back("prewarm"); }
    // The name and the details go to separate lists; both must be added in the same call, or the
    // two would no longer pair up by position.
    void DispatchItemPickup(const canopy::ItemType* type, int amount, canopy::ItemSource source) override {
        events.push_back("itemPickup");
        pickups.push_back({type, amount, source});
    }
    void DispatchItemSpend(const canopy::ItemType* type, int amount, canopy::ItemSource source) override {
        events.push_back("itemSpend");
        spends.push_back({type, amount, source});
    }
    // The origin becomes part of the name: an origin of "hud" is recorded as "uiShopOpened:hud". A
    // test that looks for the bare name will not find it.
    void DispatchUIShopOpened(const std::string& origin) override { events.push_back("uiShopOpened:" + origin); }
    // The name in events is the same for all screens; which screen it was is found only in
    // screens.
    void DispatchUIScreenOpened(canopy::ScreenCategory category, const std::string& name) override {
        events.push_back("uiScreenShow");
        screens.emplace_back(category, name);
    }
    // One method gives two different names, so gaining and losing focus can be told apart without
    // a detail list.
    void DispatchGameFocusChanged(bool focus) override { events.push_back(focus ? "gameFocusIn" : "gameFocusOut"); }
    void DispatchBrokenEvent(const std::string&) override { events.push_back("brokenEvent"); }
    void DispatchGameInitialized() override { events.push_back("gameInitialized"); }
    void DispatchExperienceLevelUp() override { events.push_back("experienceLevelUp"); }
    void DispatchUIClickedOutOfGame(const std::string&, const std::string&) override { events.push_back("uiClickOut"); }
    // Neither the setting nor its new value is kept, so a test can assert only that some setting
    // was reported.
    void DispatchSettingChanged(canopy::SettingName, const std::string&) override { events.push_back("settingSet"); }
    void DispatchProgressionReset() override { events.push_back("progressReset"); }
    void DispatchGameEnded() override { events.push_back("gameEnded"); }
    void DispatchJobStarted(const canopy::JobType*) override { events.push_back("jobStarted"); }
    void DispatchJobSpeeded(const canopy::JobType*) override { events.push_back("jobSpeeded"); }
    void DispatchJobCompleted(const canopy::JobType*) override { events.push_back("jobCompleted"); }
    // From here on, job, converter, order, shop and inventory reports keep only their name. To
    // assert on a job or on the missing items, a test needs a new detail list filled here.
    void DispatchJobNotStartedInsufficientResources(const canopy::JobType*, const Items&) override {
        events.push_back("jobNotStartedInsufficientResources");
    }
    void DispatchStartJobMissingResourcesBought(const canopy::JobType*, const Items&) override {
        events.push_back("jobStartMissingResourcesBought");
    }
    void DispatchResourceConverterStarted(canopy::ItemSource, const canopy::ItemType*) override {
        events.push_back("resourceConverterStarted");
    }
    void DispatchResourceConverterSpeeded(canopy::ItemSource, const canopy::ItemType*) override {
        events.push_back("resourceConverterSpeeded");
    }
    void DispatchResourceConverterCompleted(canopy::ItemSource, const canopy::ItemType*) override {
        events.push_back("resourceConverterCompleted");
    }
    void DispatchResourceConverterNotStartedInsufficientResources(canopy::ItemSource, const canopy::ItemType*,
                                                                  const Items&) override {
        events.push_back("resourceConverterNotStartedInsufficientResources");
    }
    void DispatchResourceConverterStartMissingResourcesBought(canopy::ItemSource, const canopy::ItemType*,
                                                              const Items&) override {
        // This name begins with "resources", unlike the other converter names, and a test has to
        // spell it the same way.
        events.push_back("resourcesConverterStartMissingResourcesBought");
    }
    void DispatchResourceConverterSlotBought(canopy::ItemSource, int) override {
        events.push_back("resourceConverterSlotBought");
    }
    void DispatchResourceConverterSlotNotBoughtInsufficientResources(canopy::ItemSource, int, const Items&) override {
        events.push_back("resourceConverterSlotNotBoughtInsufficientResources");
    }
    void DispatchResourceConverterSlotMissingResourcesBought(canopy::ItemSource, int, const Items&) override {
        events.push_back("resourceConverterSlotInsufficientResourcesBought");
    }
    void DispatchOrderComplete(const canopy::Order&) override { events.push_back("orderComplete"); }
    void DispatchOrderNotCompleteInsufficientResources(const canopy::Order&, const canopy::OrderItem&) override {
        events.push_back("orderNotCompleteInsufficientResources");
    }
    void DispatchOrderMissingResourcesBought(const canopy::Order&, const canopy::OrderItem&) override {
        events.push_back("orderCompleteInsufficientResourcesBought");
    }
    // The name is the same for whatever item was bought and wherever it came from.
    void DispatchStoreItemBought(canopy::ItemSource, const canopy::StoreItem&) override {
        events.push_back("storeItemBought");
    }
    void DispatchStoreItemNotBoughtInsufficientResources(canopy::ItemSource, const canopy::StoreItem&,
                                                         const Items&) override {
        events.push_back("storeItemNotBoughtInsufficientResources");
    }
    void DispatchStoreItemMissingResourcesBought(canopy::ItemSource, const canopy::StoreItem&, const Items&) override {
        events.push_back("storeItemInsufficientResourcesBought");
    }
    void DispatchInventoryFull(canopy::ItemSource) override { events.push_back("inventoryFull"); }
    void DispatchInventoryExpansionBought() override { events.push_back("inventoryExpansionBought"); }
    void DispatchInventoryExpansionNotBoughtInsufficientResources(int, const Items&) override {
        events.push_back("inventoryExpansionNotBoughtInsufficientResources");
    }
    void DispatchInventoryExpansionMissingResourcesBought(int, const Items&) override {
        events.push_back("inventoryExpansionInsufficientResourcesBought");
    }
    void DispatchAnimalGathered(const canopy::AnimalType*) override { events.push_back("animalGathered"); }
    // A whole raid has no single node, so null is passed and the entry gets an empty scenario and
    // index -1.
    void DispatchRaidStarted(const canopy::Raid& raid) override { RecordRaid("raidStarted", &raid, nullptr); }
    // Recorded as the failure of a node, which is what the argument describes; the raid is reached
    // through the node.
    void DispatchRaidFailed(const canopy::RaidNode& node) override { RecordRaid("raidNodeFailed", node.Raid(), &node); }
    void DispatchRaidNodeSuccess(const canopy::RaidNode& node) override {
        RecordRaid("raidNodeSucceeded", node.Raid(), &node);
    }
    void DispatchRaidCompleted(const canopy::Raid& raid) override { RecordRaid("raidCompleted", &raid, nullptr); }
    void DispatchTreeReadyForRetirement(const canopy::TreeType*) override {
        events.push_back("treeReadyForRetirement");
    }
    void DispatchTreeRetired(const canopy::TreeType*) override { events.push_back("treeRetired"); }
    void DispatchDecorationBought(const canopy::DecorationType*, const engine::Vector3&) override {
        events.push_back("decorationBought");
    }
    void DispatchDecorationMissingResourcesBought(canopy::ItemSource, const canopy::DecorationType*,
                                                  const Items&) override {
        events.push_back("decorationMissingResourcesBought");
    }
    void DispatchDecorationNotBoughtInsufficientResources(canopy::ItemSource, const canopy::DecorationType*,
                                                          const Items&) override {
        events.push_back("decorationNotBoughtInsufficientResources");
    }
    // Product, price and receipt are dropped, and a null receipt is recorded no differently from a
    // real one.
    void DispatchIAPPurchase(const std::string&, int, const canopy::StoreProduct&,
                             const canopy::ProductReceipt*) override {
        events.push_back("iapPurchase");
    }
    void DispatchQuestCompleted(const canopy::Quest&) override { events.push_back("questCompleted"); }
    void DispatchDailyQuestCompleted() override { events.push_back("dailyQuestCompleted"); }

    // The fields as they were when reported: a failed node's scenario is
    // replaced right after its report.
    void RecordRaid(const char* name, const canopy::Raid* raid, const canopy::RaidNode* node) {
        // Raid reports go into the common list too, so their order against other reports can be
        // checked.
        events.push_back(name);
        // Starts from the values for a report without a node. A missing raid or raid type gives an
        // empty name instead of a crash, so bare test objects can be reported. For a raid type
        // named "Storm", raidStarted gives {"raidStarted", "Storm", "", -1}.
        RaidEvent event{name, raid && raid->Type ? raid->Type->Name() : std::string(), std::string(), -1};
        if (node && node->Scenario) event.scenario = node->Scenario->Name();
        // Separate from the scenario check, so a node without a scenario still gets its index.
        if (node) event.nodeIndex = node->IndexInRaid();
        raids.push_back(event);
    }

    // One name for each dispatch call, oldest first; its size is the number of reports so far.
    std::vector<std::string> events;
    // Gains and losses are kept apart, so their order relative to each other can be read only from
    // events.
    std::vector<ItemEvent> pickups;
    std::vector<ItemEvent> spends;
    std::vector<std::pair<canopy::ScreenCategory, std::string>> screens;
    // Holds raid and node reports together, told apart by name.
    std::vector<RaidEvent> raids;
};

}  // namespace testing_support
