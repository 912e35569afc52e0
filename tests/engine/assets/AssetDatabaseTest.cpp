/*
 * Tests how the asset database turns JSON files into typed, linked objects, and what it does with
 * files, paths and references it cannot use. A test writes files under its own temporary Resources
 * folder, opens a database over that folder with a type registry, and compares the assets, the
 * error count and the logged messages. Bad content, wrong classes and paths that leave the folder
 * count as errors, while a path, folder or guid that is simply not there only warns. The small
 * asset classes at the top differ in how strictly they read their fields and references.
 */
#include "engine/assets/AssetDatabase.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetReader.h"
#include "engine/assets/AssetTypeRegistry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads every field through the reader with a fallback, so a missing or badly typed field never
// stops the asset from being built.
class TestItem : public Asset {
public:
    std::string label;
    int price = 0;
    float weight = 0.0f;
    bool rare = false;
    // Points at another asset without owning it. It can be null, point back at this item or be
    // part of a cycle.
    const TestItem* next = nullptr;
    std::vector<const TestItem*> parts;

    void Read(const json& data, AssetReader& reader) override {
        label = reader.Value(data, "label", "");
        price = reader.Value(data, "price", 0);
        weight = reader.Value(data, "weight", 0.0f);
        rare = reader.Value(data, "rare", false);
        // The tests count on references only once the load call has returned, so Read itself must
        // not use them.
        reader.Reference(data, "next", next);
        reader.ReferenceList(data, "parts", parts);
    }
};

// Has a required field, which lets the tests cover a Read that throws.
class TestRecipe : public Asset {
public:
    int minutes = 0;
    const TestItem* output = nullptr;
    std::vector<const TestItem*> inputs;

    void Read(const json& data, AssetReader& reader) override {
        // Written the strict way on purpose: a missing field throws.
        minutes = data.at("minutes").get<int>();
        reader.Reference(data, "output", output);
        reader.ReferenceList(data, "inputs", inputs);
    }
};

class Seed;  // Only declared here: the basket reads it as the game's registry asset does.

// Seed is an incomplete type inside Read, so the compiler cannot check the class of the reference.
// RegisteredReference has the registry check it when the file is loaded.
class Basket : public Asset {
public:
    const Seed* seed = nullptr;

    void Read(const json& data, AssetReader& reader) override { reader.RegisteredReference(data, "seed", seed); }
};

// Defined only after Basket, so that Basket::Read really compiles without it. Registering Seed and
// casting it to Asset further down need the full class.
class Seed : public Asset {};

// Builds the content of an item file. The fields come by value, so the caller's object stays as it
// was, and $type and guid replace any the caller put in.
json Item(const std::string& guid, json fields = json::object()) {
    fields["$type"] = "TestItem";
    fields["guid"] = guid;
    return fields;
}

json Recipe(const std::string& guid, json fields = json::object()) {
    fields["$type"] = "TestRecipe";
    fields["guid"] = guid;
    // A recipe without minutes cannot be read, so one is filled in unless the caller chose a
    // value.
    if (!fields.contains("minutes")) fields["minutes"] = 5;
    return fields;
}

