#include "engine/prefs/SqlitePreferences.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Written into the file: never renumber.
constexpr int STRING_KIND = 1;
constexpr int INT_KIND = 2;
constexpr int FLOAT_KIND = 3;

// A second instance on the same file may be mid-commit; writes are short.
constexpr int BUSY_TIMEOUT_MS = 2000;

// value has no declared type, so SQLite keeps each value exactly as bound.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* READ_SQL = "SELECT kind, value FROM preferences WHERE key = ?1";
constexpr const char* HAS_SQL = "SELECT 1 FROM preferences WHERE key = ?1";
constexpr const char* WRITE_SQL =
    "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_SQL = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM preferences";
// Copies the row as it is stored, of a kind this build knows or not.
constexpr const char* COPY_SQL =
    "INSERT INTO preferences (key, kind, value) SELECT ?2, kind, value FROM preferences WHERE key = ?1 "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Resets a cached statement when a call is done with it, so no read stays
// open (it would hold back checkpoints and other writers) and no bound
// buffer is referenced after the call returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

// Binds a value and its kind to slots 2 and 3 of the write statement.
struct ValueBinder {
    sqlite3_stmt* statement;

    int operator()(const std::string& text) const {
        // A blob keeps every byte, embedded zeros included; text.data() is
        // never null, so an empty string stays an empty value.
        const int result = sqlite3_bind_int(statement, 2, STRING_KIND);
        if (result != SQLITE_OK) return result;
        return sqlite3_bind_blob64(statement, 3, text.data(), text.size(), SQLITE_STATIC);
    }
    int operator()(int number) const {
        const int result = sqlite3_bind_int(statement, 2, INT_KIND);
        return result == SQLITE_OK ? sqlite3_bind_int(statement, 3, number) : result;
    }
    int operator()(float number) const {
        // SQLite stores NaN as NULL; ReadFloat turns that back into NaN.
        const int result = sqlite3_bind_int(statement, 2, FLOAT_KIND);
        return result == SQLITE_OK ? sqlite3_bind_double(statement, 3, number) : result;
    }
};

int BindKey(sqlite3_stmt* statement, const std::string& key) {
    return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int StepAfter(sqlite3_stmt* statement, int bindResult) {
    return bindResult == SQLITE_OK ? sqlite3_step(statement) : bindResult;
}

std::string ReadString(sqlite3_stmt* statement) {
    const void* bytes = sqlite3_column_blob(statement, 1);
    const int size = sqlite3_column_bytes(statement, 1);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

float ReadFloat(sqlite3_stmt* statement) {
    if (sqlite3_column_type(statement, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(statement, 1));
}

// A kind this build does not know, or a value not stored as its kind is
// (a damaged row), reads as nothing: HasKey still finds it.
std::optional<Preferences::Value> ReadValue(sqlite3_stmt* statement) {
    const int stored = sqlite3_column_type(statement, 1);
    switch (sqlite3_column_int(statement, 0)) {
        case STRING_KIND:
            if (stored == SQLITE_BLOB || stored == SQLITE_TEXT) return Preferences::Value(ReadString(statement));
            break;
        case INT_KIND:
            if (stored == SQLITE_INTEGER) return Preferences::Value(sqlite3_column_int(statement, 1));
            break;
        case FLOAT_KIND:
            if (stored == SQLITE_FLOAT || stored == SQLITE_NULL) return Preferences::Value(ReadFloat(statement));
            break;
    }
    return std::nullopt;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// The first column of the first row of sql.
bool QueryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
    const bool gotRow = sqlite3_step(statement) == SQLITE_ROW;
    if (gotRow) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(statement);
    return gotRow;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt*& statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) == SQLITE_OK;
}

std::string ErrorText(sqlite3* db) { return sqlite3_errmsg(db); }

// Not a database, or one whose pages are broken: nothing can be read from it.
bool IsUnreadable(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// The file as a URI, so that open options can follow it.
std::string FileUri(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).generic_string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("/-._~").find(c) != std::string_view::npos) {
            uri += c;
        } else {
            uri += '%';
            uri += HEX[byte >> 4];
            uri += HEX[byte & 15];
        }
    }
    return uri;
}

