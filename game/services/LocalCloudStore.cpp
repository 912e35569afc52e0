/*
 * Keeps whole-number values under text keys in an SQLite database and reports back through
 * callbacks. Initialize opens the database, and until it has done so reads give 0 and writes do
 * nothing. Results are handed to post instead of being delivered directly, and Synchronize tells
 * the listener which values another connection has changed. It finds them by comparing the table
 * with known, a copy of the values last read or written here.
 */
#include "game/services/LocalCloudStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/RoutineHost.h"

namespace canopy {
namespace {

void NextFrame(std::function<void()> action) {
    // Without a runtime there is no frame to wait for, so the action runs at once, inside the
    // caller.
    if (engine::Runtime::CurrentOrNull())
        RoutineHost::DelayFrame(std::move(action));
    else
        action();
}

// Tests against the limit before adding, because signed overflow is undefined. With total at max -
// 5 and amount 10, total exceeds max - 10, so the result is max.
std::int64_t ClampedSum(std::int64_t total, std::int64_t amount) {
    if (amount > 0 && total > std::numeric_limits<std::int64_t>::max() - amount)
        return std::numeric_limits<std::int64_t>::max();
    if (amount < 0 && total < std::numeric_limits<std::int64_t>::min() - amount)
        return std::numeric_limits<std::int64_t>::min();
    return total + amount;
}

}  // namespace

LocalCloudStore::LocalCloudStore(std::filesystem::path file, Post post) : file(std::move(file)), post(std::move(post)) {
    if (!this->post) this->post = NextFrame;
}

LocalCloudStore::~LocalCloudStore() {
    if (db) sqlite3_close(db);
}

void LocalCloudStore::Initialize(CloudStoreEvents heard) {
    events = std::move(heard);
    const bool opened = db || Open();
    // The weak pointer expires with the store, so an action still waiting when the store is
    // destroyed returns before touching this.
    post([this, alive = std::weak_ptr<int>(alive), opened] {
        if (alive.expired()) return;
        initialized = opened;
        if (events.initialised) events.initialised(opened);
    });
}

bool LocalCloudStore::Open() {
    std::string name = ":memory:";
    if (!file.empty()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        name = file.string();
    }
    if (sqlite3_open(name.c_str(), &db) != SQLITE_OK) {
        engine::Log::Error("Cloudsave: the store " + name + " could not be opened: " + sqlite3_errmsg(db));
        // SQLite can hand out a connection even when opening fails, so it has to be closed, after
        // its error text has been read.
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    const bool ready = Execute("CREATE TABLE IF NOT EXISTS cloud_values (key TEXT PRIMARY KEY, value INTEGER NOT NULL)") &&
                       Execute("CREATE TABLE IF NOT EXISTS counted_transactions (id TEXT PRIMARY KEY)");
    // Taken before ReadAll, so a change that lands between the two is checked again by the next
    // Synchronize instead of being missed.
    seenVersion = DataVersion();
    known = ReadAll();
    return ready;
}

bool LocalCloudStore::Execute(const char* sql) const {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    engine::Log::Error(std::string("Cloudsave: the store refused a change: ") + (message ? message : "unknown"));
    sqlite3_free(message);
    return false;
}

// SQLite's data_version changes when another connection commits, not for writes through this one,
// so it is a cheap sign of outside changes.
std::int64_t LocalCloudStore::DataVersion() const {
    sqlite3_stmt* statement = nullptr;
    std::int64_t version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

std::map<std::string, std::int64_t> LocalCloudStore::ReadAll() const {
    std::map<std::string, std::int64_t> values;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM cloud_values", -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] = sqlite3_column_int64(statement, 1);
    sqlite3_finalize(statement);
    return values;
}

std::int64_t LocalCloudStore::GetLong(const std::string& key) const {
    if (!db) return 0;
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = 0;
    if (sqlite3_prepare_v2(db, "SELECT value FROM cloud_values WHERE key = ?", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

void LocalCloudStore::WriteLong(const std::string& key, std::int64_t value) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO cloud_values (key, value) VALUES (?, ?)", -1, &statement,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(statement, 2, value);
        if (sqlite3_step(statement) != SQLITE_DONE)
            engine::Log::Error(std::string("Cloudsave: a value could not be written: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    // Keeps this store's own writes from being reported as outside changes later.
    known[key] = value;
}

void LocalCloudStore::SetLong(const std::string& key, std::int64_t value) {
    if (db) WriteLong(key, value);
}

// Adds amount at most once per transaction id: a repeated id returns false and changes nothing,
// while an empty id is not checked and adds each time.
bool LocalCloudStore::AddLongOnce(const std::string& key, std::int64_t amount, const std::string& transactionId) {
    // IMMEDIATE takes the write lock at the start, so no other connection can change the value
    // between GetLong and WriteLong.
    if (!db || !Execute("BEGIN IMMEDIATE")) return false;
    if (!transactionId.empty()) {
        sqlite3_stmt* statement = nullptr;
        int counted = 0;
        if (sqlite3_prepare_v2(db, "INSERT OR IGNORE INTO counted_transactions (id) VALUES (?)", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, transactionId.c_str(), -1, SQLITE_TRANSIENT);
            // An id already in the table is ignored, which leaves the change count at 0.
            if (sqlite3_step(statement) == SQLITE_DONE) counted = sqlite3_changes(db);
        }
        sqlite3_finalize(statement);
        if (counted == 0) {
            Execute("ROLLBACK");
            return false;
        }
    }
    WriteLong(key, ClampedSum(GetLong(key), amount));
    return Execute("COMMIT");
}

void LocalCloudStore::Synchronize() {
    post([this, alive = std::weak_ptr<int>(alive)] {
        if (alive.expired()) return;
        if (db) TellOfOutsideChanges();
        if (events.synchronised) events.synchronised(db != nullptr);
    });
}

void LocalCloudStore::TellOfOutsideChanges() {
    const std::int64_t version = DataVersion();
    if (version == seenVersion) return;
    seenVersion = version;
    const std::map<std::string, std::int64_t> now = ReadAll();
    std::vector<std::string> changed;
    // Finds new and altered keys; a key that has disappeared is not reported.
    for (const auto& [key, value] : now) {
        const auto before = known.find(key);
        if (before == known.end() || before->second != value) changed.push_back(key);
    }
    known = now;
    if (!changed.empty() && events.changedExternally) events.changedExternally(CloudChangeReason::ServerChange, changed);
}

}  // namespace canopy
