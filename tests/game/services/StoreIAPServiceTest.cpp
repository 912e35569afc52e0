/*
 * Runs the store purchase service against a fake store whose answers the tests trigger, and checks
 * what the player, the save, the cloud total, analytics and the store are left with. A purchase
 * waits in the store until CompleteNext, FailNext or Deliver answers it; a good answer is then
 * granted, recorded by transaction id, reported and saved before the success callback, and
 * confirmed only if the save was written. The fixture's savesWrite flag decides whether a save
 * succeeds. Start must run before a purchase can reach the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/services/Analytics.h"
#include "game/services/ProductID.h"
#include "tests/game/services/PurchaseFixture.h"

namespace {

using canopy::ProductID;
using canopy::PurchaseFailureReason;
using purchase_testing::PurchaseFixture;

// The fixture is a plain base class and not a test itself, so a test can also create further ones
// of its own, as the table of outcomes does.
class StoreIAPServiceTest : public ::testing::Test, protected PurchaseFixture {
protected:
    // Buys the product, the store answering at once; logs what ran in order.
    void Buy(ProductID product) {
        service->Purchase(product, [this] { Note("success"); }, [this] { Note("failed"); });
    }
    // Merges two sources into one ordered list: first the analytics events that came in since the
    // last note, then the note itself. The suffix appears once any save has been counted, so it
    // proves the order only where nothing was saved before the purchase.
    void Note(const std::string& what) {
        order.insert(order.end(), analytics->events.begin() + static_cast<std::ptrdiff_t>(seen), analytics->events.end());
        seen = analytics->events.size();
        order.push_back(what + (saves > 0 ? " after save" : ""));
    }

    std::vector<std::string> order;
    // Number of analytics events already copied into order; without it each note would copy the
    // earlier ones again.
    std::size_t seen = 0;
};

TEST_F(StoreIAPServiceTest, RegistersTheFivePacksSmallestFirstAsConsumablesOfBothStores) {
    Start();
    ASSERT_EQ(store->Registered().size(), 5u);
    const char* expected[] = {"hard_currency_extra_small", "hard_currency_small", "hard_currency_medium",
                              "hard_currency_large", "hard_currency_extra_large"};
    // The position matters as well as the content, since the packs are registered in shop order.
    // Each pack uses its own id text in both stores.
    for (std::size_t i = 0; i < 5; ++i) {
        const canopy::StoreProductDefinition& product = store->Registered()[i];
        EXPECT_EQ(product.Id, expected[i]);
        EXPECT_EQ(product.Type, canopy::StoreProductType::Consumable);
        const std::vector<std::pair<std::string, std::string>> stores = {{expected[i], "GooglePlay"},
                                                                        {expected[i], "MacAppStore"}};
        EXPECT_EQ(product.StoreSpecificIds, stores);
    }
    EXPECT_TRUE(service->IsInitialized());
}

TEST_F(StoreIAPServiceTest, AGrantPaysRecordsReportsAndSavesBeforeTheCallbackAndIsConfirmedAfter) {
    Start();
    const int before = Suns();
    Buy(ProductID::hard_currency_medium);
    EXPECT_TRUE(order.empty()) << "nothing before the store answers";
    store->CompleteNext();

    EXPECT_EQ(Suns(), before + 250);
    EXPECT_EQ(CloudTotal(), 250);
    ASSERT_FALSE(analytics->pickups.empty());
    EXPECT_EQ(analytics->pickups.back().source, canopy::ItemSource::IAP);
    EXPECT_EQ(analytics->pickups.back().amount, 250);
    // The two analytics events stand before the callback, and the callback's suffix shows that the
    // save had already been made.
    const std::vector<std::string> expected = {"itemPickup", "iapPurchase", "success after save"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(store->Confirmed().size(), 1u);
    EXPECT_TRUE(store->Unconfirmed().empty());
    // The world keeps the same id that the store confirmed. This is what lets a repeated delivery
    // be recognized later.
    EXPECT_EQ(world->GrantedTransactionIds, std::vector<std::string>{store->Confirmed()[0]});
    EXPECT_FALSE(service->IsPurchasing());
}

TEST_F(StoreIAPServiceTest, ADoubleTapPaysOnce) {
    Start();
    engine::MemoryLogSink log;
    const int before = Suns();
    Buy(ProductID::hard_currency_small);
    // The first purchase is still waiting for the store, so this one is turned away without being
    // asked for; Asked stays at one entry.
    Buy(ProductID::hard_currency_small);
    EXPECT_EQ(order, std::vector<std::string>{"failed"}) << "the second tap fails at once";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A purchase is already in progress."));
    EXPECT_EQ(store->Asked().size(), 1u);
    store->CompleteNext();
    EXPECT_EQ(Suns(), before + 100);
    EXPECT_EQ(order.back(), "success after save") << "the first keeps its callbacks";
}

// What the store answers, and what the player and the store are left with.
struct Outcome {
    const char* name;
    std::function<void(PurchaseFixture&)> answer;
    int sunsAdded;
    bool confirmed;
    const char* callback;
};

// The row with the refused save is the important one: the player gets the 100 suns and the success
// callback, but the confirmation is held back so that the store will deliver the purchase again.
// The last two rows answer with a product that cannot be granted, which ends the waiting purchase
// as failed.
TEST_F(StoreIAPServiceTest, OnlyAGrantThatWasSavedIsConfirmed) {
    const std::vector<Outcome> outcomes = {
        {"granted and saved", [](PurchaseFixture& t) { t.store->CompleteNext(); }, 100, true, "success"},
        {"the save was refused",
         [](PurchaseFixture& t) {
             t.savesWrite = false;
             t.store->CompleteNext();
         },
         100, false, "success"},
        {"the store failed it", [](PurchaseFixture& t) { t.store->FailNext(PurchaseFailureReason::UserCancelled); }, 0,
         false, "failed"},
        {"a product the game does not know",
         [](PurchaseFixture& t) { t.store->Deliver("hard_currency_gigantic"); },
         0, false, "failed"},
        {"a pack without data",
         [](PurchaseFixture& t) { t.store->Deliver("hard_currency_extra_large"); },
         0, false, "failed"},
    };
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        // A new fixture for each row hides the test's own, so the savesWrite flag that one row
        // turns off and the suns another adds do not reach the next.
        PurchaseFixture t;
        t.Start();
        const int before = t.Suns();
        std::string ran;
        t.service->Purchase(ProductID::hard_currency_small, [&] { ran = "success"; }, [&] { ran = "failed"; });
        outcome.answer(t);
        EXPECT_EQ(t.Suns(), before + outcome.sunsAdded);
        // Each fixture's cloud total starts at zero, so it must equal the suns added, with no
        // earlier balance to subtract.
        EXPECT_EQ(t.CloudTotal(), outcome.sunsAdded);
        EXPECT_EQ(t.store->Confirmed().empty(), !outcome.confirmed);
        EXPECT_EQ(ran, outcome.callback);
    }
}

TEST_F(StoreIAPServiceTest, AGrantDeliveredAgainAfterARestartIsConfirmedAndNotPaidTwice) {
    Start();
    // Refusing the save produces the state needed here: the pack is paid and its id recorded, but
    // the store still holds it as unconfirmed.
    savesWrite = false;
    const int before = Suns();
    Buy(ProductID::hard_currency_large);
    store->CompleteNext();
    ASSERT_EQ(store->Unconfirmed().size(), 1u);

    // The same world, saved later by the autosave, meets the store again.
    savesWrite = true;
    store->Disconnect();
    // A new service on the same store and world plays the part of the restart. The id is already
    // among the granted ones, so the balance stays at 600 above the start and does not reach 1200,
    // while the purchase is confirmed.
    service = std::make_shared<canopy::StoreIAPService>(store, [this] {
        ++saves;
        return savesWrite;
    });
    Start();
    EXPECT_EQ(Suns(), before + 600);
    EXPECT_EQ(CloudTotal(), 600);
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_EQ(store->Confirmed().size(), 1u);
}

TEST_F(StoreIAPServiceTest, DeliveriesBeforeTheGameIsLoadedWaitForItAndRunNoCallback) {
    store->Deliver("hard_currency_small");
    const int before = Suns();
    // Initialize is called directly, without marking the game as loaded, so the delivery arrives
    // and has to wait. It stays unconfirmed meanwhile, so it would not be lost if the game ended
    // now.
    service->Initialize();
    EXPECT_EQ(Suns(), before) << "no world to grant into yet";
    EXPECT_EQ(service->WaitingDeliveries(), 1u);
    EXPECT_EQ(store->Unconfirmed().size(), 1u);

    // Marking the game as loaded grants the waiting delivery at once and then confirms it.
    service->SetGameLoaded(true);
    EXPECT_EQ(Suns(), before + 100);
    EXPECT_TRUE(store->Unconfirmed().empty());
    EXPECT_EQ(service->WaitingDeliveries(), 0u);
}

// Throws only for the purchase report; the other analytics calls are still recorded by the base
// class.
class ThrowingAnalytics : public testing_support::RecordingAnalyticsService {
public:
    void DispatchIAPPurchase(const std::string&, int, const canopy::StoreProduct&, const canopy::ProductReceipt*) override {
        throw std::runtime_error("no connection");
    }
};

TEST_F(StoreIAPServiceTest, AnalyticsThatThrowsStopsNeitherTheGrantNorTheConfirmation) {
    canopy::Analytics::SetService(std::make_shared<ThrowingAnalytics>());
    Start();
    const int before = Suns();
    std::string ran;
    service->Purchase(ProductID::hard_currency_small, [&] { ran = "success"; }, {});
    // The receipt's Payload is a number and not a text, so the grant must get past an unusual
    // receipt as well as the exception.
    store->CompleteNext("{\"Store\": \"fake\", \"Payload\": 12}");
    EXPECT_EQ(Suns(), before + 100);
    EXPECT_EQ(ran, "success");
    EXPECT_EQ(store->Confirmed().size(), 1u);
}

TEST_F(StoreIAPServiceTest, PricesComeFromTheStoreOnceItStarted) {
    engine::MemoryLogSink log;
    // Before the start there is no price to show, and the second argument chooses between "?" and
    // an empty text. The numeric price is zero.
    EXPECT_EQ(service->GetLocalizedPrice(ProductID::hard_currency_small, true), "?");
    EXPECT_EQ(service->GetLocalizedPrice(ProductID::hard_currency_small, false), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Product with id 'hard_currency_small' not found"));
    EXPECT_EQ(service->GetPrice(ProductID::hard_currency_small), 0.0f);
    Start();
    store->SetPrice(ProductID::hard_currency_medium, 5.25, "€5.25");
    EXPECT_EQ(service->GetLocalizedPrice(ProductID::hard_currency_medium, true), "€5.25");
    EXPECT_FLOAT_EQ(service->GetPrice(ProductID::hard_currency_medium), 5.25f);
}

TEST_F(StoreIAPServiceTest, AStoreThatCannotStartRefusesPurchasesAndRestoresNothing) {
    // Has to be set before Start, which is when the store is initialized.
    store->failInitialization = true;
    engine::MemoryLogSink log;
    Start();
    EXPECT_TRUE(service->IsInitializationFailed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Failed InAppPurchases initialization."));
    Buy(ProductID::hard_currency_small);
    EXPECT_EQ(order, std::vector<std::string>{"failed"});
    EXPECT_TRUE(store->Asked().empty());
    bool restored = false;
    // Both callbacks set the same flag, so a false value shows that neither of them ran.
    service->RestoreProducts([&] { restored = true; }, [&] { restored = true; });
    EXPECT_FALSE(restored);
}

// Each product in the shop must survive the way to text and back, and a text that matches no
// product gives none instead of an error.
TEST(ProductIdTest, IdTextsMatchTheirValuesAndUnknownTextsAreNone) {
    for (const ProductID product : canopy::PRODUCTS_IN_SHOP_ORDER)
        EXPECT_EQ(canopy::ProductIdFromText(canopy::ProductIdText(product)), product);
    EXPECT_EQ(canopy::ProductIdFromText("hard_currency_gigantic"), ProductID::none);
    EXPECT_EQ(canopy::ProductIdText(ProductID::none), "none");
}

}  // namespace