// Gives each test an empty resources folder of its own and a registry that knows the two common
// classes.
class AssetDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The random number keeps two runs of the same test, at once or after a crash, out of each
        // other's folder.
        std::string name = std::string("canopy-assets-") + info->name() + "-" +
                           std::to_string(std::random_device{}());
        for (char& c : name) {
            if (c == '/') c = '_';  // Parameterised names carry slashes.
        }
        // The root lies one level below the sandbox, so a test can put a file outside the root
        // that is still removed with the rest.
        sandbox = fs::temp_directory_path() / name;
        root = sandbox / "Resources";
        fs::create_directories(root);
        // These names must match the $type texts that Item and Recipe write.
        types.Register<TestItem>("TestItem");
        types.Register<TestRecipe>("TestRecipe");
    }

    void TearDown() override {
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(sandbox, error);
    }

    void WriteFile(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before a database reads it. Binary mode keeps the bytes as given.
        std::ofstream(file, std::ios::binary) << text;
    }
    // Takes the path as the database does, relative to the root and without the .json ending.
    void Write(const std::string& resourcePath, const json& data) {
        WriteFile(root / (resourcePath + ".json"), data.dump(2));
    }
    // For content that Write cannot produce, such as an empty file or broken JSON.
    void WriteText(const std::string& resourcePath, const std::string& text) {
        WriteFile(root / (resourcePath + ".json"), text);
    }

    // Resource paths of a list, in its order.
    template <class T> static std::vector<std::string> Paths(const std::vector<const T*>& assets) {
        std::vector<std::string> paths;
        // A null entry becomes a visible text, so a comparison fails with a readable list and does
        // not crash.
        for (const T* asset : assets) paths.push_back(asset ? asset->ResourcePath() : "<null>");
        return paths;
    }

    fs::path sandbox;
    fs::path root;
    // A member of the fixture, so it outlives the databases that the tests create as locals.
    AssetTypeRegistry types;
    // Collects log messages from its construction on, with no further set-up.
    MemoryLogSink sink;
};

// --- Loading by path, folder and guid ---------------------------------------

TEST_F(AssetDatabaseTest, LoadByPathGivesIdentityAndFields) {
    // The file holds neither a name nor its own path: Name is the last part of the resource path,
    // and ResourcePath is the whole of it without .json.
    Write("Items/Banana",
          Item("g-banana", {{"label", "Banana"}, {"price", 12}, {"weight", 0.25}, {"rare", true}}));
    AssetDatabase database(root, types);

    const TestItem* banana = database.Load<TestItem>("Items/Banana");

    ASSERT_NE(banana, nullptr);
    EXPECT_EQ(banana->Guid(), "g-banana");
    EXPECT_EQ(banana->Name(), "Banana");
    EXPECT_EQ(banana->ResourcePath(), "Items/Banana");
    EXPECT_EQ(banana->TypeName(), "TestItem");
    EXPECT_EQ(banana->label, "Banana");
    EXPECT_EQ(banana->price, 12);
    EXPECT_FLOAT_EQ(banana->weight, 0.25f);
    EXPECT_TRUE(banana->rare);
    EXPECT_EQ(database.ErrorCount(), 0u);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

// A field that is absent is normal and logs no error, unlike a field with a value of the wrong
// kind.
TEST_F(AssetDatabaseTest, MissingFieldsKeepTheirDefaults) {
    Write("Items/Plain", Item("g-plain"));
    AssetDatabase database(root, types);

    const TestItem* plain = database.Load<TestItem>("Items/Plain");

    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->label, "");
    EXPECT_EQ(plain->price, 0);
    EXPECT_FALSE(plain->rare);
    EXPECT_EQ(plain->next, nullptr);
    EXPECT_TRUE(plain->parts.empty());
    EXPECT_EQ(database.ErrorCount(), 0u);
}

