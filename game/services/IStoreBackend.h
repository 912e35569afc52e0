#pragma once
// The platform's store. A backend answers through its listener, on the main
// thread; a purchase answered Pending stays with the store until
// ConfirmPendingPurchase, and is delivered again at the next start.

#include <functional>
#include <string>
#include <vector>

#include "game/services/IStoreListener.h"
#include "game/services/StoreProduct.h"
#include "game/services/StorePurchaseTypes.h"

namespace canopy {

class IStoreBackend {
public:
    virtual ~IStoreBackend() = default;

    // Starts the connection; the listener hears OnInitialized or
    // OnInitializeFailed, then every purchase left unconfirmed.
    virtual void Initialize(IStoreListener& listener, const std::vector<StoreProductDefinition>& products) = 0;
    // The products the store knows, with their prices; empty before it started.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Restores earlier transactions; done tells whether it could.
    virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

}  // namespace canopy
