#pragma once
// A product as the store knows it: its id, its price in the player's
// currency, and for a bought product its transaction and receipt.

#include <string>
#include <utility>

namespace canopy {

struct StoreProduct {
    StoreProduct() = default;
    StoreProduct(std::string isoCurrencyCode, double localizedPrice)
        : IsoCurrencyCode(std::move(isoCurrencyCode)), LocalizedPrice(localizedPrice) {}

    // ISO 4217, as the store gives it ("EUR").
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0.0;
    // The store's product id ("hard_currency_small").
    std::string Id;
    // The price as the store shows it ("€0.99").
    std::string LocalizedPriceString;
    // Set on a bought product only. The receipt is never logged.
    std::string TransactionId;
    std::string Receipt;

    bool HasReceipt() const { return !Receipt.empty(); }
};

}  // namespace canopy