TEST_F(AssetDatabaseTest, SameAssetComesBackAsTheSamePointerWithoutRereading) {
    Write("Items/Banana", Item("g-banana", {{"price", 1}}));
    AssetDatabase database(root, types);
    const TestItem* first = database.Load<TestItem>("Items/Banana");
    ASSERT_NE(first, nullptr);

    // A change on disk after the first load must not be seen: built once.
    Write("Items/Banana", Item("g-banana", {{"price", 2}}));

    // Doubled slashes and "." parts are removed before the lookup, so all four spellings reach the
    // one asset already built.
    for (const std::string path : {"Items/Banana", "Items//Banana", "./Items/Banana", "Items/./Banana"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(database.Load(path), first);
    }
    EXPECT_EQ(database.FindByGuid("g-banana"), first);
    EXPECT_EQ(database.LoadAll<TestItem>("Items"), std::vector<const TestItem*>{first});
    EXPECT_EQ(first->price, 1);
    EXPECT_EQ(database.ErrorCount(), 0u);
}

// The files are written out of order to show that the result is sorted by resource path, not by
// creation. The recipe in the same folder is left out without an error, although a typed Load of
// it would be one.
TEST_F(AssetDatabaseTest, LoadAllIsRecursiveSortedAndOnlyTheAskedClass) {
    Write("Items/Zucchini", Item("g-z"));
    Write("Items/Apple", Item("g-a"));
    Write("Items/Fruit/Banana", Item("g-b"));
    Write("Items/Fruit/Deep/Cherry", Item("g-c"));
    Write("Items/Pie", Recipe("g-pie"));
    Write("Other/Stone", Item("g-stone"));
    // Only .json files count as assets, so this one is passed over and not reported as broken.
    WriteFile(root / "Items" / "notes.txt", "not an asset");
    AssetDatabase database(root, types);

    const auto items = database.LoadAll<TestItem>("Items");

    EXPECT_EQ(Paths(items), (std::vector<std::string>{"Items/Apple", "Items/Fruit/Banana",
                                                      "Items/Fruit/Deep/Cherry", "Items/Zucchini"}));
    EXPECT_EQ(Paths(database.LoadAll<TestRecipe>("Items/")), std::vector<std::string>{"Items/Pie"});
    EXPECT_EQ(Paths(database.LoadAll<TestItem>("Items/Fruit")),
              (std::vector<std::string>{"Items/Fruit/Banana", "Items/Fruit/Deep/Cherry"}));
    // The whole tree holds the four items under Items and the stone; the recipe is of another
    // class.
    EXPECT_EQ(database.LoadAll<TestItem>("").size(), 5u);
    EXPECT_EQ(database.ErrorCount(), 0u);
}

TEST_F(AssetDatabaseTest, LoadAllOfAMissingFolderWarnsAndIsEmpty) {
    AssetDatabase database(root, types);

    EXPECT_TRUE(database.LoadAll<TestItem>("Nowhere").empty());
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "Nowhere"));
    EXPECT_EQ(database.ErrorCount(), 0u);
}

// A guid says nothing about where its file lies, so the lookup must find files that no Load has
// touched. Loading by path afterwards gives the same object.
TEST_F(AssetDatabaseTest, FindByGuidFindsFilesNotLoadedYet) {
    Write("Items/Apple", Item("g-apple"));
    Write("Recipes/Deep/Pie", Recipe("g-pie"));
    AssetDatabase database(root, types);

    const TestRecipe* pie = database.FindByGuid<TestRecipe>("g-pie");

    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->ResourcePath(), "Recipes/Deep/Pie");
    EXPECT_EQ(database.Load("Recipes/Deep/Pie"), pie);
    EXPECT_EQ(database.FindByGuid("g-apple"), database.Load("Items/Apple"));
    EXPECT_EQ(database.ErrorCount(), 0u);
}

TEST_F(AssetDatabaseTest, FindByGuidMisses) {
    Write("Items/Apple", Item("g-apple"));
    AssetDatabase database(root, types);

    EXPECT_EQ(database.FindByGuid(""), nullptr);
    EXPECT_EQ(database.FindByGuid("g-nothing"), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "g-nothing"));
    EXPECT_EQ(database.ErrorCount(), 0u);

    // The guid exists but belongs to an item. That is a fault in the data, so it counts as an
    // error, while the unknown guid above only warned.
    EXPECT_EQ(database.FindByGuid<TestRecipe>("g-apple"), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Apple"));
    EXPECT_EQ(database.ErrorCount(), 1u);
}

TEST_F(AssetDatabaseTest, TypedLoadOfAnotherClassIsAnError) {
    Write("Recipes/Pie", Recipe("g-pie"));
    AssetDatabase database(root, types);

    EXPECT_EQ(database.Load<TestItem>("Recipes/Pie"), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "'Recipes/Pie' is a TestRecipe, expected TestItem"));
    EXPECT_EQ(database.ErrorCount(), 1u);
    // The asset itself is fine and stays available untyped.
    EXPECT_NE(database.Load("Recipes/Pie"), nullptr);
}

