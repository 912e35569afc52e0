#pragma once
// Pays a bought pack into the world: its hard currency into the inventory,
// its transaction into the world's granted ids, its amount into the cloud
// record, and the purchase to analytics, which can never stop the grant.

#include <string>

#include "game/services/ProductID.h"
#include "game/services/StoreProduct.h"

namespace canopy {

class PackGrant {
public:
    // False, with nothing paid, when the pack has no data or there is no world.
    static bool Grant(ProductID product, const StoreProduct& purchased);
    // The transaction was paid into the world already; an empty id never was.
    static bool WasGranted(const std::string& transactionId);

private:
    static void Report(ProductID product, int amount, const StoreProduct& purchased);
};

}  // namespace canopy
