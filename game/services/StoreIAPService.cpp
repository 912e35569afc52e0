/*
 * Stands between the game and a store backend: Initialize registers the packs, Purchase starts
 * one, and the backend answers through the listener methods. A delivery enters at ProcessPurchase,
 * which either parks it in waiting or passes it to Handle to grant and save; SetGameLoaded later
 * sends the parked ones down the same path. The result of the save decides whether a granted
 * purchase is confirmed, so it can stay pending. A backend may answer inside the call that asked
 * it, so state is set before Initialize and InitiatePurchase are called on it.
 */
#include "game/services/StoreIAPService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/save/Serialization.h"
#include "game/services/PackGrant.h"

namespace canopy {

StoreIAPService::StoreIAPService(std::shared_ptr<IStoreBackend> backend, SaveWorld saveWorld)
    : backend(std::move(backend)), saveWorld(std::move(saveWorld)) {
    // The parameter of the same name has been moved from, so the member has to be tested here.
    if (!this->saveWorld) this->saveWorld = [] { return Serialization::Save(); };
}

void StoreIAPService::Initialize() {
    if (initializeAsked || !backend) return;
    initializeAsked = true;
    std::vector<StoreProductDefinition> definitions;
    for (const ProductID product : PRODUCTS_IN_SHOP_ORDER) {
        const std::string& id = IdText(product);
        definitions.push_back({id, StoreProductType::Consumable, {{id, GOOGLE_PLAY}, {id, MAC_APP_STORE}}});
        productTypes[product] = StoreProductType::Consumable;
        // The product is captured by value, as the action outlives the loop.
        purchaseActions[product] = [product](const StoreProduct& purchased) {
            return PackGrant::Grant(product, purchased);
        };
    }
    // The actions must be in place first: a backend may deliver an old purchase before this
    // returns.
    backend->Initialize(*this, definitions);
}

void StoreIAPService::Purchase(ProductID product, Callback success, Callback failed) {
    if (initialized && !isPurchasing) {
        onItemPurchaseSuccessfull = std::move(success);
        onItemPurchaseFailed = std::move(failed);
        // Set before the call, because a backend without a delay delivers inside InitiatePurchase
        // and ProcessPurchase clears the flag there; set afterwards it would stay true and block
        // later purchases.
        isPurchasing = true;
        backend->InitiatePurchase(IdText(product));
        return;
    }
    if (isPurchasing) engine::Log::Error("A purchase is already in progress.");
    if (failed) failed();
}

void StoreIAPService::RestoreProducts(Callback onSuccess, Callback onFailure) {
    if (!initialized) return;
    backend->RestoreTransactions([onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](bool restored) {
        const Callback& callback = restored ? onSuccess : onFailure;
        if (callback) callback();
    });
}

// Searches from the back, so the last of several products with one id wins. The pointer leads into
// the backend's list and holds only until that list changes.
const StoreProduct* StoreIAPService::FindProduct(ProductID product) const {
    if (!initialized) return nullptr;
    const std::vector<StoreProduct>& products = backend->Products();
    const std::string_view id = ProductIdText(product);
    const auto found = std::find_if(products.rbegin(), products.rend(), [&](const StoreProduct& p) { return p.Id == id; });
    return found == products.rend() ? nullptr : &*found;
}

std::string StoreIAPService::GetLocalizedPrice(ProductID product, bool showQuestionmarksOnFail) const {
    if (const StoreProduct* found = FindProduct(product)) return found->LocalizedPriceString;
    engine::Log::Error("Product with id '" + std::string(ProductIdText(product)) + "' not found");
    return showQuestionmarksOnFail ? "?" : "";
}

// Before initialization 0 is returned without an error, unlike GetLocalizedPrice, which logs one.
float StoreIAPService::GetPrice(ProductID product) const {
    if (!initialized) return 0.0f;
    if (const StoreProduct* found = FindProduct(product)) return static_cast<float>(found->LocalizedPrice);
    engine::Log::Error("Product with id '" + std::string(ProductIdText(product)) + "' not found");
    return 0.0f;
}

void StoreIAPService::OnInitializeFailed(InitializationFailureReason reason) {
    engine::Log::Warning("Failed InAppPurchases initialization.");
    engine::Log::Info(std::string("The store said: ") + ReasonName(reason));
    initializationFailed = true;
}

void StoreIAPService::OnInitialized() { initialized = true; }

void StoreIAPService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    engine::Log::Warning(std::string("Failed InAppPurchase: ") + ReasonName(reason) + ". Product id: " + product.Id);
    isPurchasing = false;
    RunCallback(onItemPurchaseFailed);
}

PurchaseProcessingResult StoreIAPService::ProcessPurchase(const StoreProduct& purchased) {
    engine::Log::Info("Purchase complete. Product id: " + purchased.Id);
    isPurchasing = false;
    if (!gameLoaded) {
        // Delivered at start-up, before there is a world to grant into.
        const bool known = std::any_of(waiting.begin(), waiting.end(), [&](const StoreProduct& p) {
            // Deliveries without a transaction id cannot be told apart, so they are all kept.
            return !p.TransactionId.empty() && p.TransactionId == purchased.TransactionId;
        });
        if (!known) waiting.push_back(purchased);
        return PurchaseProcessingResult::Pending;
    }
    return Handle(purchased) ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void StoreIAPService::SetGameLoaded(bool loaded) {
    gameLoaded = loaded;
    if (!loaded) return;
    std::vector<StoreProduct> due;
    // Emptied before handling, so that anything run from Handle sees a list without these
    // purchases. One whose grant or save fails is not put back; it was answered as Pending and
    // stays unconfirmed with the store.
    due.swap(waiting);
    for (const StoreProduct& purchased : due)
        if (Handle(purchased) && !purchased.TransactionId.empty()) backend->ConfirmPendingPurchase(purchased.TransactionId);
}

bool StoreIAPService::Handle(const StoreProduct& purchased) {
    // Tested before the grant, or a redelivered purchase would be paid out twice.
    if (PackGrant::WasGranted(purchased.TransactionId)) return HandleAgain(purchased);
    const ProductID product = ProductIdFromText(purchased.Id);
    if (product == ProductID::none) engine::Log::Error("Product with id '" + purchased.Id + "' could not be found!");
    const auto action = purchaseActions.find(product);
    // Never confirmed unless granted: the store keeps it and asks again.
    if (action == purchaseActions.end() || !action->second(purchased)) {
        engine::Log::Error("Can't process purchase of product id '" + std::string(ProductIdText(product)) + "'.");
        RunCallback(onItemPurchaseFailed);
        return false;
    }
    // If the game stopped after confirming but before saving, the pack would be lost; hence false
    // after a failed save, though the success callback still runs because the pack was granted.
    const bool saved = saveWorld();
    if (!saved) engine::Log::Warning("Purchase granted but not saved yet; the store keeps it unconfirmed: " + purchased.Id);
    RunCallback(onItemPurchaseSuccessfull);
    return saved;
}

bool StoreIAPService::HandleAgain(const StoreProduct& purchased) {
    engine::Log::Info("Purchase was granted before; confirming it once saved. Product id: " + purchased.Id);
    return saveWorld();
}

void StoreIAPService::RunCallback(const Callback& callback) const {
    if (callback) callback();
}

// The returned reference stays good, because inserting into a std::map does not move its other
// entries.
const std::string& StoreIAPService::IdText(ProductID product) {
    auto found = cachedProductIDStrings.find(product);
    if (found == cachedProductIDStrings.end())
        found = cachedProductIDStrings.emplace(product, std::string(ProductIdText(product))).first;
    return found->second;
}

}  // namespace canopy
