/*
 * Keeps the running total of bought currency in a key-value store that becomes ready some time
 * after Initialize. Until then, additions and total writes queue up in one static record, and a
 * single follow-up action can wait there too. OnInitialised replays the queue in order and then
 * runs the action. HardCurrencyToRestore only computes what is owed; marking the world as restored
 * is left to the caller.
 */
#include "game/services/CloudSave.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/LocalCloudStore.h"
#include "game/services/ServiceWait.h"
#include "game/world/World.h"

namespace canopy {
namespace {

struct Record {
    std::shared_ptr<ICloudKeyValueStore> store;
    std::filesystem::path folder;
    bool isInitializing = false;
    // Writes asked for before the store was initialised, in order.
    std::vector<std::function<void()>> writes;
    // Holds one action only, unlike the queue above.
    std::function<void()> whenInitialized;
};

Record& Held() {
    static Record record;
    return record;
}

// Creates the file store on first use unless UseStore supplied one. The folder is read only at
// that moment, so SetDataFolder has to come earlier to have an effect.
ICloudKeyValueStore& Store() {
    Record& record = Held();
    if (!record.store)
        record.store = std::make_shared<LocalCloudStore>(record.folder.empty() ? std::filesystem::path()
                                                                               : record.folder / CloudSave::STORE_FILE);
    return *record.store;
}

void OnSynchronised(bool success) {
    if (success)
        engine::Log::Info("CloudSave.OnKeyValueStoreDidSynchronise was succesful.");
    else
        engine::Log::Warning("CloudSave.OnKeyValueStoreDidSynchronise has failed.");
}

void OnChangedExternally(CloudChangeReason reason, const std::vector<std::string>& keys) {
    engine::Log::Info("Cloudsave: Cloud key-value store has been changed.");
    engine::Log::Info(std::string("Cloudsave: Reason: ") + ReasonName(reason) + ".");
    for (const std::string& key : keys) engine::Log::Info("Cloudsave: Changed key = " + key);
}

}  // namespace

void CloudSave::Initialize() {
    engine::Log::Info("Cloudsave.Initialize called");
    Record& record = Held();
    // A failed start leaves both conditions false, so Initialize may be called again.
    if (record.isInitializing || IsInitialized()) {
        engine::Log::Info("Cloudsave.Initialize halted because it was already initialized or was initializing");
        return;
    }
    // Set before the store starts, because a store that answers inside the call clears the flag in
    // OnInitialised; setting it afterwards would leave it stuck at true.
    record.isInitializing = true;
    Store().Initialize({OnInitialised, OnSynchronised, OnChangedExternally});
    engine::Log::Info("Cloudsave.Initialize done");
}

bool CloudSave::IsInitialized() { return Held().store && Held().store->IsInitialized(); }

engine::WaitUntil CloudSave::WaitForCloudsaveInitialization() {
    return WaitForReadyOrTimeout([] { return IsInitialized(); });
}

void CloudSave::OnInitialised(bool success) {
    Record& record = Held();
    record.isInitializing = false;
    engine::Log::Info(std::string("Cloudsave initialized - ") + (success ? "True" : "False"));
    // On failure the queued writes and the waiting action are kept for a later successful start.
    if (!success) return;
    std::vector<std::function<void()>> writes;
    // Taking the queue out first lets a write queue another without disturbing the loop, and no
    // write is replayed twice.
    writes.swap(record.writes);
    for (const auto& write : writes) write();
    // Runs after the writes, so a restore sees the additions that were waiting. The slot is
    // emptied before the call, so the action can register a new one.
    if (std::function<void()> action = std::exchange(record.whenInitialized, nullptr)) action();
}

void CloudSave::AddHardCurrency(int amount, const std::string& transactionId) {
    if (amount <= 0) {
        engine::Log::Warning("Cloudsave: an amount of " + std::to_string(amount) + " is not added");
        return;
    }
    if (!IsInitialized()) {
        // Amount and transaction ID are captured by value, since the caller's string may be gone
        // when the queue runs.
        Held().writes.push_back([amount, transactionId] { Add(amount, transactionId); });
        return;
    }
    Add(amount, transactionId);
}

void CloudSave::Add(int amount, const std::string& transactionId) {
    ICloudKeyValueStore& store = Store();
    // False means nothing was added, so there is nothing to synchronise either.
    if (!store.AddLongOnce(CLOUD_HARD_CURRENCY_KEY, amount, transactionId)) {
        engine::Log::Info("Cloudsave: a purchase already counted is not added again");
        return;
    }
    store.Synchronize();
    engine::Log::Info("Cloudsave: Hard currency added (" + std::to_string(amount) + "). Now has a total of " +
                      std::to_string(store.GetLong(CLOUD_HARD_CURRENCY_KEY)));
}

int CloudSave::HardCurrencyToRestore() {
    engine::Log::Info("Cloudsave: RestoreHardCurrency called.");
    if (HasRestoredHardCurrency() || !IsInitialized()) return 0;
    const std::shared_ptr<World>& world = World::Instance();
    // Without a world nothing counts as bought before, and a negative record is treated as 0.
    const std::int64_t bought = world ? std::max(world->HardCurrencyBoughtBeforeRestore, 0) : 0;
    const std::int64_t total = Store().GetLong(CLOUD_HARD_CURRENCY_KEY);
    // Saturating: a total near the 64-bit floor must not wrap.
    const std::int64_t owed = total < std::numeric_limits<std::int64_t>::min() + bought ? 0 : total - bought;
    // A total of 500 with 120 bought before gives 380; a total of 100 gives -20, which becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(owed, 0, std::numeric_limits<int>::max()));
}

bool CloudSave::HasRestoredHardCurrency() {
    const std::shared_ptr<World>& world = World::Instance();
    return world && world->HasRestoredHardCurrency;
}

void CloudSave::WhenInitialized(std::function<void()> action) {
    if (IsInitialized()) {
        if (action) action();
        return;
    }
    Held().whenInitialized = std::move(action);
}

void CloudSave::UseStore(std::shared_ptr<ICloudKeyValueStore> store) { Held().store = std::move(store); }

void CloudSave::SetDataFolder(std::filesystem::path folder) { Held().folder = std::move(folder); }

void CloudSave::SetHardCurrencyToRestore(int amount) {
    ICloudKeyValueStore& store = Store();
    if (store.IsInitialized()) {
        store.SetLong(CLOUD_HARD_CURRENCY_KEY, amount);
        return;
    }
    // Looks the store up when the queue runs, so the write goes to the store held then.
    Held().writes.push_back([amount] { Store().SetLong(CLOUD_HARD_CURRENCY_KEY, amount); });
}

std::int64_t CloudSave::Total() { return IsInitialized() ? Store().GetLong(CLOUD_HARD_CURRENCY_KEY) : 0; }

// The store keeps no absent keys apart from 0, so a cleared total is 0.
void CloudSave::ClearTotal() { SetHardCurrencyToRestore(0); }

// Also drops the store, the data folder, queued writes and the waiting action, so tests must set
// them up again.
void CloudSave::ResetForRestart() { Held() = Record{}; }

}  // namespace canopy
