#pragma once
// The store of a desktop build: there is none, so it never starts and every
// purchase fails.

#include "game/services/IStoreBackend.h"

namespace canopy {

class DesktopStoreBackend : public IStoreBackend {
public:
    void Initialize(IStoreListener& listener, const std::vector<StoreProductDefinition>& products) override;
    const std::vector<StoreProduct>& Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string&) override {}
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    IStoreListener* listener = nullptr;
    std::vector<StoreProduct> products;
};

}  // namespace canopy
