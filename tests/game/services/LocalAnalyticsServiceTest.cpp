// The events of the analytics layer: names, parameters in order with the
// three common ones last, the event log in the data folder, and what never
// reaches the log or the file.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/StoreEntity.h"
#include "game/services/Analytics.h"
#include "game/services/LocalAnalyticsService.h"
#include "game/services/ProductReceipt.h"
#include "game/services/StoreProduct.h"
#include "game/world/JobType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using canopy::ItemReward;
using canopy::ItemSource;
using canopy::LocalAnalyticsService;
using nlohmann::ordered_json;

// Appended to the expected names of an event in this order. The comparison is by position, so
// reordering them in the service breaks the test as surely as dropping one.
const std::vector<std::string> COMMON = {"buildVersion", "experienceLevel", "hardCurrency"};

// Gives the tests a world with known items, an empty data folder and a sink for log lines. A test
// starts the service itself through Start(), because what it prepares beforehand, such as a
// configuration file or an oversized log, has to be in place by then.
class LocalAnalytics : public ::testing::Test {
protected:
    // MakeWorld() comes first because the item lookups and the inventory depend on it. The 7 units
    // of hard currency let a test tell a real amount from the default 0. The sink already exists
    // when this body runs, so set-up messages may be in it.
    LocalAnalytics() {
        t.MakeWorld();
        wood = t.Find<canopy::ItemType>(testing_support::WorldFixture::WOOD);
        water = t.Find<canopy::ItemType>(testing_support::WorldFixture::WATER);
        hardCurrency = canopy::ItemType::HardCurrency();
        t.world->Inventory.Add(hardCurrency, 7, ItemSource::Debug);
    }

    // Sets the build flag before the service is constructed, so that construction and Initialize()
    // both see it. Calls within one test share the same folder, so a second service continues with
    // the files of the first, like a second run of the game.
    std::unique_ptr<LocalAnalyticsService> Start(bool debugBuild = false) {
        canopy::WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild",
                                                                                debugBuild ? "true" : "false");
        auto service = std::make_unique<LocalAnalyticsService>(folder.Path());
        service->Initialize();
        return service;
    }

    // Reads the log afresh on each call, one JSON object per line. A file that does not exist yet
    // gives an empty list, since getline fails at once; a line that is not JSON throws and fails
    // the test.
    std::vector<ordered_json> Lines() const {
        std::vector<ordered_json> lines;
        std::ifstream in(folder.Path() / LocalAnalyticsService::EventLogFileName());
        for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
        return lines;
    }
    // The raw text, for searching where a value must not appear at all, whatever field it might
    // hide in. A missing file gives an empty string, so callers must check for that first.
    std::string FileText() const {
        std::ifstream in(folder.Path() / LocalAnalyticsService::EventLogFileName());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Returns the names in the order of the file. This relies on ordered_json; the plain json type
    // would sort the keys and hide a wrong order.
    static std::vector<std::string> Names(const ordered_json& parameters) {
        std::vector<std::string> names;
        for (const auto& [name, value] : parameters.items()) names.push_back(name);
        return names;
    }

    testing_support::WorldFixture t;
    testing_support::TempFolder folder;
    engine::MemoryLogSink sink;
    // These three pointers are borrowed and never freed here. They are set in the constructor,
    // after the world has been made.
    const canopy::ItemType* wood = nullptr;
    const canopy::ItemType* water = nullptr;
    const canopy::ItemType* hardCurrency = nullptr;
};

