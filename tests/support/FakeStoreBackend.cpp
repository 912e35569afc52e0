/*
 * Plays the store's side of a purchase in memory. A purchase asked for waits in a queue until it
 * is completed or failed; completing it makes a new transaction, which joins the unconfirmed ones
 * and is handed to the listener. It leaves them when the listener answers Complete or confirms it
 * later, and what is still there is delivered again after the next successful initialization. The
 * listener is called synchronously, inside the call that causes the answer.
 */
#include "support/FakeStoreBackend.h"

#include <algorithm>

namespace testing_support {

using canopy::ProductID;
using canopy::StoreProduct;

FakeStoreBackend::FakeStoreBackend() {
    const double prices[] = {0.99, 1.99, 4.99, 9.99, 19.99};
    const char* texts[] = {"€0.99", "€1.99", "€4.99", "€9.99", "€19.99"};
    // Prices and texts are matched to products by position, so a product added to
    // PRODUCTS_IN_SHOP_ORDER needs an entry in both arrays.
    for (std::size_t i = 0; i < canopy::PRODUCTS_IN_SHOP_ORDER.size(); ++i) {
        StoreProduct product;
        product.Id = std::string(canopy::ProductIdText(canopy::PRODUCTS_IN_SHOP_ORDER[i]));
        product.IsoCurrencyCode = "EUR";
        product.LocalizedPrice = prices[i];
        product.LocalizedPriceString = texts[i];
        catalogue.push_back(product);
    }
}

void FakeStoreBackend::Initialize(canopy::IStoreListener& heard,
                                  const std::vector<canopy::StoreProductDefinition>& definitions) {
    // Only the address is kept: the listener must live until Disconnect or the next Initialize.
    listener = &heard;
    registered = definitions;
    if (!deferInitialization) FinishInitialization();
}

void FakeStoreBackend::FinishInitialization() {
    if (!listener) return;
    if (failInitialization) {
        listener->OnInitializeFailed(canopy::InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    // Filled before OnInitialized, so the listener can already read Products() there; old
    // purchases follow only after that call.
    started.clear();
    for (const canopy::StoreProductDefinition& definition : registered) started.push_back(Priced(definition.Id));
    listener->OnInitialized();
    DeliverUnconfirmed();
}

const std::vector<StoreProduct>& FakeStoreBackend::Products() const { return started; }

void FakeStoreBackend::InitiatePurchase(const std::string& productId) {
    asked.push_back(productId);
    running.push_back(productId);
    // Completes the oldest waiting purchase, which is this one only if the queue was empty before.
    if (answerAtOnce) CompleteNext();
}

void FakeStoreBackend::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto found = std::find_if(unconfirmed.begin(), unconfirmed.end(),
                                    [&](const StoreProduct& p) { return p.TransactionId == transactionId; });
    if (found == unconfirmed.end()) return;
    unconfirmed.erase(found);
    confirmed.push_back(transactionId);
}

void FakeStoreBackend::RestoreTransactions(std::function<void(bool)> done) {
    if (done) done(restoreSucceeds);
}

void FakeStoreBackend::SetPrice(ProductID product, double price, const std::string& text) {
    for (StoreProduct& known : catalogue) {
        if (known.Id != canopy::ProductIdText(product)) continue;
        known.LocalizedPrice = price;
        known.LocalizedPriceString = text;
    }
    // Products() hands out copies made at initialization, so changing the catalogue alone would
    // not show until the next one.
    for (StoreProduct& known : started) {
        if (known.Id != canopy::ProductIdText(product)) continue;
        known.LocalizedPrice = price;
        known.LocalizedPriceString = text;
    }
}

void FakeStoreBackend::CompleteNext(const std::string& receipt) {
    if (running.empty()) return;
    const std::string productId = running.front();
    // Taken off the queue before delivery, because the listener may ask for another purchase while
    // it handles this one.
    running.pop_front();
    Deliver(productId, receipt);
}

void FakeStoreBackend::FailNext(canopy::PurchaseFailureReason reason) {
    if (running.empty()) return;
    const StoreProduct product = Priced(running.front());
    running.pop_front();
    if (listener) listener->OnPurchaseFailed(product, reason);
}

std::string FakeStoreBackend::Deliver(const std::string& productId, const std::string& receipt) {
    StoreProduct purchased = Priced(productId);
    purchased.TransactionId = "fake-" + std::to_string(nextTransaction++);
    purchased.Receipt = receipt;
    // Stored before the listener hears of it, or a Complete answer would find nothing to confirm.
    // The first transaction is fake-1, the next fake-2.
    unconfirmed.push_back(purchased);
    DeliverToListener(purchased);
    return purchased.TransactionId;
}

void FakeStoreBackend::Disconnect() {
    listener = nullptr;
    // Purchases not yet completed are dropped, while unconfirmed ones stay for redelivery.
    running.clear();
}

StoreProduct FakeStoreBackend::Priced(const std::string& productId) const {
    const auto found =
        std::find_if(catalogue.begin(), catalogue.end(), [&](const StoreProduct& p) { return p.Id == productId; });
    if (found != catalogue.end()) return *found;
    StoreProduct unknown;
    unknown.Id = productId;
    unknown.IsoCurrencyCode = "EUR";
    return unknown;
}

void FakeStoreBackend::DeliverToListener(const StoreProduct& purchased) {
    if (!listener) return;
    ++deliveries;
    if (listener->ProcessPurchase(purchased) == canopy::PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchased.TransactionId);
}

void FakeStoreBackend::DeliverUnconfirmed() {
    // Loops over a copy, since a Complete answer erases from unconfirmed during the loop.
    const std::vector<StoreProduct> again = unconfirmed;
    for (const StoreProduct& purchased : again) DeliverToListener(purchased);
}

}  // namespace testing_support
