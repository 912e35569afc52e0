/*
 * Refuses start-up, purchases and restores by calling back before the request returns.
 */
#include "game/services/DesktopStoreBackend.h"

namespace canopy {

void DesktopStoreBackend::Initialize(IStoreListener& heard, const std::vector<StoreProductDefinition>&) {
    // Kept as a raw pointer, so the listener must outlive its use here. A purchase before this
    // gets no answer.
    listener = &heard;
    listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
}

void DesktopStoreBackend::InitiatePurchase(const std::string& productId) {
    StoreProduct product;
    product.Id = productId;
    if (listener) listener->OnPurchaseFailed(product, PurchaseFailureReason::PurchasingUnavailable);
}

void DesktopStoreBackend::RestoreTransactions(std::function<void(bool)> done) {
    if (done) done(false);
}

}  // namespace canopy
