/*
 * Checks that the in-memory and SQLite-backed stores give the same answers through one interface,
 * then that the SQLite store looks after its file. Shared tables of values and awkward keys feed
 * both halves, and small helpers turn a variant value into the matching setter or getter call. The
 * typed tests run once per store; the SQLite tests work on files in temporary folders, usually
 * closing a store and opening a second one to see what reached the disk. Later tests prepare
 * broken, immutable, locked or change-refusing files and compare bytes and logged errors before
 * and after. The log sink is not passed to a store, so it has to exist before the store whose
 * messages it counts.
 */
#include "engine/prefs/Preferences.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = Preferences::Value;

// A fresh folder under the system temp folder, named after the running test
// and removed with its contents at the end.
class TempFolder {
public:
    // The folder exists on disk as soon as the object does, so a test can open files in it
    // straight away.
    TempFolder() : path(UniquePath()) { fs::create_directories(path); }
    ~TempFolder() {
        // The error_code overload reports a failed removal through its argument instead of
        // throwing, which matters because an exception leaving a destructor would end the whole
        // test run.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    // Two copies would share one path, and the first to be destroyed would delete the folder while
    // the other still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path; }

private:
    static fs::path UniquePath() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? std::string(test->test_suite_name()) + "-" + test->name() : "prefs";
        // Typed suites have a slash in their name, such as PreferencesTest/0, which would
        // otherwise be taken as a nested folder; here it becomes PreferencesTest-0. The cast is
        // needed because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
        // Some tests create several folders in a loop under the same test name, so the random
        // digits are what tells these apart, as well as runs going on at the same time.
        std::random_device random;
        return fs::temp_directory_path() / ("canopy-" + name + "-" + std::to_string(random()) + std::to_string(random()));
    }

    fs::path path;
};

// Joins several lambdas into one callable by inheriting their call operators, so that std::visit
// picks the lambda whose parameter fits the alternative held.
template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};

// The variant hands over its exact alternative, so an int reaches SetInt and a float SetFloat with
// no conversion between them.
void Set(Preferences& prefs, const std::string& key, const Value& value) {
    std::visit(Overloaded{[&](const std::string& text) { prefs.SetString(key, text); },
                          [&](int number) { prefs.SetInt(key, number); },
                          [&](float number) { prefs.SetFloat(key, number); }},
               value);
}

// Defaults no test stores, so a default is never mistaken for a value.
const std::string STRING_DEFAULT = "<default>";
constexpr int INT_DEFAULT = -4242;
constexpr float FLOAT_DEFAULT = -42.5f;

// key read with the getter of the given kind (a Value alternative index).
Value Get(const Preferences& prefs, const std::string& key, std::size_t kind) {
    // The case numbers follow the order of alternatives in Value: 0 string, 1 int, 2 float. A new
    // or reordered alternative must be matched here and in DefaultOfKind, since the default branch
    // would treat it as a float.
    switch (kind) {
        case 0: return prefs.GetString(key, STRING_DEFAULT);
        case 1: return prefs.GetInt(key, INT_DEFAULT);
        default: return prefs.GetFloat(key, FLOAT_DEFAULT);
    }
}

// Gives the value Get returns when the key holds nothing of that kind, so the two switches must
// stay in step.
Value DefaultOfKind(std::size_t kind) {
    switch (kind) {
        case 0: return STRING_DEFAULT;
        case 1: return INT_DEFAULT;
        default: return FLOAT_DEFAULT;
    }
}

