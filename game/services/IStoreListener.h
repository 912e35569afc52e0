#pragma once
// Who hears the store backend. Every call arrives on the main thread.

#include "game/services/StoreProduct.h"
#include "game/services/StorePurchaseTypes.h"

namespace canopy {

class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A bought product: one asked for, or one the store delivers again
    // because it was never confirmed.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized() = 0;
};

}  // namespace canopy
