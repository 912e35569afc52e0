#pragma once
// A store backend for tests, scripted by the test: it knows the five packs at
// set prices, answers a purchase when told (CompleteNext, FailNext) or at
// once (answerAtOnce), delivers purchases of its own (Deliver), and keeps
// every purchase that was not confirmed to deliver it again at the next
// Initialize, as a real store does after a restart.

#include <deque>
#include <string>
#include <vector>

#include "game/services/IStoreBackend.h"
#include "game/services/ProductID.h"

namespace testing_support {

class FakeStoreBackend : public canopy::IStoreBackend {
public:
    // The five packs at 0.99, 1.99, 4.99, 9.99 and 19.99 EUR, smallest first.
    FakeStoreBackend();

    // Scripted before Initialize.
    bool failInitialization = false;
    // Initialize leaves the answer to FinishInitialization.
    bool deferInitialization = false;
    // Each purchase asked for is completed as it is asked.
    bool answerAtOnce = false;
    bool restoreSucceeds = true;

    void Initialize(canopy::IStoreListener& listener,
                    const std::vector<canopy::StoreProductDefinition>& definitions) override;
    const std::vector<canopy::StoreProduct>& Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    void FinishInitialization();
    void SetPrice(canopy::ProductID product, double price, const std::string& text);
    // Completes the oldest purchase asked for with a new transaction.
    void CompleteNext(const std::string& receipt = "");
    void FailNext(canopy::PurchaseFailureReason reason);
    // A purchase the store delivers without being asked (bought elsewhere,
    // or a product id the game may not know). Returns its transaction id.
    std::string Deliver(const std::string& productId, const std::string& receipt = "");
    // The store's side of a restart: the listener is gone until Initialize.
    void Disconnect();

    const std::vector<std::string>& Asked() const { return asked; }
    const std::vector<std::string>& Confirmed() const { return confirmed; }
    std::vector<canopy::StoreProduct> Unconfirmed() const { return unconfirmed; }
    int Deliveries() const { return deliveries; }
    const std::vector<canopy::StoreProductDefinition>& Registered() const { return registered; }

private:
    canopy::StoreProduct Priced(const std::string& productId) const;
    void DeliverToListener(const canopy::StoreProduct& purchased);
    void DeliverUnconfirmed();

    canopy::IStoreListener* listener = nullptr;
    std::vector<canopy::StoreProduct> catalogue;
    std::vector<canopy::StoreProduct> started;
    std::vector<canopy::StoreProductDefinition> registered;
    std::deque<std::string> running;
    std::vector<std::string> asked;
    std::vector<std::string> confirmed;
    std::vector<canopy::StoreProduct> unconfirmed;
    int nextTransaction = 1;
    int deliveries = 0;
};

}  // namespace testing_support