TEST_F(AssetDatabaseTest, LoadEverythingGivesAllGoodAssetsSortedByPath) {
    Write("B/Item", Item("g-1"));
    Write("A/Recipe", Recipe("g-2"));
    // Files are taken in path order, so B/Item gets the guid first and this one is the duplicate.
    Write("C/Broken", Item("g-1"));  // Same guid as B/Item: skipped.
    AssetDatabase database(root, types);

    const auto everything = database.LoadEverything();

    EXPECT_EQ(Paths(everything), (std::vector<std::string>{"A/Recipe", "B/Item"}));
    EXPECT_EQ(database.ErrorCount(), 1u);
}

// An asset may be asked for just to see whether it exists, so both the typed and the untyped miss
// leave the error count at 0.
TEST_F(AssetDatabaseTest, MissingResourceWarnsNamingThePath) {
    AssetDatabase database(root, types);

    EXPECT_EQ(database.Load("Items/Ghost"), nullptr);
    EXPECT_EQ(database.Load<TestItem>("Items/Ghost"), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Warning, "Items/Ghost"));
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
    EXPECT_EQ(database.ErrorCount(), 0u);
}

// A miss is not remembered, in contrast to a broken file, whose failure is kept.
TEST_F(AssetDatabaseTest, FileAddedAfterAMissIsFoundLater) {
    AssetDatabase database(root, types);
    EXPECT_EQ(database.Load("Items/Late"), nullptr);

    Write("Items/Late", Item("g-late"));

    EXPECT_NE(database.Load("Items/Late"), nullptr);
}

// --- Paths that would leave the resources folder -----------------------------

TEST_F(AssetDatabaseTest, PathsLeavingTheRootAreRejected) {
    // A perfectly good asset just outside the root, which must stay unreachable.
    WriteFile(sandbox / "Secret.json", Item("g-secret").dump());
    Write("Items/Apple", Item("g-apple"));
    // Has no .json ending, like any resource path, so it would name the file above if absolute
    // paths were accepted.
    const std::string absolute = (sandbox / "Secret").string();
    AssetDatabase database(root, types);

    // The third path ends inside the root and is refused all the same: a path that goes up through
    // ".." is not followed to see where it ends.
    for (const std::string& path : {std::string("../Secret"), std::string("Items/../../Secret"),
                                    std::string("Items/../Items/Apple"), absolute}) {
        SCOPED_TRACE(path);
        // Cleared so that the message found below was logged for this path and not for an earlier
        // one.
        sink.Clear();
        const std::size_t before = database.ErrorCount();
        EXPECT_EQ(database.Load(path), nullptr);
        EXPECT_TRUE(sink.Contains(LogLevel::Error, "'" + path + "' leaves the resources folder"));
        EXPECT_EQ(database.ErrorCount(), before + 1);
    }
    EXPECT_TRUE(database.LoadAll<TestItem>("..").empty());
    EXPECT_TRUE(database.LoadAll<TestItem>(sandbox.string()).empty());
    // Four refused loads and two refused folders make 6.
    EXPECT_EQ(database.ErrorCount(), 6u);
}

// --- Broken files ---------------------------------------------------------------

struct BrokenFileCase {
    const char* name;
    std::string text;
    // The start of the text expected right after the file name in the log.
    const char* message;
};

// The test framework finds this by its name and prints the case's name in place of its raw bytes.
void PrintTo(const BrokenFileCase& c, std::ostream* out) { *out << c.name; }