std::filesystem::path WithSuffix(std::filesystem::path file, const std::string& suffix) {
    file += suffix;
    return file;
}

// quick_check reports on several lines; a log entry is one.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path file) : path(std::move(file)) {
    std::string problem = OpenFile();
    if (problem.empty()) {
        persistent = true;
        return;
    }
    Close();
    if (unreadable && SetAside()) {
        Log::Error("Preferences: '" + path.string() + "' cannot be read (" + problem + "); kept it as '" +
                   setAside.string() + "' and began a new file");
        problem = OpenFile();
        if (problem.empty()) {
            persistent = true;
            return;
        }
        Close();
    }
    std::error_code error;
    if (!unreadable && std::filesystem::is_regular_file(path, error)) {
        const std::string copyProblem = OpenReadOnlyCopy();
        if (copyProblem.empty()) {
            Log::Error("Preferences: cannot write '" + path.string() + "': " + problem +
                       "; its settings are read, and changes are kept for this run only");
            return;
        }
        Close();
    }
    Log::Error("Preferences: cannot use '" + path.string() + "': " + problem +
               "; keeping settings in memory for this run");
    const std::string memoryProblem = OpenMemory();
    if (memoryProblem.empty()) return;
    Close();
    Log::Error("Preferences: cannot keep settings in memory either: " + memoryProblem);
}

SqlitePreferences::~SqlitePreferences() { Close(); }

std::string SqlitePreferences::OpenFile() {
    unreadable = false;
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return "cannot create its folder: " + error.message();
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return ErrorText(db);
    if (sqlite3_db_readonly(db, "main") == 1) return "it is read-only";
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);

    // Checked before anything writes, so a damaged file keeps its bytes.
    std::string check;
    if (!QueryText(db, "PRAGMA quick_check(1)", check)) {
        unreadable = IsUnreadable(db);
        return ErrorText(db);
    }
    unreadable = check != "ok";
    if (unreadable) return "it is damaged: " + OneLine(check);

    // WAL with NORMAL never tears a commit: after a power loss the last
    // commits may roll back, but each key holds an old or a new value, and
    // the game's frequent saves skip an fsync each. Save() syncs on demand.
    // Without WAL (some file systems lack it) only FULL keeps that promise.
    std::string mode;
    wal = QueryText(db, "PRAGMA journal_mode=WAL", mode) && mode == "wal";
    if (!Exec(db, wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) return ErrorText(db);
    return SetUp();
}

std::string SqlitePreferences::OpenMemory() {
    wal = false;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return ErrorText(db);
    return SetUp();
}

std::string SqlitePreferences::OpenReadOnlyCopy() {
    // Read-only first; immutable when even reading wants to make files (the
    // journals of a file in a folder that cannot change).
    sqlite3* source = nullptr;
    std::string problem;
    for (const char* options : {"?mode=ro", "?mode=ro&immutable=1"}) {
        const std::string uri = FileUri(path) + options;
        std::string check;
        if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
            QueryText(source, "PRAGMA quick_check(1)", check) && check == "ok")
            break;
        problem = source ? ErrorText(source) : "cannot open it";
        sqlite3_close(source);
        source = nullptr;
    }
    if (!source) return problem;
    wal = false;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        return ErrorText(db);
    }
    sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
    const int copied = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db);
    sqlite3_backup_finish(backup);
    sqlite3_close(source);
    if (copied != SQLITE_DONE) return std::string("cannot copy it: ") + sqlite3_errstr(copied);
    return SetUp();
}

bool SqlitePreferences::SetAside() {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::filesystem::path target;
    for (int copy = 1; copy <= 99 && target.empty(); ++copy) {
        const auto candidate = WithSuffix(path, ".backup" + (copy > 1 ? std::to_string(copy) : std::string()));
        if (!std::filesystem::exists(candidate, error)) target = candidate;
    }
    if (target.empty()) return false;
    std::filesystem::rename(path, target, error);
    if (error) return false;
    // A journal left beside the old file would be played into the new one.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        if (std::filesystem::exists(WithSuffix(path, journal), error))
            std::filesystem::rename(WithSuffix(path, journal), WithSuffix(target, journal), error);
    setAside = target;
    return true;
}

