/*
 * Turns things that happen in the game into named analytics events and hands them to the event
 * log. A Dispatch method builds an AnalyticsEvent with its own parameters, often through a small
 * helper shared by related events, and passes it to SendEvent, which adds the player's progress,
 * writes a debug log line if wanted and records it. Initialize has to run before the dispatches,
 * because it settles the environment, the debug flag and the user id the log starts with. Amounts
 * and limits are read from the live world at the moment of the call, with zeros when there is
 * none.
 */
#include "game/services/LocalAnalyticsService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/BuildParameters.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/StoreEntity.h"
#include "game/services/ProductReceipt.h"
#include "game/services/StoreProduct.h"
#include "game/world/DecorationType.h"
#include "game/world/JobType.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

constexpr const char* BROKEN_EVENT_INFO =
    "This event exists to test whether a broken event shows up in the analytics service's debug panel.";

// Data assets travel as their asset names.
std::string NameOf(const engine::Asset* asset) { return asset ? asset->Name() : "None"; }
std::string NameOf(ItemSource source) { return std::string(ToString(source)); }

// Null while no world exists, so callers test it and send zeros instead. The raw pointer is used
// only within one call and is not stored.
const World* LiveWorld() { return World::Instance().get(); }

int BackpackMax() {
    const World* world = LiveWorld();
    return world ? world->Inventory.GetMaxSize(Inventory::InventoryType::Backpack) : 0;
}

// Keeps the user id the same between sessions: the first call with a runtime creates a Guid and
// stores it under USER_ID_KEY, and later calls read it back. Without a runtime there are no
// preferences to store it in, so each call returns a new id.
std::string LoadUserId() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (!runtime) return engine::Guid::NewText();
    engine::Preferences& prefs = runtime->Prefs();
    std::string id = prefs.GetString(LocalAnalyticsService::USER_ID_KEY);
    if (id.empty()) {
        id = engine::Guid::NewText();
        prefs.SetString(LocalAnalyticsService::USER_ID_KEY, id);
    }
    return id;
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::filesystem::path dataFolder) : eventLog(std::move(dataFolder)) {}

void LocalAnalyticsService::Initialize() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    if (runtime) configuration = AnalyticsConfiguration::Load(runtime->ContentRoot() / "Resources");
    debugBuild = runtime && BuildParameters::DebugBuild();
    // Set after Load, so the kind of build decides the environment whatever the loaded
    // configuration says. EnvironmentName is read below, so this must stay ahead of Start. Without
    // a runtime debugBuild is false, which gives the live environment.
    configuration.Environment = debugBuild ? AnalyticsConfiguration::DEVELOPMENT : AnalyticsConfiguration::LIVE;
    const std::string userId = LoadUserId();
    eventLog.Start(userId, configuration.EnvironmentName());
    engine::Log::Info("Analytics: started with the user id " + userId);
}

// Adds the build version, level and hard currency that accompany each event sent through
// SendEvent. The hard currency type is asked for only when a world exists, and its amount is 0
// when either is missing, so events sent before a world is there still carry the same set of
// parameters.
void LocalAnalyticsService::AddProgress(AnalyticsEvent& event) {
    const World* world = LiveWorld();
    const ItemType* hardCurrency = world ? ItemType::HardCurrency() : nullptr;
    event.Add("buildVersion", std::string(BuildParameters::BuildVersion))
        .Add("experienceLevel", world ? world->ExperienceLevelWithProgress() : 0.0f)
        .Add("hardCurrency", hardCurrency ? world->Inventory.GetAmount(hardCurrency) : 0);
}

void LocalAnalyticsService::LogEventData(const AnalyticsEvent& event) {
    // This is a copy, so masking the id below leaves the event that SendEvent records untouched.
    nlohmann::ordered_json parameters = event.ParametersJson();
    // The advertising id identifies the player: it goes to analytics only.
    if (parameters.contains("advertisingID")) parameters["advertisingID"] = "(not logged)";
    engine::Log::Info(event.Name + ":\n" + parameters.dump());
}

// Takes the event by value because AddProgress changes it. The progress is added before the
// logging, so the debug line shows the same parameters that are recorded, apart from the masked
// advertising id. The log line needs both the caller's debugLog and a debug build; recording
// depends on neither.
void LocalAnalyticsService::SendEvent(AnalyticsEvent event, bool debugLog) {
    AddProgress(event);
    if (debugLog && debugBuild) LogEventData(event);
    eventLog.RecordEvent(event);
}