// AssetDatabaseTest is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class AssetDatabaseBrokenFileTest : public AssetDatabaseTest,
                                    public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(AssetDatabaseBrokenFileTest, IsAnErrorNamingTheFileAndIsSkipped) {
    WriteText("Items/Broken", GetParam().text);
    AssetDatabase database(root, types);

    EXPECT_EQ(database.Load("Items/Broken"), nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Broken.json: " + std::string(GetParam().message)))
        << (sink.Entries().empty() ? std::string("nothing logged") : sink.Entries().back().message);
    EXPECT_EQ(database.ErrorCount(), 1u);

    // Remembered as failed: not read or reported again.
    EXPECT_EQ(database.Load("Items/Broken"), nullptr);
    // Walking the whole folder meets the broken file again, yet the count stays at 1.
    EXPECT_TRUE(database.LoadEverything().empty());
    EXPECT_EQ(database.ErrorCount(), 1u);
}

// A $type that is not a text is treated like a missing one. ReadThrows has a valid type and guid
// but no minutes, so TestRecipe::Read throws; the database turns that into an error for the file
// and the exception does not reach the caller.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDatabaseBrokenFileTest,
    ::testing::Values(
        BrokenFileCase{"InvalidJson", R"({"$type": "TestItem", "guid": )", "not valid JSON"},
        BrokenFileCase{"EmptyFile", "", "not valid JSON"},
        BrokenFileCase{"NotAnObject", R"(["TestItem"])", "expected a JSON object"},
        BrokenFileCase{"MissingType", R"({"guid": "g-1"})", "no \"$type\""},
        BrokenFileCase{"TypeNotText", R"({"$type": 3, "guid": "g-1"})", "no \"$type\""},
        BrokenFileCase{"UnknownType", R"({"$type": "Spaceship", "guid": "g-1"})",
                       "unknown $type 'Spaceship'"},
        BrokenFileCase{"ReadThrows", R"({"$type": "TestRecipe", "guid": "g-1"})", "could not be read"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AssetDatabaseTest, DuplicateGuidSkipsTheLaterFile) {
    Write("Items/Apple", Item("g-same"));
    Write("Items/Copy", Item("g-same"));
    AssetDatabase database(root, types);
    // Loaded first, so Apple holds the guid by the time Copy is read.
    const Asset* apple = database.Load("Items/Apple");

    EXPECT_EQ(database.Load("Items/Copy"), nullptr);

    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Copy.json: guid 'g-same' is already used by 'Items/Apple'"));
    EXPECT_EQ(database.FindByGuid("g-same"), apple);
    EXPECT_EQ(database.ErrorCount(), 1u);
}

// The one fault in a file's header that does not cost the asset: it is logged and counted, but the
// object is still built and can be reached by its path.
TEST_F(AssetDatabaseTest, MissingGuidIsAnErrorButTheAssetStillLoadsByPath) {
    Write("Items/Anonymous", json{{"$type", "TestItem"}, {"label", "x"}});
    AssetDatabase database(root, types);

    const TestItem* anonymous = database.Load<TestItem>("Items/Anonymous");

    ASSERT_NE(anonymous, nullptr);
    EXPECT_EQ(anonymous->Guid(), "");
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Anonymous.json: no \"guid\""));
    EXPECT_EQ(database.ErrorCount(), 1u);
}

// --- References ---------------------------------------------------------------

TEST_F(AssetDatabaseTest, ReferencesResolveAcrossFilesLoadingWhatTheyName) {
    Write("Items/Apple", Item("g-apple"));
    Write("Items/Flour", Item("g-flour"));
    Write("Items/Pie", Item("g-pie-item"));
    // The apple is named twice: the list must keep the file's order and its repeats.
    Write("Recipes/Pie", Recipe("g-pie", {{"output", "g-pie-item"}, {"inputs", {"g-apple", "g-flour", "g-apple"}}}));
    AssetDatabase database(root, types);

    const TestRecipe* pie = database.Load<TestRecipe>("Recipes/Pie");

    ASSERT_NE(pie, nullptr);
    // Compares pointers, so this shows that the reference and a direct load share one object.
    EXPECT_EQ(pie->output, database.Load("Items/Pie"));
    const auto* apple = database.Load<TestItem>("Items/Apple");
    const auto* flour = database.Load<TestItem>("Items/Flour");
    EXPECT_EQ(pie->inputs, (std::vector<const TestItem*>{apple, flour, apple}));
    EXPECT_EQ(database.ErrorCount(), 0u);
}