std::string SqlitePreferences::SetUp() {
    const bool ready = Exec(db, CREATE_TABLE) && Prepare(db, READ_SQL, readStatement) &&
                       Prepare(db, HAS_SQL, hasStatement) && Prepare(db, WRITE_SQL, writeStatement) &&
                       Prepare(db, DELETE_SQL, deleteStatement) && Prepare(db, DELETE_ALL_SQL, deleteAllStatement) &&
                       Prepare(db, COPY_SQL, copyStatement);
    return ready ? std::string() : ErrorText(db);
}

void SqlitePreferences::Close() {
    for (sqlite3_stmt** statement :
         {&readStatement, &hasStatement, &writeStatement, &deleteStatement, &deleteAllStatement, &copyStatement}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
}

bool SqlitePreferences::HasKey(const std::string& key) const {
    if (!hasStatement) return false;
    StatementUse use(hasStatement);
    const int result = StepAfter(hasStatement, BindKey(hasStatement, key));
    if (result != SQLITE_ROW && result != SQLITE_DONE) LogFailure("look up '" + key + "'", result);
    return result == SQLITE_ROW;
}

std::optional<Preferences::Value> SqlitePreferences::Read(const std::string& key) const {
    if (!readStatement) return std::nullopt;
    StatementUse use(readStatement);
    const int result = StepAfter(readStatement, BindKey(readStatement, key));
    if (result == SQLITE_ROW) return ReadValue(readStatement);
    if (result != SQLITE_DONE) LogFailure("read '" + key + "'", result);
    return std::nullopt;
}

void SqlitePreferences::Write(const std::string& key, const Value& value) {
    if (!writeStatement) return;
    StatementUse use(writeStatement);
    int bound = BindKey(writeStatement, key);
    if (bound == SQLITE_OK) bound = std::visit(ValueBinder{writeStatement}, value);
    Changed("write '" + key + "'", StepAfter(writeStatement, bound));
}

bool SqlitePreferences::CopyKey(const std::string& from, const std::string& to) {
    if (!copyStatement) return false;
    StatementUse use(copyStatement);
    int bound = BindKey(copyStatement, from);
    if (bound == SQLITE_OK)
        bound = sqlite3_bind_text64(copyStatement, 2, to.data(), to.size(), SQLITE_STATIC, SQLITE_UTF8);
    return Changed("copy '" + from + "' to '" + to + "'", StepAfter(copyStatement, bound)) && sqlite3_changes(db) > 0;
}

void SqlitePreferences::DeleteKey(const std::string& key) {
    if (!deleteStatement) return;
    StatementUse use(deleteStatement);
    Changed("delete '" + key + "'", StepAfter(deleteStatement, BindKey(deleteStatement, key)));
}

void SqlitePreferences::DeleteAll() {
    if (!deleteAllStatement) return;
    StatementUse use(deleteAllStatement);
    Changed("delete all keys", sqlite3_step(deleteAllStatement));
}

void SqlitePreferences::Save() {
    // With the rollback journal and FULL every commit is on disk already.
    if (!wal) return;
    // PASSIVE never waits on other connections: it syncs the log and copies
    // into the file what no reader still needs.
    if (!Exec(db, "PRAGMA wal_checkpoint(PASSIVE)")) LogFailure("save", sqlite3_errcode(db));
}

bool SqlitePreferences::Changed(std::string_view what, int result) {
    changeFailed = result != SQLITE_DONE;
    if (!changeFailed) return true;
    if ((result & 0xff) != SQLITE_BUSY) {
        LogFailure(what, result);
        return false;
    }
    // Said once: from now on a locked file fails at once, not after a wait.
    if (!waitsWhenLocked) return false;
    waitsWhenLocked = false;
    sqlite3_busy_timeout(db, 0);
    Log::Error("Preferences: '" + path.string() + "' is locked by another program; changes are not kept while it " +
               "is, and it is not waited for again this run");
    return false;
}

void SqlitePreferences::LogFailure(std::string_view what, int result) const {
    const std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    Log::Error("Preferences: could not " + std::string(what) + " in '" + path.string() + "': " + reason);
}

}  // namespace engine