// Lists each item type once, in order of first appearance, and leaves the amounts out. Rewards of
// Wood, Stone and Wood again give "Wood,Stone". Types are compared by pointer, and a null type is
// written as None.
std::string LocalAnalyticsService::GetItemTypesAsString(const Items& pairs) {
    std::vector<const ItemType*> types;
    for (const ItemReward& pair : pairs)
        if (std::find(types.begin(), types.end(), pair.itemType) == types.end()) types.push_back(pair.itemType);
    std::string text;
    for (const ItemType* type : types) text += NameOf(type) + ",";
    // Drops the comma after the last name. The test is needed because pop_back on an empty string
    // is undefined, and an empty list must give empty text.
    if (!text.empty()) text.pop_back();
    return text;
}

// Unlike the overload for rewards, this keeps duplicates: two lines for the same type name it
// twice. A null line, or a line without a type, still takes its place as None.
std::string LocalAnalyticsService::GetItemTypesAsString(const Order& order) {
    std::string text;
    for (const auto& line : order.Items) text += NameOf(line ? line->ItemType : nullptr) + ",";
    if (!text.empty()) text.pop_back();
    return text;
}

// Converts a price to the whole number of minor units the transaction record carries: 19.99 USD
// becomes 1999, 500 JPY stays 500 and 1.25 KWD becomes 1250. Codes are compared exactly, so a code
// in neither list, including one in lower case, is taken to have two decimals.
int LocalAnalyticsService::ToSmallestCurrencyUnit(const std::string& isoCurrencyCode, double price) {
    static const std::vector<std::string> NO_DECIMALS = {"BIF", "CLP", "DJF", "GNF", "ISK", "JPY", "KMF", "KRW",
                                                         "PYG", "RWF", "UGX", "VND", "VUV", "XAF", "XOF", "XPF"};
    static const std::vector<std::string> THREE_DECIMALS = {"BHD", "IQD", "JOD", "KWD", "LYD", "OMR", "TND"};
    const auto listed = [&](const std::vector<std::string>& codes) {
        return std::find(codes.begin(), codes.end(), isoCurrencyCode) != codes.end();
    };
    const double scale = listed(NO_DECIMALS) ? 1.0 : listed(THREE_DECIMALS) ? 1000.0 : 100.0;
    // Rounds instead of truncating, because 19.99 * 100 comes out slightly below 1999 in binary
    // floating point and a plain cast would give 1998.
    return static_cast<int>(std::lround(price * scale));
}

// --- general ---

void LocalAnalyticsService::DispatchBrokenEvent(const std::string& payload) {
    // Add returns a reference to the event it changed, so std::move is needed to move the
    // temporary into SendEvent's parameter instead of copying it. The dispatches below use the
    // same pattern; an event passed on without a chained Add needs no move.
    SendEvent(
        std::move(AnalyticsEvent("brokenEvent").Add("info", std::string(BROKEN_EVENT_INFO)).Add("payload", payload)));
}

void LocalAnalyticsService::DispatchGameInitialized() {
    // This device offers no advertising identifier.
    advertisingIdentifier = "UNSUPPORTED";
    SendGameInitialized();
}

void LocalAnalyticsService::SendGameInitialized() {
    SendEvent(std::move(AnalyticsEvent("gameInitialized").Add("advertisingID", advertisingIdentifier)));
}

void LocalAnalyticsService::DispatchExperienceLevelUp() { SendEvent(AnalyticsEvent("experienceLevelUp")); }

// --- screens, settings and the session ---

void LocalAnalyticsService::DispatchUIScreenOpened(ScreenCategory screenCategory, const std::string& screenName) {
    // Remembered for DispatchGameFocusChanged, which has no screen argument of its own and reports
    // the screen opened last.
    currentScreenCategory = screenCategory;
    currentScreenName = screenName;
    SendEvent(std::move(AnalyticsEvent("uiScreenShow")
                            .Add("screenCategory", std::string(ToString(screenCategory)))
                            .Add("screenName", screenName)));
}

