/*
 * Pays a purchase in a fixed order: check, change the world, record in the cloud, report. Grant
 * does not look the transaction up itself, so a caller that may meet the same one twice has to ask
 * WasGranted first. Both work on the current world instance.
 */
#include "game/services/PackGrant.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/economy/ItemType.h"
#include "game/services/Analytics.h"
#include "game/services/CloudSave.h"
#include "game/services/IAPLibrary.h"
#include "game/services/ProductReceipt.h"
#include "game/world/World.h"

namespace canopy {

bool PackGrant::Grant(ProductID product, const StoreProduct& purchased) {
    const IAPLibrary::IAPData* data = IAPLibrary::GetIAPData(product);
    const ItemType* hardCurrency = ItemType::HardCurrency();
    const std::shared_ptr<World>& world = World::Instance();
    // Everything is checked before the first change, so false means that nothing was paid, not
    // even in part.
    if (!data || !hardCurrency || !world) {
        engine::Log::Error("Purchase: no pack data, hard currency or world for '" + std::string(ProductIdText(product)) +
                           "'; nothing granted");
        return false;
    }
    const int amount = data->Suns;
    world->Inventory.Add(hardCurrency, amount, ItemSource::IAP);
    // An empty id is not kept, as WasGranted could never match it.
    if (!purchased.TransactionId.empty()) world->GrantedTransactionIds.push_back(purchased.TransactionId);
    // Counted only until the restore has happened. A negative amount adds 0, so it cannot lower
    // the total.
    if (!world->HasRestoredHardCurrency) world->HardCurrencyBoughtBeforeRestore += std::max(amount, 0);
    CloudSave::AddHardCurrency(amount, purchased.TransactionId);
    Report(product, amount, purchased);
    return true;
}

bool PackGrant::WasGranted(const std::string& transactionId) {
    const std::shared_ptr<World>& world = World::Instance();
    if (transactionId.empty() || !world) return false;
    const auto& ids = world->GrantedTransactionIds;
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

void PackGrant::Report(ProductID product, int amount, const StoreProduct& purchased) {
    // The pack is paid by now, so no exception may leave here and make the grant look failed to
    // the caller.
    try {
        const ProductReceipt receipt = ProductReceipt::Create(purchased.Receipt);
        // The receipt is a local, so the pointer is good only during this call; it is null when
        // the purchase has no receipt.
        Analytics::Service().DispatchIAPPurchase(std::string(ProductIdText(product)), amount, purchased,
                                                 purchased.HasReceipt() ? &receipt : nullptr);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Purchase: analytics failed, the pack stays granted: ") + e.what());
    } catch (...) {
        engine::Log::Error("Purchase: analytics failed, the pack stays granted");
    }
}

}  // namespace canopy