// The contract of the event log as a table: a wrong name, a missing or extra parameter or a
// changed order fails the row of that event.
TEST_F(LocalAnalytics, EveryEventNamesItsParametersInOrderAndEndsWithTheCommonThree) {
    auto service = Start();
    // Two different items, handed to the rows that report missing items.
    const std::vector<ItemReward> missing = {{wood, 2, ItemSource::Unknown}, {water, 1, ItemSource::Unknown}};
    auto order = std::make_shared<canopy::Order>();
    order->Items = {std::make_shared<canopy::OrderItem>(wood, 1, ItemSource::Restaurant)};
    canopy::StoreItem offer(wood, 2, hardCurrency, 3, ItemSource::HardwareShop);

    // The event name expected in the log, the parameters of its own without the common three, and
    // the call that should produce it.
    struct Case {
        std::string event;
        std::vector<std::string> parameters;
        std::function<void()> dispatch;
    };
    // The closures capture the locals above by reference and run inside this test. Several rows
    // pass nullptr for the job, animal, tree or decoration: the event must still be written with
    // its full list of names.
    const std::vector<Case> cases = {
        {"brokenEvent", {"info", "payload"}, [&] { service->DispatchBrokenEvent("x"); }},
        {"gameInitialized", {"advertisingID"}, [&] { service->DispatchGameInitialized(); }},
        {"experienceLevelUp", {}, [&] { service->DispatchExperienceLevelUp(); }},
        {"uiScreenShow", {"screenCategory", "screenName"},
         [&] { service->DispatchUIScreenOpened(canopy::ScreenCategory::SHOP, "SHOP"); }},
        {"uiClickOut", {"screenName", "linkLocation"}, [&] { service->DispatchUIClickedOutOfGame("NEWS", "u"); }},
        {"uiShopOpened", {"clickOrigin"}, [&] { service->DispatchUIShopOpened("Suns in HUD"); }},
        {"settingSet", {"settingName", "settingValue"},
         [&] { service->DispatchSettingChanged(canopy::SettingName::SFX, "True"); }},
        {"gameFocusIn", {"screenCategory", "screenName"}, [&] { service->DispatchGameFocusChanged(true); }},
        {"jobNotStartedInsufficientResources", {"jobTypeName", "missingItems"},
         [&] { service->DispatchJobNotStartedInsufficientResources(nullptr, missing); }},
        {"resourcesConverterStartMissingResourcesBought", {"resourceConverterName", "itemTypeName", "missingItems"},
         [&] { service->DispatchResourceConverterStartMissingResourcesBought(ItemSource::Kitchen, wood, missing); }},
        {"resourceConverterSlotInsufficientResourcesBought", {"resourceConverterName", "slotCount", "missingItems"},
         [&] { service->DispatchResourceConverterSlotMissingResourcesBought(ItemSource::Kitchen, 3, missing); }},
        {"orderCompleteInsufficientResourcesBought", {"ordererName", "orderedItems", "missingItems"},
         [&] { service->DispatchOrderMissingResourcesBought(*order, *order->Items[0]); }},
        {"storeItemInsufficientResourcesBought", {"storeName", "itemTypeName", "missingItems"},
         [&] { service->DispatchStoreItemMissingResourcesBought(ItemSource::HardwareShop, offer, missing); }},
        {"inventoryFull", {"pickupSource", "inventoryMax"}, [&] { service->DispatchInventoryFull(ItemSource::Rain); }},
        {"inventoryExpansionInsufficientResourcesBought", {"targetInventoryMax", "missingItems"},
         [&] { service->DispatchInventoryExpansionMissingResourcesBought(40, missing); }},
        {"itemPickup",
         {"itemTypeName", "pickupSource", "pickupAmount", "newTypeInInventoryAmount", "newTotalInInventoryAmount"},
         [&] { service->DispatchItemPickup(wood, 2, ItemSource::Clear); }},
        {"itemSpend",
         {"itemTypeName", "spendLocation", "spendAmount", "newTypeInInventoryAmount", "newTotalInInventoryAmount"},
         [&] { service->DispatchItemSpend(wood, 2, ItemSource::Upgrade); }},
        {"animalGathered", {"animalName", "animalAmountGathered"}, [&] { service->DispatchAnimalGathered(nullptr); }},
        {"treeRetired", {"treeTypeName"}, [&] { service->DispatchTreeRetired(nullptr); }},
        {"decorationBought", {"decorationName"}, [&] { service->DispatchDecorationBought(nullptr, {}); }},
        {"decorationMissingResourcesBought", {"decorationName", "missingItems"},
         [&] { service->DispatchDecorationMissingResourcesBought(ItemSource::Decoration, nullptr, missing); }},
        {"decorationNotBoughtInsufficientResources", {"decorationName", "missingItems"},
         [&] { service->DispatchDecorationNotBoughtInsufficientResources(ItemSource::Decoration, nullptr, missing); }},
        {"iapPurchase", {"productID", "hardCurrencyObtained"},
         [&] { service->DispatchIAPPurchase("hard_currency_small", 100, canopy::StoreProduct{"EUR", 1.99}, nullptr); }},
        {"dailyQuestCompleted", {}, [&] { service->DispatchDailyQuestCompleted(); }},
    };
    for (const Case& c : cases) {
        // One dispatch can write more than one line: a purchase adds a transaction after its
        // event. Remembering the count and reading the line at that index picks the first new
        // line, which must be the event.
        const auto before = Lines().size();
        c.dispatch();
        const auto lines = Lines();
        // Stops the test here if nothing was written, because lines[before] would then lie past
        // the end.
        ASSERT_GT(lines.size(), before) << c.event;
        const ordered_json& line = lines[before];
        EXPECT_EQ(line["event"], c.event);
        // For gameInitialized this becomes advertisingID, buildVersion, experienceLevel,
        // hardCurrency; for an event without parameters of its own just the last three remain.
        std::vector<std::string> expected = c.parameters;
        expected.insert(expected.end(), COMMON.begin(), COMMON.end());
        EXPECT_EQ(Names(line["parameters"]), expected) << c.event;
        EXPECT_EQ(line["parameters"]["buildVersion"], "1.4.7") << c.event;
        // The 7 added by the fixture. Dispatching reports a pickup or a spend but must not change
        // the inventory, so the amount holds through all rows.
        EXPECT_EQ(line["parameters"]["hardCurrency"], 7) << c.event;
        // The level must be written as a floating-point number even when it is whole, so that its
        // type in the log does not vary with its value.
        EXPECT_TRUE(line["parameters"]["experienceLevel"].is_number_float()) << c.event;
    }
}

