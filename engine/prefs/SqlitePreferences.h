#pragma once
// Preferences kept in one SQLite file on the device.
//
// Every Set/Delete is its own transaction: after a crash or power loss the
// key holds its old value or its new one, never part of one. Save makes
// everything set so far durable (call it when the game goes to background).
//
// When the file cannot be used (its folder cannot be made, it cannot be
// opened for writing, it is not a database or it is damaged) the error is
// logged and the store works in memory for the run; the file is left as it
// is, so nothing in it is lost. Failed reads and writes are logged.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferences : public Preferences {
public:
    explicit SqlitePreferences(std::filesystem::path file);
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // False when the file could not be used and the values live in memory.
    bool IsPersistent() const { return persistent; }

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, const Value& value) override;

private:
    // Each returns an empty text on success, else what went wrong.
    std::string OpenFile();
    std::string OpenMemory();
    std::string SetUp();

    void Close();
    void LogFailure(std::string_view what, int result) const;

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* readStatement = nullptr;
    sqlite3_stmt* hasStatement = nullptr;
    sqlite3_stmt* writeStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    bool persistent = false;
    bool wal = false;
};

}  // namespace engine