void LocalAnalyticsService::DispatchUIClickedOutOfGame(const std::string& screenName,
                                                       const std::string& targetLocation) {
    SendEvent(
        std::move(AnalyticsEvent("uiClickOut").Add("screenName", screenName).Add("linkLocation", targetLocation)));
}

void LocalAnalyticsService::DispatchUIShopOpened(const std::string& origin) {
    SendEvent(std::move(AnalyticsEvent("uiShopOpened").Add("clickOrigin", origin)));
}

void LocalAnalyticsService::DispatchSettingChanged(SettingName settingName, const std::string& newValue) {
    SendEvent(std::move(AnalyticsEvent("settingSet")
                            .Add("settingName", std::string(ToString(settingName)))
                            .Add("settingValue", newValue)));
}

void LocalAnalyticsService::DispatchProgressionReset() { SendEvent(AnalyticsEvent("progressReset")); }

void LocalAnalyticsService::DispatchGameEnded() { SendEvent(AnalyticsEvent("gameEnded")); }

// One method serves two event names, chosen by focus. Both carry the category and name stored by
// DispatchUIScreenOpened; until a first screen is opened these hold their initial values.
void LocalAnalyticsService::DispatchGameFocusChanged(bool focus) {
    SendEvent(std::move(AnalyticsEvent(focus ? "gameFocusIn" : "gameFocusOut")
                            .Add("screenCategory", std::string(ToString(currentScreenCategory)))
                            .Add("screenName", currentScreenName)));
}

// --- jobs ---

void LocalAnalyticsService::DispatchJobStarted(const JobType* jobType) {
    SendEvent(std::move(AnalyticsEvent("jobStarted").Add("jobTypeName", NameOf(jobType))));
}

void LocalAnalyticsService::DispatchJobSpeeded(const JobType* jobType) {
    SendEvent(std::move(AnalyticsEvent("jobSpeeded").Add("jobTypeName", NameOf(jobType))));
}

void LocalAnalyticsService::DispatchJobCompleted(const JobType* jobType) {
    SendEvent(std::move(AnalyticsEvent("jobCompleted").Add("jobTypeName", NameOf(jobType))));
}

