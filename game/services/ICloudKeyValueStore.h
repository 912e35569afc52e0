#pragma once
// The cloud key-value store: 64-bit integers by key, synchronised with the
// player's other devices. Its events arrive later, on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace canopy {

enum class CloudChangeReason { ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange };

const char* ReasonName(CloudChangeReason reason);

struct CloudStoreEvents {
    std::function<void(bool success)> initialised;
    std::function<void(bool success)> synchronised;
    std::function<void(CloudChangeReason reason, const std::vector<std::string>& changedKeys)> changedExternally;
};

class ICloudKeyValueStore {
public:
    virtual ~ICloudKeyValueStore() = default;

    // Starts the store; events.initialised follows.
    virtual void Initialize(CloudStoreEvents events) = 0;
    virtual bool IsInitialized() const = 0;
    // 0 for a key never written.
    virtual std::int64_t GetLong(const std::string& key) const = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    // Adds to the key's value in one step, once per transaction (an empty id
    // is always added); false when the transaction was counted before.
    virtual bool AddLongOnce(const std::string& key, std::int64_t amount, const std::string& transactionId) = 0;
    // events.synchronised follows.
    virtual void Synchronize() = 0;
};

}  // namespace canopy
