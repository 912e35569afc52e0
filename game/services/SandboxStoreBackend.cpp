/*
 * Keeps purchases as rows of an SQLite table and plays the store's side of the conversation with a
 * listener. A purchase is written unconfirmed, then handed to ProcessPurchase at once or after the
 * delay; Complete marks its row confirmed, while Pending leaves it for the next Initialize to
 * deliver again. Initialize has to come first, since it sets the listener that deliveries go to.
 * When the database cannot be opened db stays null, and the methods that use it test for that.
 */
#include "game/services/SandboxStoreBackend.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "game/core/RoutineHost.h"
#include "game/services/ProductID.h"

namespace canopy {
namespace {

struct SandboxPrice {
    ProductID product;
    double price;
    const char* text;
};

// A price / 3.5 gives the trees the thank-you names.
constexpr SandboxPrice PRICES[] = {
    {ProductID::hard_currency_extra_small, 0.99, "€0.99"}, {ProductID::hard_currency_small, 3.49, "€3.49"},
    {ProductID::hard_currency_medium, 8.99, "€8.99"},      {ProductID::hard_currency_large, 17.99, "€17.99"},
    {ProductID::hard_currency_extra_large, 52.49, "€52.49"},
};

// Unique across runs and a deleted store file, so a new purchase never
// takes the id of one a save has granted.
std::string NewTransactionId() {
    std::random_device entropy;
    // Widened before the shift, because the random value is an unsigned int and shifting a 32-bit
    // value by 32 would be undefined; the second draw fills the low half.
    const auto high = static_cast<std::uint64_t>(entropy()) << 32;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return "sandbox-" + std::to_string(now) + "-" + std::to_string(high | entropy());
}

// Copies the text, as SQLite's pointer does not outlast the next step or finalize. A NULL column
// gives an empty string.
std::string Column(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

SandboxStoreBackend::SandboxStoreBackend(std::filesystem::path file, float answerDelay)
    : file(std::move(file)), answerDelay(answerDelay) {
    Open();
}

SandboxStoreBackend::~SandboxStoreBackend() {
    if (db) sqlite3_close(db);
}

bool SandboxStoreBackend::Open() {
    std::string name = ":memory:";
    if (!file.empty()) {
        std::error_code error;
        // With an error code the call does not throw on a file system error; a folder that could
        // not be made shows up as a failed open below.
        std::filesystem::create_directories(file.parent_path(), error);
        name = file.string();
    }
    if (sqlite3_open(name.c_str(), &db) != SQLITE_OK) {
        engine::Log::Error("Sandbox store: " + name + " could not be opened");
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    if (sqlite3_exec(db,
                     "CREATE TABLE IF NOT EXISTS purchases (made INTEGER PRIMARY KEY AUTOINCREMENT, transaction_id "
                     "TEXT UNIQUE NOT NULL, product_id TEXT NOT NULL, confirmed INTEGER NOT NULL DEFAULT 0)",
                     nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    engine::Log::Error("Sandbox store: " + name + " holds no purchases table");
    sqlite3_close(db);
    db = nullptr;
    return false;
}

void SandboxStoreBackend::Initialize(IStoreListener& heard, const std::vector<StoreProductDefinition>& definitions) {
    listener = &heard;
    if (!db) {
        listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    products.clear();
    for (const StoreProductDefinition& definition : definitions) products.push_back(Priced(definition.Id));
    // The product list is filled by now, so the listener can read prices from within this call.
    listener->OnInitialized();
    // Runs over a copied list, so confirming a row during delivery does not disturb the loop.
    for (const StoreProduct& purchased : Unconfirmed()) Deliver(purchased);
}

// An id outside the price table keeps 0.0 EUR and an empty price text; "hard_currency_small" gets
// 3.49 and "€3.49".
StoreProduct SandboxStoreBackend::Priced(const std::string& productId) const {
    StoreProduct product("EUR", 0.0);
    product.Id = productId;
    for (const SandboxPrice& price : PRICES) {
        if (ProductIdText(price.product) != productId) continue;
        product.LocalizedPrice = price.price;
        product.LocalizedPriceString = price.text;
    }
    return product;
}

void SandboxStoreBackend::InitiatePurchase(const std::string& productId) {
    StoreProduct purchased = Priced(productId);
    purchased.TransactionId = NewTransactionId();
    // Kept before it is answered: a purchase the player paid for is never lost.
    Record(purchased);
    if (answerDelay <= 0.0f) {
        Deliver(purchased);
        return;
    }
    // The weak pointer expires with this object, so a late answer skips a destroyed backend; a row
    // kept in a file stays unconfirmed and is delivered by a later Initialize.
    RoutineHost::Delay(
        answerDelay,
        [this, alive = std::weak_ptr<int>(alive), purchased] {
            if (!alive.expired()) Deliver(purchased);
        },
        true);
}

void SandboxStoreBackend::Record(const StoreProduct& purchased) {
    if (!db) return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO purchases (transaction_id, product_id) VALUES (?, ?)", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, purchased.TransactionId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, purchased.Id.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

void SandboxStoreBackend::Deliver(const StoreProduct& purchased) {
    if (listener && listener->ProcessPurchase(purchased) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchased.TransactionId);
}

// Transaction ids are unique in the table, so at most one row changes; an unknown id changes none.
void SandboxStoreBackend::ConfirmPendingPurchase(const std::string& transactionId) {
    if (!db) return;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "UPDATE purchases SET confirmed = 1 WHERE transaction_id = ?", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, transactionId.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
}

void SandboxStoreBackend::RestoreTransactions(std::function<void(bool)> done) {
    // Consumables have nothing to restore; the request itself succeeds.
    if (done) done(db != nullptr);
}

std::vector<StoreProduct> SandboxStoreBackend::Unconfirmed() const { return Purchases(false); }

std::vector<StoreProduct> SandboxStoreBackend::Confirmed() const { return Purchases(true); }

// Prices are not stored: each row gets the current table's price for its product id. Bound
// parameters count from 1, result columns from 0.
std::vector<StoreProduct> SandboxStoreBackend::Purchases(bool confirmed) const {
    std::vector<StoreProduct> found;
    if (!db) return found;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT transaction_id, product_id FROM purchases WHERE confirmed = ? ORDER BY made", -1,
                           &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(statement, 1, confirmed ? 1 : 0);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            StoreProduct purchased = Priced(Column(statement, 1));
            purchased.TransactionId = Column(statement, 0);
            found.push_back(purchased);
        }
    }
    sqlite3_finalize(statement);
    return found;
}

}  // namespace canopy