TEST_F(LocalAnalytics, NamesMissingItemsOnceAndOrderedItemsEveryTime) {
    using Items = std::vector<ItemReward>;
    // Wood occurs twice, with amounts 2 and 3, but is named once, at its first place; the amounts
    // play no part. The result is wood, a comma, then water.
    EXPECT_EQ(LocalAnalyticsService::GetItemTypesAsString(
                  Items{{wood, 2, ItemSource::Unknown}, {water, 1, ItemSource::Unknown}, {wood, 3, ItemSource::Unknown}}),
              wood->Name() + "," + water->Name());
    // No items give an empty text without a stray comma.
    EXPECT_EQ(LocalAnalyticsService::GetItemTypesAsString(Items{}), "");

    canopy::Order order;
    for (const auto* type : {wood, wood, water})
        order.Items.push_back(std::make_shared<canopy::OrderItem>(type, 1, ItemSource::Restaurant));
    // The overload for an order keeps repeats: two wood entries and one water entry give three
    // names, in the order of the items.
    EXPECT_EQ(LocalAnalyticsService::GetItemTypesAsString(order),
              wood->Name() + "," + wood->Name() + "," + water->Name());
}

TEST_F(LocalAnalytics, SendsEnumerationsAndSourcesByName) {
    auto service = Start();
    // No screen has been opened yet, so the focus event has to fall back to NONE for both category
    // and name.
    service->DispatchGameFocusChanged(false);
    service->DispatchSettingChanged(canopy::SettingName::MUSIC, canopy::Analytics::SettingText(false));
    service->DispatchResourceConverterStarted(ItemSource::Kitchen, wood);
    canopy::StoreItem offer(wood, 1, hardCurrency, 1, ItemSource::HardwareShop);
    service->DispatchStoreItemBought(ItemSource::HardwareShop, offer);

    const auto lines = Lines();
    // Four dispatches, four lines: starting the service writes none of its own, and the indices
    // below follow the order of the calls.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "gameFocusOut");
    EXPECT_EQ(lines[0]["parameters"]["screenCategory"], "NONE");
    EXPECT_EQ(lines[0]["parameters"]["screenName"], "NONE");
    EXPECT_EQ(lines[1]["parameters"]["settingName"], "MUSIC");
    // The boolean travels as the capitalised text "False", not as a JSON boolean.
    EXPECT_EQ(lines[1]["parameters"]["settingValue"], "False");
    EXPECT_EQ(lines[2]["parameters"]["resourceConverterName"], "Kitchen");
    EXPECT_EQ(lines[3]["parameters"]["storeName"], "HardwareShop");
}

