#pragma once
// What the store backend and its listener say to each other.

#include <string>
#include <utility>
#include <vector>

namespace canopy {

enum class StoreProductType { Consumable, NonConsumable, Subscription };

// A product registered with the store: one id, and the id under each store.
struct StoreProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    std::vector<std::pair<std::string, std::string>> StoreSpecificIds;
};

// The listener's answer to a delivered purchase: Pending keeps it with the
// store, which delivers it again until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

}  // namespace canopy
