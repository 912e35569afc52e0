#pragma once
// The test store of debug builds: it knows the five packs at fixed prices,
// completes every purchase asked for, and keeps its purchases in an SQLite
// file of the data folder (in memory without one), so that one never
// confirmed is delivered again at the next start, as a real store does.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IStoreBackend.h"

struct sqlite3;

namespace canopy {

class SandboxStoreBackend : public IStoreBackend {
public:
    static constexpr const char* STORE_FILE = "sandbox-store.db";

    // With a delay the purchase is answered that many real seconds later.
    explicit SandboxStoreBackend(std::filesystem::path file, float answerDelay = 0.0f);
    ~SandboxStoreBackend() override;
    SandboxStoreBackend(const SandboxStoreBackend&) = delete;
    SandboxStoreBackend& operator=(const SandboxStoreBackend&) = delete;

    void Initialize(IStoreListener& listener, const std::vector<StoreProductDefinition>& products) override;
    const std::vector<StoreProduct>& Products() const override { return products; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

    // The purchases not confirmed yet, oldest first.
    std::vector<StoreProduct> Unconfirmed() const;
    std::vector<StoreProduct> Confirmed() const;

private:
    bool Open();
    std::vector<StoreProduct> Purchases(bool confirmed) const;
    StoreProduct Priced(const std::string& productId) const;
    void Record(const StoreProduct& purchased);
    void Deliver(const StoreProduct& purchased);

    std::filesystem::path file;
    float answerDelay;
    sqlite3* db = nullptr;
    IStoreListener* listener = nullptr;
    std::vector<StoreProduct> products;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace canopy