TEST_F(LocalAnalytics, FocusEventsReportTheScreenLastOpened) {
    auto service = Start();
    // The service has to remember this screen, because the focus call below passes nothing but the
    // direction.
    service->DispatchUIScreenOpened(canopy::ScreenCategory::SETTINGS, "LANGUAGES");
    service->DispatchGameFocusChanged(true);
    // The opened screen has a line of its own, so the focus event is the last line and not the
    // first.
    const ordered_json focus = Lines().back();
    EXPECT_EQ(focus["event"], "gameFocusIn");
    EXPECT_EQ(focus["parameters"]["screenCategory"], "SETTINGS");
    EXPECT_EQ(focus["parameters"]["screenName"], "LANGUAGES");
}

TEST_F(LocalAnalytics, GameInitializedCarriesUnsupportedWhereNoAdvertisingIdExists) {
    auto service = Start();
    // Starting the service does not settle the identifier: it reads UNKNOWN until then, while the
    // event dispatched next must carry UNSUPPORTED.
    EXPECT_EQ(service->AdvertisingIdentifier(), "UNKNOWN");
    service->DispatchGameInitialized();
    EXPECT_EQ(Lines().back()["parameters"]["advertisingID"], "UNSUPPORTED");
}

TEST_F(LocalAnalytics, DebugBuildsLogEveryEventAndReleaseBuildsNone) {
    {
        // The inner block ends the release service before the debug one starts, so the two never
        // write to the shared folder at the same time.
        auto service = Start(false);
        // Drops whatever set-up and start have logged, so the check below sees just the dispatch.
        sink.Clear();
        service->DispatchJobStarted(nullptr);
        EXPECT_FALSE(sink.Contains("jobStarted"));
    }
    auto service = Start(true);
    service->DispatchUIShopOpened("Suns in HUD");
    // Pins the layout of the log entry: event name, colon, line break, then the parameters as JSON
    // beginning with the event's own.
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "uiShopOpened:\n{\"clickOrigin\":\"Suns in HUD\""));
}

TEST_F(LocalAnalytics, NeitherTheAdvertisingIdNorAReceiptIsLogged) {
    auto service = Start(true);
    canopy::ProductReceipt receipt;
    // The order text and the signature carry different markers, so a leak of either one is caught
    // and named.
    receipt.PayloadAndroid = {"{\"orderId\":\"GPA.RECEIPT-77\"}", "SIGNATURE-77"};
    sink.Clear();
    service->DispatchGameInitialized();
    service->DispatchIAPPurchase("hard_currency_small", 120, canopy::StoreProduct{"EUR", 4.99}, &receipt);
    // Both events must be in the log. Without these two checks, a service that logged nothing
    // would pass the search below.
    EXPECT_TRUE(sink.Contains("gameInitialized:"));
    EXPECT_TRUE(sink.Contains("iapPurchase:"));
    // UNSUPPORTED stands in the advertising id field of this run, so finding it in the log would
    // mean the id was printed.
    for (const char* secret : {"UNSUPPORTED", "RECEIPT-77", "SIGNATURE-77"}) EXPECT_FALSE(sink.Contains(secret)) << secret;
    // The same value does reach the file, which proves that it was there to be logged and was held
    // back from the log alone.
    EXPECT_EQ(Lines().front()["parameters"]["advertisingID"], "UNSUPPORTED");
}

TEST_F(LocalAnalytics, WithoutAWorldTheCommonParametersAreTheirDefaults) {
    auto service = Start();
    // The world is removed after the start. The service therefore has to look it up at dispatch
    // time; a remembered world or amount would still report 7.
    canopy::World::SetInstance(nullptr);
    service->DispatchIAPPurchase("hard_currency_small", 100, canopy::StoreProduct{"EUR", 0.99}, nullptr);
    const ordered_json parameters = Lines().front()["parameters"];
    EXPECT_EQ(parameters["experienceLevel"], 0.0);
    EXPECT_EQ(parameters["hardCurrency"], 0);
    // The build version does not come from the world and must stay filled.
    EXPECT_FALSE(parameters["buildVersion"].get<std::string>().empty());
}