// A and B name each other, so neither can be finished before the other is started. Each round
// opens a new database, because one that had already loaded the cycle would not show what a
// different starting point does.
TEST_F(AssetDatabaseTest, ReferenceCyclesResolveWhicheverEndLoadsFirst) {
    for (const std::string first : {"Cycle/A", "Cycle/B", "Cycle/Self"}) {
        SCOPED_TRACE(first);
        Write("Cycle/A", Item("g-a", {{"next", "g-b"}}));
        // B also names itself in its list, next to A, so an asset must be found by its guid while
        // it is still being loaded.
        Write("Cycle/B", Item("g-b", {{"next", "g-a"}, {"parts", {"g-a", "g-b"}}}));
        Write("Cycle/Self", Item("g-self", {{"next", "g-self"}}));
        AssetDatabase database(root, types);

        database.Load(first);  // Leaves nothing half done, whichever it is.
        const auto* a = database.Load<TestItem>("Cycle/A");
        const auto* b = database.Load<TestItem>("Cycle/B");
        const auto* self = database.Load<TestItem>("Cycle/Self");

        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        ASSERT_NE(self, nullptr);
        EXPECT_EQ(a->next, b);
        EXPECT_EQ(b->next, a);
        EXPECT_EQ(b->parts, (std::vector<const TestItem*>{a, b}));
        EXPECT_EQ(self->next, self);
        EXPECT_EQ(database.ErrorCount(), 0u);
    }
}

TEST_F(AssetDatabaseTest, ReferencesAreFilledBeforeLoadAllReturns) {
    Write("Items/A", Item("g-a", {{"next", "g-far"}}));
    // Lies outside the folder that is asked for: references are followed across folders, but the
    // asset they bring in is not added to the list.
    Write("Far/Away", Item("g-far"));
    AssetDatabase database(root, types);

    const auto items = database.LoadAll<TestItem>("Items");

    ASSERT_EQ(items.size(), 1u);
    ASSERT_NE(items[0]->next, nullptr);
    EXPECT_EQ(items[0]->next->ResourcePath(), "Far/Away");
}

TEST_F(AssetDatabaseTest, EmptyOrNullGuidsLeaveNullQuietly) {
    Write("Items/A", Item("g-a", {{"next", ""}, {"parts", {"", nullptr, "g-a"}}}));
    Write("Items/B", Item("g-b", {{"next", nullptr}}));
    AssetDatabase database(root, types);

    const auto* a = database.Load<TestItem>("Items/A");
    const auto* b = database.Load<TestItem>("Items/B");

    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->next, nullptr);
    // Entries that name nothing keep their slot as null, so positions in the list still match the
    // file.
    EXPECT_EQ(a->parts, (std::vector<const TestItem*>{nullptr, nullptr, a}));
    EXPECT_EQ(b->next, nullptr);
    EXPECT_EQ(database.ErrorCount(), 0u);
    EXPECT_EQ(sink.Count(LogLevel::Error), 0u);
}

struct BadReferenceCase {
    const char* name;
    // Merged into Items/Apple, the only file of the case with a fault in it.
    json fields;
    // The field as the message names it; a list entry carries its index, counted from 0, as in
    // parts[1].
    const char* field;
    const char* message;
};

void PrintTo(const BadReferenceCase& c, std::ostream* out) { *out << c.name; }

class AssetDatabaseBadReferenceTest : public AssetDatabaseTest,
                                      public ::testing::WithParamInterface<BadReferenceCase> {};

