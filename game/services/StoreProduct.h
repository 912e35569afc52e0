#pragma once
// A product of the store as the purchase record of analytics needs it: its
// price in the player's currency.

#include <string>

namespace canopy {

struct StoreProduct {
    // ISO 4217, as the store gives it ("EUR").
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0.0;
};

}  // namespace canopy
