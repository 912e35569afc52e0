#pragma once
// The purchase service over a store backend: registers the five packs, runs
// one purchase at a time and grants what the store delivers.
//
// A delivered purchase is granted (PackGrant), the world saved, and only a
// save that did write confirms it with the store; otherwise it stays
// pending and the store delivers it again at the next start, where its
// transaction id, kept in the save, lets it be confirmed without a second
// grant. Deliveries before the game is loaded wait until it is.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IIAPService.h"
#include "game/services/IStoreBackend.h"
#include "game/services/IStoreListener.h"

namespace canopy {

class StoreIAPService : public IIAPService, public IStoreListener {
public:
    // Writes the world; true only when the save was written.
    using SaveWorld = std::function<bool()>;
    using PurchaseAction = std::function<bool(const StoreProduct&)>;

    static constexpr const char* GOOGLE_PLAY = "GooglePlay";
    static constexpr const char* MAC_APP_STORE = "MacAppStore";

    // Without saveWorld the game's save is used.
    explicit StoreIAPService(std::shared_ptr<IStoreBackend> backend, SaveWorld saveWorld = {});

    bool IsInitialized() const override { return initialized; }
    bool IsInitializationFailed() const { return initializationFailed; }
    void Initialize() override;
    void Purchase(ProductID product, Callback success, Callback failed) override;
    void RestoreProducts(Callback onSuccess, Callback onFailure) override;
    std::string GetLocalizedPrice(ProductID product, bool showQuestionmarksOnFail) const override;
    float GetPrice(ProductID product) const override;

    void OnInitializeFailed(InitializationFailureReason reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchased) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnInitialized() override;

    // Once loaded, the deliveries that waited are handled and confirmed.
    void SetGameLoaded(bool loaded);
    bool IsPurchasing() const { return isPurchasing; }
    std::size_t WaitingDeliveries() const { return waiting.size(); }

private:
    // True when the purchase may be confirmed with the store.
    bool Handle(const StoreProduct& purchased);
    bool HandleAgain(const StoreProduct& purchased);
    void RunCallback(const Callback& callback) const;
    const StoreProduct* FindProduct(ProductID product) const;
    const std::string& IdText(ProductID product);

    std::shared_ptr<IStoreBackend> backend;
    SaveWorld saveWorld;
    std::map<ProductID, StoreProductType> productTypes;
    std::map<ProductID, PurchaseAction> purchaseActions;
    std::map<ProductID, std::string> cachedProductIDStrings;
    Callback onItemPurchaseSuccessfull;
    Callback onItemPurchaseFailed;
    std::vector<StoreProduct> waiting;
    bool initialized = false;
    bool initializationFailed = false;
    bool initializeAsked = false;
    bool isPurchasing = false;
    bool gameLoaded = false;
};

}  // namespace canopy