TEST_F(LocalAnalytics, APurchaseRecordsItsTransactionWithoutCommonParametersOrALogLine) {
    auto service = Start(true);
    canopy::ProductReceipt receipt;
    receipt.PayloadAndroid = {"{\"orderId\":\"1\"}", "sig"};
    sink.Clear();
    service->DispatchIAPPurchase("hard_currency_small", 120, canopy::StoreProduct{"EUR", 4.99}, &receipt);
    // A currency without a minor unit and a null receipt, to contrast with the purchase above.
    service->DispatchIAPPurchase("hard_currency_large", 900, canopy::StoreProduct{"JPY", 1200}, nullptr);

    const auto lines = Lines();
    // Each purchase writes its event and then its transaction, so the transactions stand at
    // indices 1 and 3.
    ASSERT_EQ(lines.size(), 4u);
    const ordered_json& transaction = lines[1]["transaction"];
    EXPECT_EQ(transaction["transactionName"], "BUY_IAP_hard_currency_small");
    EXPECT_EQ(transaction["transactionType"], "PURCHASE");
    EXPECT_EQ(transaction["productsReceived"]["virtualCurrencies"][0]["name"], "SUNS");
    EXPECT_EQ(transaction["productsReceived"]["virtualCurrencies"][0]["type"], "PREMIUM_GRIND");
    EXPECT_EQ(transaction["productsReceived"]["virtualCurrencies"][0]["amount"], 120);
    EXPECT_EQ(transaction["productsSpent"]["realCurrency"]["type"], "EUR");
    // Real money is written in the smallest unit of the currency: 4.99 EUR becomes 499, while 1200
    // JPY stays 1200 because the yen has no such subdivision. A fixed factor of 100 would turn the
    // second into 120000.
    EXPECT_EQ(transaction["productsSpent"]["realCurrency"]["amount"], 499);
    // The server and the signature come with the Android payload of the receipt.
    EXPECT_EQ(transaction["transactionServer"], "GOOGLE");
    EXPECT_EQ(transaction["transactionReceiptSignature"], "sig");
    EXPECT_FALSE(transaction.contains("buildVersion"));

    const ordered_json& bare = lines[3]["transaction"];
    EXPECT_EQ(bare["productsSpent"]["realCurrency"]["amount"], 1200);
    // Without a receipt these fields are left out entirely; an empty value would fail here.
    EXPECT_FALSE(bare.contains("transactionServer"));
    EXPECT_FALSE(bare.contains("transactionReceipt"));
    // This is a debug build, where events are logged, so the absence of the word shows that
    // transactions are exempt from logging.
    EXPECT_FALSE(sink.Contains("transaction"));
}

TEST_F(LocalAnalytics, AConfiguredKeyOrSecretNeverReachesTheLogOrTheEventLog) {
    // Distinct values for the keys, the addresses and the hash secret, so that a hit in the search
    // below names its source.
    const std::string xml =
        "<configuration><environmentKeyDev>DEV-KEY-4711</environmentKeyDev>"
        "<environmentKeyLive>LIVE-KEY-0815</environmentKeyLive><collectURL>https://collect.invalid</collectURL>"
        "<engageURL>https://engage.invalid</engageURL><hashSecret>HASH-SECRET-42</hashSecret></configuration>";
    // Has to be written before Start(), which reads the configuration. The temporary stream closes
    // the file at the end of this statement.
    std::ofstream(t.content_.Path() / "Resources" / "analytics_configuration.xml") << xml;
    auto service = Start(true);
    // Proves that the file was read and that a debug build takes the development key. Otherwise
    // the searches below could succeed merely because the values were never loaded.
    EXPECT_EQ(service->Configuration().EnvironmentKey(), "DEV-KEY-4711");
    service->DispatchGameInitialized();
    service->DispatchBrokenEvent("payload");
    service->DispatchIAPPurchase("hard_currency_small", 1, canopy::StoreProduct{"EUR", 0.99}, nullptr);

    const std::string file = FileText();
    // An empty text contains no secret either, so the search would mean nothing without this
    // check.
    ASSERT_FALSE(file.empty());
    for (const char* secret : {"DEV-KEY-4711", "LIVE-KEY-0815", "HASH-SECRET-42", "collect.invalid"}) {
        EXPECT_EQ(file.find(secret), std::string::npos) << secret;
        EXPECT_FALSE(sink.Contains(secret)) << secret;
    }
    // The line names the environment in words; that is all it reveals of the configuration.
    EXPECT_EQ(Lines().front()["environment"], "development");
}