// Sent when the job did not start for lack of items; DispatchStartJobMissingResourcesBought below
// covers the case where the missing items were bought. Both list the missing types without
// amounts, so how many were short cannot be read from the event. Converters, orders, stores, the
// inventory and decorations have the same pair of events.
void LocalAnalyticsService::DispatchJobNotStartedInsufficientResources(const JobType* jobType,
                                                                       const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("jobNotStartedInsufficientResources")
                            .Add("jobTypeName", NameOf(jobType))
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchStartJobMissingResourcesBought(const JobType* jobType, const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("jobStartMissingResourcesBought")
                            .Add("jobTypeName", NameOf(jobType))
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

// --- resource converters ---

namespace {

// Builds the part shared by the converter events about an item and returns it by value, so callers
// can send it as it is or first add the missing items. It leaves progress to SendEvent, which adds
// it once.
AnalyticsEvent ConverterEvent(const char* name, ItemSource itemSource, const ItemType* itemType) {
    AnalyticsEvent event(name);
    event.Add("resourceConverterName", NameOf(itemSource)).Add("itemTypeName", NameOf(itemType));
    return event;
}

// The meaning of slotCount depends on the event: the count after the purchase for
// resourceConverterSlotBought, and the count the player was trying to reach for the two events
// about missing resources.
AnalyticsEvent ConverterSlotEvent(const char* name, ItemSource itemSource, int slotCount) {
    AnalyticsEvent event(name);
    event.Add("resourceConverterName", NameOf(itemSource)).Add("slotCount", slotCount);
    return event;
}

}  // namespace

void LocalAnalyticsService::DispatchResourceConverterStarted(ItemSource itemSource, const ItemType* itemType) {
    SendEvent(ConverterEvent("resourceConverterStarted", itemSource, itemType));
}

void LocalAnalyticsService::DispatchResourceConverterSpeeded(ItemSource itemSource, const ItemType* itemType) {
    SendEvent(ConverterEvent("resourceConverterSpeeded", itemSource, itemType));
}

void LocalAnalyticsService::DispatchResourceConverterCompleted(ItemSource itemSource, const ItemType* itemType) {
    SendEvent(ConverterEvent("resourceConverterCompleted", itemSource, itemType));
}

void LocalAnalyticsService::DispatchResourceConverterNotStartedInsufficientResources(ItemSource itemSource,
                                                                                     const ItemType* itemType,
                                                                                     const Items& missingItems) {
    SendEvent(std::move(ConverterEvent("resourceConverterNotStartedInsufficientResources", itemSource, itemType)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchResourceConverterStartMissingResourcesBought(ItemSource itemSource,
                                                                                 const ItemType* itemType,
                                                                                 const Items& missingItems) {
    SendEvent(std::move(ConverterEvent("resourcesConverterStartMissingResourcesBought", itemSource, itemType)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchResourceConverterSlotBought(ItemSource itemSource, int newSlotCount) {
    SendEvent(ConverterSlotEvent("resourceConverterSlotBought", itemSource, newSlotCount));
}

void LocalAnalyticsService::DispatchResourceConverterSlotNotBoughtInsufficientResources(ItemSource itemSource,
                                                                                        int targetSlotCount,
                                                                                        const Items& missingItems) {
    SendEvent(
        std::move(ConverterSlotEvent("resourceConverterSlotNotBoughtInsufficientResources", itemSource, targetSlotCount)
                      .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchResourceConverterSlotMissingResourcesBought(ItemSource itemSource,
                                                                                int targetSlotCount,
                                                                                const Items& missingItems) {
    SendEvent(
        std::move(ConverterSlotEvent("resourceConverterSlotInsufficientResourcesBought", itemSource, targetSlotCount)
                      .Add("missingItems", GetItemTypesAsString(missingItems))));
}

// --- orders and stores ---

namespace {

// orderedItems covers the whole order, duplicates included, while the missingItems that two of the
// callers add names a single item type.
AnalyticsEvent OrderEvent(const char* name, const Order& order) {
    AnalyticsEvent event(name);
    event.Add("ordererName", NameOf(order.Source()))
        .Add("orderedItems", LocalAnalyticsService::GetItemTypesAsString(order));
    return event;
}

AnalyticsEvent StoreEvent(const char* name, ItemSource itemSource, const StoreItem& storeItem) {
    AnalyticsEvent event(name);
    event.Add("storeName", NameOf(itemSource)).Add("itemTypeName", NameOf(storeItem.Reward.itemType));
    return event;
}

}  // namespace

void LocalAnalyticsService::DispatchOrderComplete(const Order& order) { SendEvent(OrderEvent("orderComplete", order)); }

// One missing line is reported at a time, so the parameter is a single type name rather than a
// list; a null type gives None.
void LocalAnalyticsService::DispatchOrderNotCompleteInsufficientResources(const Order& order,
                                                                          const OrderItem& missingItem) {
    SendEvent(std::move(
        OrderEvent("orderNotCompleteInsufficientResources", order).Add("missingItems", NameOf(missingItem.ItemType))));
}

void LocalAnalyticsService::DispatchOrderMissingResourcesBought(const Order& order, const OrderItem& missingItem) {
    SendEvent(std::move(OrderEvent("orderCompleteInsufficientResourcesBought", order)
                            .Add("missingItems", NameOf(missingItem.ItemType))));
}

void LocalAnalyticsService::DispatchStoreItemBought(ItemSource itemSource, const StoreItem& storeItem) {
    SendEvent(StoreEvent("storeItemBought", itemSource, storeItem));
}

void LocalAnalyticsService::DispatchStoreItemNotBoughtInsufficientResources(ItemSource itemSource,
                                                                            const StoreItem& storeItem,
                                                                            const Items& missingItems) {
    SendEvent(std::move(StoreEvent("storeItemNotBoughtInsufficientResources", itemSource, storeItem)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchStoreItemMissingResourcesBought(ItemSource itemSource, const StoreItem& storeItem,
                                                                    const Items& missingItems) {
    SendEvent(std::move(StoreEvent("storeItemInsufficientResourcesBought", itemSource, storeItem)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

// --- the inventory ---

void LocalAnalyticsService::DispatchInventoryFull(ItemSource source) {
    SendEvent(std::move(
        AnalyticsEvent("inventoryFull").Add("pickupSource", NameOf(source)).Add("inventoryMax", BackpackMax())));
}

// inventoryMax is read from the world during the call, so it shows the enlarged backpack only if
// the expansion was applied beforehand. Without a world it is 0.
void LocalAnalyticsService::DispatchInventoryExpansionBought() {
    SendEvent(std::move(AnalyticsEvent("inventoryExpansionBought").Add("inventoryMax", BackpackMax())));
}

// The backpack has not grown at this point, so the caller passes the size it was meant to reach,
// sent as targetInventoryMax instead of the current inventoryMax.
void LocalAnalyticsService::DispatchInventoryExpansionNotBoughtInsufficientResources(int targetInventoryCount,
                                                                                     const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("inventoryExpansionNotBoughtInsufficientResources")
                            .Add("targetInventoryMax", targetInventoryCount)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchInventoryExpansionMissingResourcesBought(int targetInventoryCount,
                                                                             const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("inventoryExpansionInsufficientResourcesBought")
                            .Add("targetInventoryMax", targetInventoryCount)
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

namespace {

// Serves pickups and spends, which differ only in the event name and the names of two parameters.
// The amount is the change, while the two new amounts are read from the live inventory. Call it
// after the inventory has changed: picking up 3 with 10 held reports 13 then, but 10 if called
// before.
AnalyticsEvent ItemEvent(const char* name, const char* sourceParameter, const char* amountParameter,
                         const ItemType* itemType, int amount, ItemSource source) {
    const World* world = LiveWorld();
    AnalyticsEvent event(name);
    event.Add("itemTypeName", NameOf(itemType))
        .Add(sourceParameter, NameOf(source))
        .Add(amountParameter, amount)
        .Add("newTypeInInventoryAmount", world ? world->Inventory.GetAmount(itemType) : 0)
        .Add("newTotalInInventoryAmount",
             world ? world->Inventory.GetSpaceOccupied(Inventory::InventoryType::Backpack) : 0);
    return event;
}

}  // namespace

void LocalAnalyticsService::DispatchItemPickup(const ItemType* itemType, int amount, ItemSource source) {
    SendEvent(ItemEvent("itemPickup", "pickupSource", "pickupAmount", itemType, amount, source));
}

// The amount goes out with the sign the caller gave it; only the name spendAmount marks it as a
// decrease.
void LocalAnalyticsService::DispatchItemSpend(const ItemType* itemType, int amount, ItemSource source) {
    SendEvent(ItemEvent("itemSpend", "spendLocation", "spendAmount", itemType, amount, source));
}

// --- animals, raids, trees and decorations ---

void LocalAnalyticsService::DispatchAnimalGathered(const AnimalType* animalType) {
    // The total comes from the world's AnimalFactTracker at this moment, so it includes the animal
    // just gathered only if the tracker was updated first.
    const World* world = LiveWorld();
    SendEvent(std::move(AnalyticsEvent("animalGathered")
                            .Add("animalName", NameOf(animalType))
                            .Add("animalAmountGathered", world ? world->AnimalFactTracker.GetAmount(animalType) : 0)));
}

// A raid without a type, or a node without a scenario, sends an empty name.
namespace {

std::string RaidName(const Raid* raid) { return raid && raid->Type ? raid->Type->Name() : std::string(); }

// Identifies a node by raid name, scenario and its index within the raid, as the raid name alone
// is the same for all its nodes. The failed and succeeded events share it, so their parameters
// match and can be compared.
AnalyticsEvent RaidNodeEvent(const char* name, const RaidNode& node) {
    AnalyticsEvent event(name);
    event.Add("raidName", RaidName(node.Raid()))
        .Add("raidScenario", node.Scenario ? node.Scenario->Name() : std::string())
        .Add("raidNodeIndex", node.IndexInRaid());
    return event;
}

}  // namespace

void LocalAnalyticsService::DispatchRaidStarted(const Raid& raid) {
    SendEvent(std::move(AnalyticsEvent("raidStarted").Add("raidName", RaidName(&raid))));
}
// A failure is reported for the node, as raidNodeFailed with its index, rather than for the raid
// as a whole.
void LocalAnalyticsService::DispatchRaidFailed(const RaidNode& node) { SendEvent(RaidNodeEvent("raidNodeFailed", node)); }
void LocalAnalyticsService::DispatchRaidNodeSuccess(const RaidNode& node) {
    SendEvent(RaidNodeEvent("raidNodeSucceeded", node));
}
void LocalAnalyticsService::DispatchRaidCompleted(const Raid& raid) {
    SendEvent(std::move(AnalyticsEvent("raidCompleted").Add("raidName", RaidName(&raid))));
}

void LocalAnalyticsService::DispatchTreeReadyForRetirement(const TreeType* treeType) {
    SendEvent(std::move(AnalyticsEvent("treeReadyForRetirement").Add("treeTypeName", NameOf(treeType))));
}

// Has the same parameter as treeReadyForRetirement, so the two events can be matched by tree type,
// though not by single tree.
void LocalAnalyticsService::DispatchTreeRetired(const TreeType* treeType) {
    SendEvent(std::move(AnalyticsEvent("treeRetired").Add("treeTypeName", NameOf(treeType))));
}

// The position and the item source are not sent.
void LocalAnalyticsService::DispatchDecorationBought(const DecorationType* decorationType, const engine::Vector3&) {
    SendEvent(std::move(AnalyticsEvent("decorationBought").Add("decorationName", NameOf(decorationType))));
}

void LocalAnalyticsService::DispatchDecorationMissingResourcesBought(ItemSource, const DecorationType* decorationType,
                                                                     const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("decorationMissingResourcesBought")
                            .Add("decorationName", NameOf(decorationType))
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

void LocalAnalyticsService::DispatchDecorationNotBoughtInsufficientResources(ItemSource, const DecorationType* decorationType,
                                                                             const Items& missingItems) {
    SendEvent(std::move(AnalyticsEvent("decorationNotBoughtInsufficientResources")
                            .Add("decorationName", NameOf(decorationType))
                            .Add("missingItems", GetItemTypesAsString(missingItems))));
}

// --- purchases and goals ---

void LocalAnalyticsService::DispatchIAPPurchase(const std::string& productName, int hardCurrencyObtained,
                                                const StoreProduct& purchasedProduct, const ProductReceipt* receipt) {
    // A purchase leaves two records: this event, which passes through SendEvent and gains the
    // progress values, and the transaction below, which goes straight to the event log without
    // them and without a debug line.
    SendEvent(std::move(
        AnalyticsEvent("iapPurchase").Add("productID", productName).Add("hardCurrencyObtained", hardCurrencyObtained)));
    // Brace lists of name and value pairs become JSON objects, and the extra braces around the
    // currency make virtualCurrencies an array with one object; dropping them would change the
    // shape. For 500 bought at 19.99 USD, the received amount is 500 and the spent part has type
    // USD and amount 1999.
    nlohmann::ordered_json transaction = {
        {"transactionName", "BUY_IAP_" + productName},
        {"transactionType", "PURCHASE"},
        {"productsReceived",
         {{"virtualCurrencies", {{{"name", "SUNS"}, {"type", "PREMIUM_GRIND"}, {"amount", hardCurrencyObtained}}}}}},
        {"productsSpent",
         {{"realCurrency",
           {{"type", purchasedProduct.IsoCurrencyCode},
            {"amount", ToSmallestCurrencyUnit(purchasedProduct.IsoCurrencyCode, purchasedProduct.LocalizedPrice)}}}}}};
    // A null receipt leaves the server, receipt and signature keys out altogether instead of
    // sending them empty; the transaction is still recorded.
    if (receipt) {
        transaction["transactionServer"] = "GOOGLE";
        transaction["transactionReceipt"] = receipt->PayloadAndroid.json;
        transaction["transactionReceiptSignature"] = receipt->PayloadAndroid.signature;
    }
    eventLog.RecordTransaction(transaction);
}

void LocalAnalyticsService::DispatchQuestCompleted(const Quest& quest) {
    // A quest without a type is still reported, with an empty name and guid. The guid is the
    // type's, so two quests of the same type send the same one.
    const QuestType* type = quest.QuestType;
    SendEvent(std::move(AnalyticsEvent("questCompleted")
                            .Add("questName", type ? type->Name() : std::string())
                            .Add("questGuid", type ? type->Guid() : std::string())));
}

void LocalAnalyticsService::DispatchDailyQuestCompleted() { SendEvent(AnalyticsEvent("dailyQuestCompleted")); }

}  // namespace canopy