// Equal kinds and values; floats compare by bits so -0 and NaN count.
::testing::AssertionResult Same(const Value& expected, const Value& actual) {
    // Different alternatives are unequal even if the numbers match: int 0 is not float 0.
    bool same = expected.index() == actual.index();
    if (same && std::holds_alternative<float>(expected)) {
        const float a = std::get<float>(expected);
        const float b = std::get<float>(actual);
        // Plain == would call 0.0f and -0.0f equal and a NaN unequal to itself. By bits,
        // 0x00000000 and 0x80000000 differ, while two NaNs are accepted whatever their payload.
        same = (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    } else if (same) {
        same = expected == actual;
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << ::testing::PrintToString(expected) << ", got "
                                         << ::testing::PrintToString(actual);
}

// A value to store with a label. Tests use the label both as the key and in failure messages, so
// labels within one list have to be unique.
struct NamedValue {
    std::string name;
    Value value;
};

// Builds the list anew on each call, so a test can write from one copy and compare with another.
// Edge values sit beside ordinary ones: the embedded-zero string is given its length of 4 because
// a plain literal would stop after "a", and the long string is 200,003 bytes.
std::vector<NamedValue> ValueCases() {
    return {
        {"empty string", std::string()},
        {"plain string", std::string("hello")},
        {"utf8 string", std::string("Caf\xC3\xA9 \xE6\x9C\xA8 \xF0\x9F\x8C\xB2 \xCE\xA9")},
        {"embedded zero", std::string("a\0b\0", 4)},
        {"json with quotes", std::string("{\"name\": \"O'Brien\", \"note\": \"a\\nb\"}\r\n\t")},
        {"long string", std::string(200'000, 'x') + "end"},
        {"zero int", 0},
        {"negative int", -1},
        {"max int", std::numeric_limits<int>::max()},
        {"min int", std::numeric_limits<int>::min()},
        {"zero float", 0.0f},
        {"negative zero float", -0.0f},
        {"inexact float", 0.1f},
        {"small float", -3.25e-7f},
        {"max float", std::numeric_limits<float>::max()},
        {"denormal float", std::numeric_limits<float>::denorm_min()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"negative infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
    };
}

// The position in this list is also the value stored under the key, so the order is shared by
// WriteOddKeys and ExpectOddKeys. Near twins are there to expose merged keys: "key", "Key" and
// "key " differ in case or a trailing space, and the last two differ only after a zero byte, hence
// their explicit length of 6.
std::vector<std::string> OddKeys() {
    return {"",
            " ",
            "key",
            "Key",
            "key ",
            "it's",
            "\"quoted\"",
            "'; DROP TABLE preferences; --",
            "\"); DELETE FROM preferences; --",
            "?1",
            ":name @x $y",
            "%_*",
            "a.b/c\\d",
            "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87",
            "\xF0\x9F\x8C\xB2",
            std::string("zero\0a", 6),
            std::string("zero\0b", 6)};
}

// Writes every OddKeys() key with its own index, then checks each reads back.
void WriteOddKeys(Preferences& prefs) {
    // All keys are written before any is read. If a store ignored case, "Key" with 3 would
    // overwrite "key" with 2, and the later check of "key" would show it.
    const auto keys = OddKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) prefs.SetInt(keys[i], static_cast<int>(i));
}

// The reading half of the pair: it rebuilds the same list and expects index i under key i. Keeping
// it apart from the writing lets a test reopen the file in between.
void ExpectOddKeys(const Preferences& prefs) {
    const auto keys = OddKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(keys[i]));
        EXPECT_TRUE(prefs.HasKey(keys[i]));
        EXPECT_EQ(prefs.GetInt(keys[i], INT_DEFAULT), static_cast<int>(i));
    }
}

// ---- The same behaviour for every implementation ----

struct MemoryStore {
    std::unique_ptr<Preferences> Make() { return std::make_unique<MemoryPreferences>(); }
};

// Owns the folder as well as making the store, so the database file stays in place for as long as
// the fixture holds this object.
struct SqliteStore {
    TempFolder folder;
    std::unique_ptr<Preferences> Make() { return std::make_unique<SqlitePreferences>(folder.Path() / "prefs.db"); }
};

// Fixture for the tests both stores must pass. Member order matters: the sink comes first so it is
// there when the store opens, and prefs comes last because its initialiser calls store.Make().
// Destruction runs backwards, so the database is closed before its folder is removed.
template <typename Store>
class PreferencesTest : public ::testing::Test {
protected:
    // Correct use never logs an error.
    void TearDown() override { EXPECT_EQ(sink.Count(LogLevel::Error), 0u); }

    MemoryLogSink sink;
    Store store;
    std::unique_ptr<Preferences> prefs = store.Make();
};

using Stores = ::testing::Types<MemoryStore, SqliteStore>;
// Instantiates every TYPED_TEST below once for each type in Stores, so a new implementation needs
// only a small Make() wrapper added to that list.
TYPED_TEST_SUITE(PreferencesTest, Stores);

TYPED_TEST(PreferencesTest, MissingKeyReadsAsTheDefault) {
    // The fixture is a template base here, so its members are not found by plain name and need
    // this->.
    Preferences& prefs = *this->prefs;
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetString("missing", "given"), "given");
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", 12), 12);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("missing", 1.25f), 1.25f);
    // Asked again at the end because a getter must not create the key it was given a default for.
    EXPECT_FALSE(prefs.HasKey("missing"));
}

TYPED_TEST(PreferencesTest, ValueReadsBackExactlyAsItsOwnKindOnly) {
    Preferences& prefs = *this->prefs;
    for (const auto& [name, value] : ValueCases()) {
        SCOPED_TRACE(name);
        Set(prefs, name, value);
        EXPECT_TRUE(prefs.HasKey(name));
        for (std::size_t kind = 0; kind < std::variant_size_v<Value>; ++kind) {
            SCOPED_TRACE("read as kind " + std::to_string(kind));
            // For the "zero int" case, kind 1 must give 0, kind 0 must give "<default>" and kind 2
            // must give -42.5. A store that converted between kinds would return something like
            // "0" or 0.0 instead.
            const Value expected = kind == value.index() ? value : DefaultOfKind(kind);
            EXPECT_TRUE(Same(expected, Get(prefs, name, kind)));
        }
    }
}

// Goes through all nine pairings of three old and three new values. The old value is written again
// in each round, so every replacement starts from a known kind.
TYPED_TEST(PreferencesTest, SettingAKeyReplacesItsValueAndKind) {
    const std::vector<Value> first = {std::string("old"), 1, 1.5f};
    const std::vector<Value> second = {std::string("new"), 2, 2.5f};
    Preferences& prefs = *this->prefs;
    for (const Value& before : first) {
        for (const Value& after : second) {
            SCOPED_TRACE(::testing::PrintToString(before) + " then " + ::testing::PrintToString(after));
            Set(prefs, "key", before);
            Set(prefs, "key", after);
            EXPECT_TRUE(Same(after, Get(prefs, "key", after.index())));
            // With equal kinds the old getter rightly returns the new value, so the check that
            // nothing of the old kind is left applies only when the kinds differ.
            if (before.index() != after.index()) {
                EXPECT_TRUE(Same(DefaultOfKind(before.index()), Get(prefs, "key", before.index())));
            }
        }
    }
}

TYPED_TEST(PreferencesTest, KeysAreExactAndOddCharactersArePlainData) {
    WriteOddKeys(*this->prefs);
    ExpectOddKeys(*this->prefs);
    // "KEY" and "zero" were not written, but "key" and the two "zero" keys with a zero byte were.
    // Finding either would mean case folding or a key cut at its zero byte.
    EXPECT_FALSE(this->prefs->HasKey("KEY"));
    EXPECT_FALSE(this->prefs->HasKey("zero"));
}

TYPED_TEST(PreferencesTest, DeleteKeyRemovesOnlyThatKey) {
    Preferences& prefs = *this->prefs;
    prefs.SetString("name", "Ada");
    prefs.SetInt("level", 3);
    prefs.DeleteKey("name");
    // Deleting an absent key is an accepted no-op; the fixture's TearDown would fail the test if
    // it logged an error.
    prefs.DeleteKey("never set");
    EXPECT_FALSE(prefs.HasKey("name"));
    EXPECT_EQ(prefs.GetString("name", "gone"), "gone");
    EXPECT_EQ(prefs.GetInt("level"), 3);
    // A deleted key can be used again, here with a float where a string was.
    prefs.SetFloat("name", 0.5f);
    EXPECT_EQ(prefs.GetFloat("name"), 0.5f);
}

TYPED_TEST(PreferencesTest, DeleteAllRemovesEveryKeyAndTheStoreGoesOn) {
    Preferences& prefs = *this->prefs;
    for (const auto& [name, value] : ValueCases()) Set(prefs, name, value);
    prefs.DeleteAll();
    for (const auto& [name, value] : ValueCases()) EXPECT_FALSE(prefs.HasKey(name)) << name;
    // A second call meets a store that is already empty, which must neither log an error nor stop
    // later writes.
    prefs.DeleteAll();
    prefs.SetInt("after", 5);
    EXPECT_EQ(prefs.GetInt("after"), 5);
}

TYPED_TEST(PreferencesTest, SaveKeepsEveryValue) {
    Preferences& prefs = *this->prefs;
    // Save is called on an empty store, after changes, and again with nothing new, since callers
    // may do any of these.
    prefs.Save();
    for (const auto& [name, value] : ValueCases()) Set(prefs, name, value);
    prefs.Save();
    prefs.Save();
    for (const auto& [name, value] : ValueCases()) EXPECT_TRUE(Same(value, Get(prefs, name, value.index()))) << name;
}

// ---- The SQLite file ----

std::string ReadBytes(const fs::path& file) {
    // Binary mode keeps line endings and zeros untranslated, so the results can be compared byte
    // for byte. A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. Streaming a std::string writes its full size, so embedded zeros are
// written too.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// About 3 MB of save-like text with multi-byte UTF-8, zeros and every byte.
std::string LargeSave() {
    // Entries are added until the text reaches 3,145,728 bytes. The zero is built as
    // std::string(1, '\0') because appending a "\0" literal would add nothing, and the run of all
    // 256 byte values makes the text invalid UTF-8, so a store that re-encodes strings would be
    // noticed.
    std::string text = "{\"save\":[";
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i)
        text += "{\"id\":" + std::to_string(i) + ",\"tree\":\"\xE6\x9C\xA8\xF0\x9F\x8C\xB2\",\"zero\":\"" +
                std::string(1, '\0') + "\"},";
    for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
    return text + "]}";
}

// Fixture for tests that open the file themselves, often several times. It has no error check at
// the end, since some of these tests expect errors; each looks at the sink where that matters.
class SqlitePreferencesTest : public ::testing::Test {
protected:
    fs::path File() const { return folder.Path() / "prefs.db"; }

    TempFolder folder;
    MemoryLogSink sink;
};

TEST_F(SqlitePreferencesTest, ValuesSurviveReopeningTheFile) {
    {
        // The inner block closes the store before the file is opened again. Save is not called, so
        // the setters and DeleteKey alone must bring their changes to the file.
        SqlitePreferences prefs(File());
        EXPECT_TRUE(prefs.IsPersistent());
        for (const auto& [name, value] : ValueCases()) Set(prefs, name, value);
        prefs.SetString("deleted", "soon");
        prefs.DeleteKey("deleted");
    }
    SqlitePreferences reopened(File());
    for (const auto& [name, value] : ValueCases())
        EXPECT_TRUE(Same(value, Get(reopened, name, value.index()))) << name;
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferencesTest, DeleteAllSurvivesReopening) {
    {
        SqlitePreferences prefs(File());
        prefs.SetInt("a", 1);
        prefs.SetString("b", "two");
        prefs.DeleteAll();
    }
    SqlitePreferences reopened(File());
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
}

TEST_F(SqlitePreferencesTest, CreatesMissingFolders) {
    // Two folder levels are missing and one has a space in its name.
    const fs::path file = folder.Path() / "save" / "slot 1" / "prefs.db";
    {
        SqlitePreferences prefs(file);
        EXPECT_TRUE(prefs.IsPersistent());
        prefs.SetInt("level", 9);
    }
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(SqlitePreferences(file).GetInt("level"), 9);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferencesTest, SecondInstanceOnTheFileSeesCommittedChanges) {
    // Both stores stay open throughout, so each read has to reflect what the other connection has
    // written, including a change of kind from string to int and a deletion. A value cached from
    // an earlier read would fail here.
    SqlitePreferences first(File());
    SqlitePreferences second(File());
    first.SetString("name", "Ada");
    EXPECT_EQ(second.GetString("name"), "Ada");
    second.SetInt("name", 4);
    EXPECT_EQ(first.GetInt("name"), 4);
    EXPECT_EQ(first.GetString("name", "none"), "none");
    first.DeleteKey("name");
    EXPECT_FALSE(second.HasKey("name"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferencesTest, LargeSaveRoundTripsExactly) {
    const std::string save = LargeSave();
    {
        SqlitePreferences prefs(File());
        prefs.SetString("save", save);
        const std::string read = prefs.GetString("save");
        EXPECT_EQ(read.size(), save.size());
        // Compared inside EXPECT_TRUE so that a failure does not print two strings of 3 MB; the
        // size check before it gives a first hint.
        EXPECT_TRUE(read == save);
        prefs.Save();
    }
    {
        SqlitePreferences reopened(File());
        const std::string read = reopened.GetString("save");
        EXPECT_EQ(read.size(), save.size());
        EXPECT_TRUE(read == save);
        // Replaces a very large value with a short one, which must leave nothing of the old text
        // behind.
        reopened.SetString("save", "small");
    }
    EXPECT_EQ(SqlitePreferences(File()).GetString("save"), "small");
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

TEST_F(SqlitePreferencesTest, OddKeysArePlainDataInTheFile) {
    {
        SqlitePreferences prefs(File());
        WriteOddKeys(prefs);
    }
    SqlitePreferences reopened(File());
    ExpectOddKeys(reopened);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

// Where a file cannot be used: what to open, and a file whose bytes must stay.
struct UnusableCase {
    std::string name;
    // Prepares the given folder and fills in both paths: open is what the store is asked to use,
    // keep is the file compared before and after.
    std::function<void(const fs::path& folder, fs::path& open, fs::path& keep)> make;
};

void WriteGarbage(const fs::path& file) {
    std::string garbage;
    // A fixed pattern makes failures repeatable: it starts 7, 138, 13, and as 131 is odd, each run
    // of 256 bytes holds every byte value once.
    for (int i = 0; i < 8192; ++i) garbage += static_cast<char>((i * 131 + 7) % 256);
    WriteBytes(file, garbage);
}

void WriteDamagedPages(const fs::path& file) {
    {
        SqlitePreferences prefs(file);
        for (int i = 0; i < 2000; ++i) prefs.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    // The store above is closed by now, so the file is complete. Its 2000 values of 100 bytes make
    // it longer than 200,000 bytes, so the range to overwrite exists.
    std::string bytes = ReadBytes(file);
    // Keeps the first 4096 bytes, header included, and overwrites bytes 4096 to 12287 without
    // changing the length. The file still looks like a database at its start, so the damage shows
    // only when later pages are read.
    bytes.replace(4096, 8192, std::string(8192, '\xAB'));
    WriteBytes(file, bytes);
}

// Files that are no database it can read: kept aside, a new one begun.
std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> UnreadableFiles() {
    // The cases run from content with no valid header, through a correct 16-byte header with
    // nonsense behind it, to a real database with ruined pages, so checking the header alone would
    // not be enough to pass.
    return {
        {"garbage bytes", WriteGarbage},
        {"short text", [](const fs::path& file) { WriteBytes(file, "not a database"); }},
        {"database header then garbage",
         [](const fs::path& file) { WriteBytes(file, std::string("SQLite format 3\0", 16) + std::string(4096, '\x5A')); }},
        {"damaged pages", WriteDamagedPages},
    };
}

std::vector<UnusableCase> UnusableCases() {
    return {
        {"folder in place of the file",
         [](const fs::path& folder, fs::path& open, fs::path& keep) {
             // A folder already has the database's name; the file inside it shows whether the
             // folder was moved or emptied.
             open = folder / "prefs.db";
             fs::create_directories(open);
             keep = open / "inside.txt";
             WriteBytes(keep, "inside");
         }},
        {"file in place of its folder",
         [](const fs::path& folder, fs::path& open, fs::path& keep) {
             // The parent of the database path is a regular file, so the missing folder cannot be
             // created.
             keep = folder / "save";
             WriteBytes(keep, "a file, not a folder");
             open = keep / "prefs.db";
         }},
    };
}

TEST_F(SqlitePreferencesTest, UnusableFileIsReportedAndLeftAsItIsWhileMemoryTakesOver) {
    for (const UnusableCase& unusable : UnusableCases()) {
        SCOPED_TRACE(unusable.name);
        TempFolder caseFolder;
        fs::path open;
        fs::path keep;
        unusable.make(caseFolder.Path(), open, keep);
        const std::string before = ReadBytes(keep);
        // The sink is shared by all cases, so it is emptied to make the count of one below belong
        // to this case.
        sink.Clear();
        {
            SqlitePreferences prefs(open);
            EXPECT_TRUE(sink.Contains(LogLevel::Error, open.string()));
            EXPECT_FALSE(prefs.IsPersistent());
            EXPECT_FALSE(prefs.CanKeepChanges());
            EXPECT_FALSE(prefs.HasKey("key1"));
            prefs.SetString("name", "Ada");
            prefs.SetFloat("volume", 0.75f);
            prefs.Save();
            EXPECT_EQ(prefs.GetString("name"), "Ada");
            EXPECT_EQ(prefs.GetFloat("volume"), 0.75f);
            prefs.DeleteKey("name");
            EXPECT_FALSE(prefs.HasKey("name"));
        }
        // Counted after the store is closed: opening reports the problem once, and the later sets,
        // Save, delete and closing must add no further error.
        EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
        const std::string after = ReadBytes(keep);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_TRUE(after == before);
    }
}

TEST_F(SqlitePreferencesTest, UnreadableFileIsKeptBesideItAndANewOneKeepsWhatIsSetFromNowOn) {
    for (const auto& [name, make] : UnreadableFiles()) {
        SCOPED_TRACE(name);
        TempFolder caseFolder;
        const fs::path file = caseFolder.Path() / "prefs.db";
        const fs::path kept = caseFolder.Path() / "prefs.db.backup";
        make(file);
        // An earlier backup already holds the first name, so the unreadable file must go to
        // prefs.db.backup2 and the older backup must keep its content.
        WriteBytes(kept, "an older backup");
        const std::string before = ReadBytes(file);
        sink.Clear();
        {
            SqlitePreferences prefs(file);
            EXPECT_TRUE(prefs.IsPersistent());
            EXPECT_TRUE(prefs.CanKeepChanges());
            EXPECT_TRUE(prefs.StartedAfresh());
            EXPECT_EQ(prefs.SetAsidePath(), caseFolder.Path() / "prefs.db.backup2");
            // The damaged-pages case did store key1, so finding it would mean that old data had
            // leaked into the new database.
            EXPECT_FALSE(prefs.HasKey("key1"));
            prefs.SetString("name", "Ada");
        }
        EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "prefs.db.backup2"));
        EXPECT_TRUE(ReadBytes(caseFolder.Path() / "prefs.db.backup2") == before) << "every byte kept";
        EXPECT_EQ(ReadBytes(kept), "an older backup");
        // The replacement file must open as an ordinary database the next time, with no second
        // fresh start and with the value set before.
        SqlitePreferences reopened(file);
        EXPECT_FALSE(reopened.StartedAfresh());
        EXPECT_EQ(reopened.GetString("name"), "Ada");
    }
}

// Rows as a newer build or a damaged file might hold them.
void WriteRawRow(const fs::path& file, const std::string& key, const std::string& kindAndValue) {
    // Inserts through a separate connection to get past the store's own setters. kindAndValue is
    // spliced in as SQL, for example "7, x'00FF10'", and the table must already exist.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    const std::string sql = "INSERT OR REPLACE INTO preferences (key, kind, value) VALUES ('" + key + "', " + kindAndValue + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST_F(SqlitePreferencesTest, ARowOfAKindItCannotReadIsFoundNeverReadAndCopiedAsItIs) {
    // Each second string is a kind number and an SQL literal. Kinds 1, 2 and 3 mark string, int
    // and float in the file, one more than the index in Value; three rows hold a value that does
    // not fit their kind, and 7 is a kind the store does not know.
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"a newer kind", "7, x'00FF10'"},
        {"a string stored as a number", "1, 42"},
        {"a number stored as text", "2, 'forty-two'"},
        {"a float stored as a blob", "3, x'0102'"},
    };
    { SqlitePreferences create(File()); }
    for (const auto& [name, row] : rows) WriteRawRow(File(), name, row);
    SqlitePreferences prefs(File());
    for (const auto& [name, row] : rows) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(prefs.HasKey(name));
        EXPECT_TRUE(prefs.HoldsUnreadableValue(name));
        EXPECT_EQ(prefs.GetString(name, "default"), "default");
        // The copy is made before SetString replaces the original, so the unreadable row lives on
        // under the backup key.
        EXPECT_TRUE(prefs.CopyKey(name, name + ".backup"));
        prefs.SetString(name, "replaced");
        EXPECT_FALSE(prefs.HoldsUnreadableValue(name));
    }
    // Copying a missing key reports false and must not create an empty target.
    EXPECT_FALSE(prefs.CopyKey("missing", "missing.backup"));
    EXPECT_FALSE(prefs.HasKey("missing.backup"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &db), SQLITE_OK);
    for (const auto& [name, row] : rows) {
        // Compares kind and value in one step. For "7, x'00FF10'" both sides become 7X'00FF10',
        // and quote() keeps text, numbers and blobs distinguishable. If the copy is absent the
        // comparison gives NULL, which sqlite3_column_int reads as 0, so the check fails.
        const std::string sql = "SELECT (SELECT kind || quote(value) FROM preferences WHERE key = '" + name +
                                ".backup') = (SELECT " + row.substr(0, row.find(',')) + " || quote(" +
                                row.substr(row.find(',') + 1) + "))";
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(statement, 0), 1) << name << ": the copy is the row as it was";
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

// Sets or clears the immutable flag, which stops even the superuser.
bool SetImmutable(const fs::path& path, bool on) {
    // chattr needs special rights and a file system that supports the flag, so failure is an
    // expected answer: the result is true only if the command exits with 0.
    const std::string command = std::string("chattr ") + (on ? "+i" : "-i") + " '" + path.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

// Holds the immutable flag for a scope. It must be declared after the TempFolder it affects, so
// that it is destroyed first; with the flag still on, the folder could not be removed.
class ImmutableGuard {
public:
    // The parameter has been moved from by the time set is initialised, so this->path is used,
    // which relies on path being declared before set.
    explicit ImmutableGuard(fs::path path) : path(std::move(path)), set(SetImmutable(this->path, true)) {}
    ~ImmutableGuard() {
        if (set) SetImmutable(path, false);
    }
    ImmutableGuard(const ImmutableGuard&) = delete;
    ImmutableGuard& operator=(const ImmutableGuard&) = delete;
    const fs::path path;
    const bool set;
};

TEST_F(SqlitePreferencesTest, AFileThatCannotBeWrittenIsStillReadAndSaysChangesAreNotKept) {
    // The two cases block writing differently: an immutable file refuses changes to its content,
    // while an immutable folder refuses new entries, such as the journal SQLite creates beside the
    // database.
    for (const bool wholeFolder : {false, true}) {
        SCOPED_TRACE(wholeFolder ? "immutable folder" : "immutable file");
        TempFolder caseFolder;
        const fs::path file = caseFolder.Path() / "prefs.db";
        {
            SqlitePreferences prefs(file);
            prefs.SetString("SaveFile", "the player's world");
            prefs.SetInt("level", 7);
        }
        const std::string before = ReadBytes(file);
        ImmutableGuard guard(wholeFolder ? caseFolder.Path() : file);
        // GTEST_SKIP returns from the test, and the destructors of the guard and the folder still
        // run.
        if (!guard.set) GTEST_SKIP() << "this file system cannot make files immutable";
        sink.Clear();
        {
            SqlitePreferences prefs(file);
            EXPECT_EQ(prefs.GetString("SaveFile"), "the player's world");
            EXPECT_EQ(prefs.GetInt("level"), 7);
            EXPECT_FALSE(prefs.CanKeepChanges());
            prefs.SetString("SaveFile", "played on");
            EXPECT_EQ(prefs.GetString("SaveFile"), "played on") << "the run's changes live in memory";
        }
        EXPECT_GE(sink.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(ReadBytes(file) == before);
    }
}

TEST_F(SqlitePreferencesTest, ALockedFileIsWaitedForOnceThenNotAgainAndSaidOnce) {
    SqlitePreferences prefs(File());
    prefs.SetString("SaveFile", "old");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().string().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it, while other connections can still
    // read. This is why the old value remains readable below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_TRUE(prefs.WaitsWhenLocked());
    // The first write waits for the lock and gives up, which switches waiting off; the next two
    // fail without that delay. All three together log a single error.
    for (int save = 0; save < 3; ++save) prefs.SetString("SaveFile", "new " + std::to_string(save));
    EXPECT_FALSE(prefs.WaitsWhenLocked());
    EXPECT_FALSE(prefs.CanKeepChanges());
    EXPECT_EQ(prefs.GetString("SaveFile"), "old") << "reading goes on";
    EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "locked"));

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // One successful write is enough to clear the failed state. The value is then read through a
    // new instance, to show it is in the file and not just in memory.
    prefs.SetString("SaveFile", "after");
    EXPECT_TRUE(prefs.CanKeepChanges()) << "saving works again once the lock is gone";
    EXPECT_EQ(SqlitePreferences(File()).GetString("SaveFile"), "after");
}

// Makes every change to the file fail from a second connection, as a full
// disk would, without the store knowing.
void RefuseChanges(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    std::vector<std::string> tables;
    sqlite3_stmt* statement = nullptr;
    // Table names are taken from the schema rather than written out here. They are collected and
    // the statement finalized first, because creating triggers changes the same sqlite_master
    // table the query reads.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement, nullptr),
              SQLITE_OK);
    while (sqlite3_step(statement) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    ASSERT_FALSE(tables.empty());
    for (const std::string& table : tables) {
        for (const char* change : {"INSERT", "UPDATE", "DELETE"}) {
            // Triggers are part of the file's schema, so they also act on the store's connection
            // that is already open. RAISE(ABORT) undoes the statement and passes on its message,
            // which the test then looks for in the log.
            const std::string sql = std::string("CREATE TRIGGER \"refuse ") + change + " " + table + "\" BEFORE " +
                                    change + " ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'disk full'); END";
            EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        }
    }
    sqlite3_close(db);
}

TEST_F(SqlitePreferencesTest, FailedChangeIsLoggedAndKeepsTheOldValue) {
    struct Change {
        std::string name;
        std::function<void(Preferences&)> run;
    };
    // Covers each way of changing the store: replacing with the same or another kind, adding,
    // deleting one key and deleting all.
    const std::vector<Change> changes = {
        {"set same kind", [](Preferences& prefs) { prefs.SetString("name", "new"); }},
        {"set other kind", [](Preferences& prefs) { prefs.SetInt("name", 5); }},
        {"set new key", [](Preferences& prefs) { prefs.SetInt("other", 5); }},
        {"delete key", [](Preferences& prefs) { prefs.DeleteKey("name"); }},
        {"delete all", [](Preferences& prefs) { prefs.DeleteAll(); }},
    };
    // One store goes through all the failures in turn, so the old value must survive each of them
    // for the next round to pass.
    SqlitePreferences prefs(File());
    prefs.SetString("name", "old");
    RefuseChanges(File());
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Emptied for each change, so that every single failure has to log its own error, naming
        // both the file and the cause.
        sink.Clear();
        change.run(prefs);
        EXPECT_EQ(sink.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(sink.Contains(LogLevel::Error, File().string()));
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "disk full"));
        EXPECT_EQ(prefs.GetString("name"), "old");
        EXPECT_FALSE(prefs.HasKey("other"));
    }
}

}  // namespace
}  // namespace engine