TEST_F(LocalAnalytics, AnUnreadableConfigurationIsReportedWithoutItsText) {
    // The text breaks off inside a closing tag, after the secret, so an error message quoting the
    // input would expose it.
    std::ofstream(t.content_.Path() / "Resources" / "analytics_configuration.xml")
        << "<configuration><hashSecret>HASH-SECRET-42</hashSec";
    auto service = Start(false);
    // Reported in a release build too: the restriction to debug builds applies to events, not to
    // errors.
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "analytics_configuration could not be read"));
    EXPECT_FALSE(sink.Contains("HASH-SECRET-42"));
    EXPECT_FALSE(service->Configuration().FromResource);
    // A failed read leaves the live environment in force, with FromResource telling that nothing
    // came from the file.
    EXPECT_EQ(service->Configuration().Environment, canopy::AnalyticsConfiguration::LIVE);
}

TEST_F(LocalAnalytics, KeepsItsUserIdBetweenRuns) {
    // The id is copied into a string before the temporary service is destroyed at the end of the
    // statement. The second Start() is thus a fresh object and can know the id only from what the
    // first one stored.
    const std::string first = Start()->EventLog().UserId();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Start()->EventLog().UserId(), first);
}

TEST_F(LocalAnalytics, ALogGrownTooLargeIsKeptAsThePreviousOneAndANewOneBegun) {
    const auto file = folder.Path() / LocalAnalyticsService::EventLogFileName();
    // One byte over the limit, the smallest size that has to trigger the change of files.
    std::ofstream(file) << std::string(canopy::AnalyticsEventLog::MAX_FILE_BYTES + 1, 'x');
    auto service = Start();
    service->DispatchGameEnded();
    // The filler is not JSON, so Lines() would throw if any of it were left in the current file.
    EXPECT_EQ(Lines().size(), 1u);
    // The full size shows that the old log was set aside whole, not cut to the limit.
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / canopy::AnalyticsEventLog::PREVIOUS_FILE_NAME),
              canopy::AnalyticsEventLog::MAX_FILE_BYTES + 1);
}

TEST(AnalyticsFacade, InitializeTwiceKeepsTheFirstServiceAndWritesIntoTheDataFolder) {
    testing_support::GameTestRuntime t;
    testing_support::TempFolder data;
    // The facade keeps its service in static state that outlives a test. Clearing it makes the
    // first Initialize() below create one, and the folder has to be set before that call.
    canopy::Analytics::SetService(nullptr);
    canopy::Analytics::SetDataFolder(data.Path());
    canopy::Analytics::Initialize();
    canopy::IAnalyticsService* first = &canopy::Analytics::Service();
    canopy::Analytics::Initialize();
    // Compares addresses: a second service would mean that the state held by the first, such as
    // the last screen, is lost.
    EXPECT_EQ(&canopy::Analytics::Service(), first);
    canopy::Analytics::Service().DispatchGameEnded();
    EXPECT_TRUE(std::filesystem::exists(data.Path() / LocalAnalyticsService::EventLogFileName()));
}

TEST(AnalyticsFacade, TogglesAndSettingsTravelAsNames) {
    EXPECT_EQ(canopy::Analytics::GetToggleValue(true), canopy::SettingValue::ON);
    EXPECT_EQ(canopy::Analytics::GetToggleValue(false), canopy::SettingValue::OFF);
    EXPECT_EQ(canopy::ToString(canopy::ScreenName::SHOP), "SHOP");
    EXPECT_EQ(canopy::ToString(canopy::ScreenName::HARD_CURRENCY_RESTORE), "HARD_CURRENCY_RESTORE");
    EXPECT_EQ(canopy::ToString(canopy::ScreenName::BUG_REPORT), "BUG_REPORT");
    // Ties the count to the last enumerator, counted from 0. A screen appended after BUG_REPORT
    // breaks this line until the test and the count are brought into step.
    EXPECT_EQ(static_cast<int>(canopy::ScreenName::BUG_REPORT), canopy::SCREEN_NAME_COUNT - 1);
    // Names are sent as the enumerator is spelled, so mixed case stays mixed, unlike SFX or MUSIC.
    EXPECT_EQ(canopy::ToString(canopy::SettingName::Ambiance), "Ambiance");
}

}  // namespace
