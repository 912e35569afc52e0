#pragma once
// The purchase service as the game sees it: the shop buys and shows prices
// through it, the settings restore, the debug options buy a test pack.

#include <functional>
#include <string>

#include "game/services/ProductID.h"

namespace canopy {

class IIAPService {
public:
    using Callback = std::function<void()>;

    virtual ~IIAPService() = default;

    // The store has started.
    virtual bool IsInitialized() const = 0;
    // Registers the packs and starts the store connection.
    virtual void Initialize() = 0;
    // Starts a purchase, or calls failed at once (not started, or another
    // purchase runs). success runs after the pack was granted and saved.
    virtual void Purchase(ProductID product, Callback success, Callback failed) = 0;
    // Asks the store to restore transactions; nothing runs before it started.
    virtual void RestoreProducts(Callback onSuccess, Callback onFailure) = 0;
    // The store's price text; "?" or empty for a product it does not know.
    virtual std::string GetLocalizedPrice(ProductID product, bool showQuestionmarksOnFail) const = 0;
    // The store's price; 0 before the store started or for an unknown product.
    virtual float GetPrice(ProductID product) const = 0;
};

}  // namespace canopy