TEST_P(AssetDatabaseBadReferenceTest, IsAnErrorNamingFileAndFieldAndLeavesNull) {
    // Valid targets for the cases: g-other has the class that is asked for, while g-pie exists but
    // is a recipe.
    Write("Items/Other", Item("g-other"));
    Write("Recipes/Pie", Recipe("g-pie"));
    Write("Items/Apple", Item("g-apple", GetParam().fields));
    AssetDatabase database(root, types);

    const TestItem* apple = database.Load<TestItem>("Items/Apple");

    ASSERT_NE(apple, nullptr);
    // Holds for the list cases too, since they do not set next at all.
    EXPECT_EQ(apple->next, nullptr);
    const std::string expected =
        "Items/Apple.json: field '" + std::string(GetParam().field) + "': " + GetParam().message;
    EXPECT_TRUE(sink.Contains(LogLevel::Error, expected))
        << "wanted: " << expected << "\ngot: "
        << (sink.Entries().empty() ? std::string("nothing") : sink.Entries().back().message);
    EXPECT_EQ(database.ErrorCount(), 1u);
    // A good entry next to a bad one is still filled, in its place.
    if (apple->parts.size() == 2) {
        // Reached by the two cases with a good first entry and a bad second one. The bad entry
        // becomes null and does not shorten the list.
        EXPECT_EQ(apple->parts[0], database.Load("Items/Other"));
        EXPECT_EQ(apple->parts[1], nullptr);
    }
}

// An unknown guid is only a warning when code looks it up, but an error when a file names it,
// because then the data itself is wrong. A guid of another class is reported with the path of the
// asset it leads to.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDatabaseBadReferenceTest,
    ::testing::Values(
        BadReferenceCase{"UnknownGuid", {{"next", "g-missing"}}, "next", "no asset has guid 'g-missing'"},
        BadReferenceCase{"WrongClass", {{"next", "g-pie"}}, "next",
                         "'Recipes/Pie' (guid 'g-pie') is a TestRecipe, expected TestItem"},
        BadReferenceCase{"NotText", {{"next", 42}}, "next", "expected a guid text"},
        BadReferenceCase{"ListEntryUnknown", {{"parts", {"g-other", "g-missing"}}}, "parts[1]",
                         "no asset has guid 'g-missing'"},
        BadReferenceCase{"ListEntryWrongClass", {{"parts", {"g-other", "g-pie"}}}, "parts[1]",
                         "'Recipes/Pie' (guid 'g-pie') is a TestRecipe, expected TestItem"},
        BadReferenceCase{"ListNotAList", {{"parts", "g-other"}}, "parts", "expected a list of guid texts"}),
    [](const auto& info) { return std::string(info.param.name); });

// The broken file's guid is readable, but no asset comes of it, so a reference to it fails like
// one to a guid nobody has. That makes two errors: one for the broken file and one for the field
// that names it.
TEST_F(AssetDatabaseTest, ReferenceToABrokenFileIsAnUnknownGuid) {
    WriteText("Items/Broken", R"({"$type": "Spaceship", "guid": "g-broken"})");
    Write("Items/Apple", Item("g-apple", {{"next", "g-broken"}}));
    AssetDatabase database(root, types);

    const TestItem* apple = database.Load<TestItem>("Items/Apple");

    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->next, nullptr);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Broken.json: unknown $type"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Items/Apple.json: field 'next': no asset has guid 'g-broken'"));
    EXPECT_EQ(database.ErrorCount(), 2u);
}

// --- Field values ---------------------------------------------------------------

struct BadValueCase {
    const char* name;
    json fields;
    const char* field;
    const char* message;
};

void PrintTo(const BadValueCase& c, std::ostream* out) { *out << c.name; }

class AssetDatabaseBadValueTest : public AssetDatabaseTest,
                                  public ::testing::WithParamInterface<BadValueCase> {};

// All four fields are checked in every case, which shows that the bad one falls back to its
// default while the asset is still built.
TEST_P(AssetDatabaseBadValueTest, IsAnErrorNamingFileAndFieldAndKeepsTheDefault) {
    Write("Items/Apple", Item("g-apple", GetParam().fields));
    AssetDatabase database(root, types);

    const TestItem* apple = database.Load<TestItem>("Items/Apple");

    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(apple->label, "");
    EXPECT_EQ(apple->price, 0);
    EXPECT_EQ(apple->weight, 0.0f);
    EXPECT_FALSE(apple->rare);
    const std::string expected =
        "Items/Apple.json: field '" + std::string(GetParam().field) + "': " + GetParam().message;
    EXPECT_TRUE(sink.Contains(LogLevel::Error, expected)) << "wanted: " << expected;
    EXPECT_EQ(database.ErrorCount(), 1u);
}

