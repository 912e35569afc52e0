#pragma once
// The cloud key-value store of this platform: an SQLite file in the user's
// data folder (in memory without one). Every change is one transaction, so a
// killed process leaves the old total or the new one; a transaction id is
// counted in the same step as its amount. Events are posted to the next
// frame, as a store that answers later does; a synchronisation tells of keys
// another process changed in the file since the last look.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/services/ICloudKeyValueStore.h"

struct sqlite3;

namespace canopy {

class LocalCloudStore : public ICloudKeyValueStore {
public:
    using Post = std::function<void(std::function<void()>)>;

    // An empty file keeps the store in memory; without post, events come
    // in the next frame.
    explicit LocalCloudStore(std::filesystem::path file, Post post = {});
    ~LocalCloudStore() override;
    LocalCloudStore(const LocalCloudStore&) = delete;
    LocalCloudStore& operator=(const LocalCloudStore&) = delete;

    void Initialize(CloudStoreEvents events) override;
    bool IsInitialized() const override { return initialized; }
    std::int64_t GetLong(const std::string& key) const override;
    void SetLong(const std::string& key, std::int64_t value) override;
    bool AddLongOnce(const std::string& key, std::int64_t amount, const std::string& transactionId) override;
    void Synchronize() override;

private:
    bool Open();
    bool Execute(const char* sql) const;
    std::int64_t DataVersion() const;
    std::map<std::string, std::int64_t> ReadAll() const;
    void WriteLong(const std::string& key, std::int64_t value);
    void TellOfOutsideChanges();

    std::filesystem::path file;
    Post post;
    CloudStoreEvents events;
    sqlite3* db = nullptr;
    bool initialized = false;
    std::int64_t seenVersion = 0;
    // The values as this process last knew them.
    std::map<std::string, std::int64_t> known;
    // Posted events of a store that is gone are dropped.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

}  // namespace canopy
