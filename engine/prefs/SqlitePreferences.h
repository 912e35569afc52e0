#pragma once
// Preferences kept in one SQLite file on the device.
//
// Every Set/Delete is its own transaction: after a crash or power loss the
// key holds its old value or its new one, never part of one. Save makes
// everything set so far durable (call it when the game goes to background).
//
// When the file cannot be used nothing in it is lost:
// - a file that is not a database, or a damaged one, is renamed beside it
//   ("<name>.backup", then "<name>.backup2"...) and a new file is begun, so
//   that what is set from now on is kept (StartedAfresh);
// - a file that can be read but not written (read-only, immutable, in a
//   folder that cannot change) is read into memory, where the run's
//   changes live (CanKeepChanges is false);
// - otherwise (its folder cannot be made, a folder in its place) the error
//   is logged and the store works in memory for the run.
// Failed reads and writes are logged. A file another program keeps locked
// is waited for once; after that the store stops waiting for it this run
// (said once in the log), so a locked file never stalls every save.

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
    // Where an unreadable file was kept; empty when none was.
    const std::filesystem::path& SetAsidePath() const { return setAside; }
    // False once a locked file was waited for in vain.
    bool WaitsWhenLocked() const { return waitsWhenLocked; }

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;
    bool CopyKey(const std::string& from, const std::string& to) override;
    bool CanKeepChanges() const override { return persistent && !changeFailed; }
    bool StartedAfresh() const override { return !setAside.empty(); }

protected:
    std::optional<Value> Read(const std::string& key) const override;
    void Write(const std::string& key, const Value& value) override;

private:
    // Each returns an empty text on success, else what went wrong.
    std::string OpenFile();
    std::string OpenMemory();
    std::string OpenReadOnlyCopy();
    std::string SetUp();
    // Renames the file and its journals beside it; false when it cannot.
    bool SetAside();

    void Close();
    void LogFailure(std::string_view what, int result) const;
    // Logs a failed change and remembers it; true when result is a success.
    bool Changed(std::string_view what, int result);

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* readStatement = nullptr;
    sqlite3_stmt* hasStatement = nullptr;
    sqlite3_stmt* writeStatement = nullptr;
    sqlite3_stmt* deleteStatement = nullptr;
    sqlite3_stmt* deleteAllStatement = nullptr;
    sqlite3_stmt* copyStatement = nullptr;
    std::filesystem::path setAside;
    // Why the file could not be opened: it is no database it can read.
    bool unreadable = false;
    bool persistent = false;
    bool changeFailed = false;
    bool waitsWhenLocked = true;
    bool wal = false;
};

}  // namespace engine