// Values are not converted to fit. 1.5 is not rounded, 10000000000 is above the largest int of
// 2147483647, 1e300 is above the largest float of about 3.4e38, and true and 1 do not stand for
// each other.
INSTANTIATE_TEST_SUITE_P(
    Cases, AssetDatabaseBadValueTest,
    ::testing::Values(
        BadValueCase{"TextForNumber", {{"price", "ten"}}, "price", "expected a whole number"},
        BadValueCase{"FractionForWholeNumber", {{"price", 1.5}}, "price", "expected a whole number"},
        BadValueCase{"TooLargeForInt", {{"price", 10000000000LL}}, "price", "expected a whole number"},
        BadValueCase{"BoolForNumber", {{"price", true}}, "price", "expected a whole number"},
        BadValueCase{"TooLargeForFloat", {{"weight", 1e300}}, "weight", "expected a number"},
        BadValueCase{"NumberForText", {{"label", 5}}, "label", "expected a text"},
        BadValueCase{"NumberForBool", {{"rare", 1}}, "rare", "expected true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The registry ---------------------------------------------------------------

TEST_F(AssetDatabaseTest, ANameRegisteredTwiceIsRefusedAndKeepsItsFirstClass) {
    // SetUp has already given this name to the item class.
    types.Register<TestRecipe>("TestItem");

    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Asset type 'TestItem' is registered twice"));
    const std::unique_ptr<Asset> made = types.Create("TestItem");
    EXPECT_NE(dynamic_cast<TestItem*>(made.get()), nullptr);
    // The refused call must not disturb the lookup from class to name either: the recipe keeps the
    // name it was first registered under.
    EXPECT_EQ(types.NameOf(typeid(TestRecipe)), "TestRecipe");
}

// Covers a reference that fits, one that leads to another class, and one whose expected class the
// registry does not know.
TEST_F(AssetDatabaseTest, AReferenceToAClassOnlyDeclaredIsCheckedByTheRegistry) {
    struct Case {
        const char* target;
        bool seedRegistered;
        bool filled;
        const char* error;
    };
    for (const Case& c : {Case{"g-seed", true, true, nullptr},
                          Case{"g-item", true, false, "is a TestItem, expected Seed"},
                          Case{"g-seed", false, false, "the referenced class is not registered"}}) {
        SCOPED_TRACE(std::string(c.target) + (c.seedRegistered ? "" : " (unregistered)"));
        // Each round has its own registry, because the last one must lack Seed and the fixture's
        // does not know Basket.
        AssetTypeRegistry registry;
        registry.Register<TestItem>("TestItem");
        registry.Register<Basket>("Basket");
        if (c.seedRegistered) registry.Register<Seed>("Seed");
        sink.Clear();
        // Without Seed in the registry the file is written as an item. As a Seed it would fail
        // with an unknown $type and hide the error this case is about.
        Write("Seeds/Seed", {{"$type", c.seedRegistered ? "Seed" : "TestItem"}, {"guid", "g-seed"}});
        Write("Items/Item", Item("g-item"));
        Write("Baskets/Basket", {{"$type", "Basket"}, {"guid", "g-basket"}, {"seed", c.target}});
        // Opened after the files are rewritten, and new in each round, so no asset of the previous
        // case is still held.
        AssetDatabase database(root, registry);

        const Basket* basket = database.Load<Basket>("Baskets/Basket");

        ASSERT_NE(basket, nullptr);
        EXPECT_EQ(database.ErrorCount(), c.error ? 1u : 0u);
        // With no expected error the first half is true and the sink is not asked for a null text.
        EXPECT_TRUE(!c.error || sink.Contains(LogLevel::Error, c.error));
        EXPECT_EQ(basket->seed != nullptr, c.filled);
        // The cast needs Seed's full definition, and the comparison is made only when the
        // reference should be filled.
        EXPECT_TRUE(!c.filled || static_cast<const Asset*>(basket->seed) == database.Load("Seeds/Seed"));
    }
}

}  // namespace
}  // namespace engine
