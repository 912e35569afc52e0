// The scene, template and asset readers of a runtime report every authoring
// error to its collector, naming the file and the field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReader.h"
#include "engine/core/ContentErrors.h"
#include "engine/runtime/Runtime.h"
#include "support/TestRuntime.h"

namespace {

using nlohmann::json;
using testing_support::TempFolder;

// Has one plain value and one reference, so that a bad field and a guid that leads nowhere can
// both be provoked through the same asset type.
class PricedAsset : public engine::Asset {
public:
    int price = 0;
    const PricedAsset* next = nullptr;
    void Read(const json& data, engine::AssetReader& reader) override {
        // A missing price reads as 0; one of the wrong kind is reported.
        price = reader.Value(data, "price", 0);
        // The file names the other asset by guid, and the reader looks it up.
        reader.Reference(data, "next", next);
    }
};

// Takes raw text so that a file can be cut off in the middle, which a json value could not
// express.
void WriteText(const TempFolder& folder, const std::string& relative, const std::string& text) {
    const auto file = folder.Path() / relative;
    // An output stream does not create folders, so without this the write would fail silently.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // runtime reads it.
    std::ofstream(file) << text;
}

// One authoring mistake: write lays out the content before the runtime exists, and read then makes
// the runtime touch it.
struct ContentErrorCase {
    const char* name;
    std::function<void(const TempFolder&)> write;
    std::function<void(engine::Runtime&)> read;
    const char* file;    // how the reported file ends
    const char* detail;  // what the report says
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
std::string CaseName(const ::testing::TestParamInfo<ContentErrorCase>& info) { return info.param.name; }

class RuntimeContentErrorsTest : public ::testing::TestWithParam<ContentErrorCase> {};

TEST_P(RuntimeContentErrorsTest, TheReaderReportsTheFileAndTheField) {
    const ContentErrorCase& c = GetParam();
    TempFolder content;
    // Present from the start so that a missing folder does not become an extra error in unrelated
    // cases; the case about that folder removes it again in write.
    std::filesystem::create_directories(content.Path() / "Resources");
    c.write(content);
    engine::RuntimeOptions options;
    options.contentRoot = content.Path();
    engine::Runtime runtime(std::move(options));
    // Must come before the read, or the type name "Priced" in the asset files would be unknown.
    runtime.AssetTypes().Register<PricedAsset>("Priced");
    // Constructing the runtime reports nothing, even with the resources folder gone, so what is
    // found below comes from the read.
    ASSERT_TRUE(runtime.ContentErrors().Empty());

    c.read(runtime);
    // Scenes load asynchronously, and a frame lets a requested load finish or fail.
    runtime.RunFrame(1.0f / 60.0f);

    const engine::ContentErrors& errors = runtime.ContentErrors();
    ASSERT_FALSE(errors.Empty());
    // Only the first report is checked; a mistake may lead to further ones.
    const engine::ContentErrors::Entry& first = errors.Entries().front();
    EXPECT_TRUE(first.file.ends_with(c.file)) << first.Line();
    EXPECT_NE(first.detail.find(c.detail), std::string::npos) << first.Line();
}

// These build the read step from a name. They capture only the pointer, which is fine for string
// literals, since those live as long as the program.
const auto load = [](const char* scene) { return [scene](engine::Runtime& r) { r.Scenes().LoadSceneAsync(scene); }; };
const auto asset = [](const char* path) { return [path](engine::Runtime& r) { r.Assets().Load(path); }; };
const auto nothing = [](const TempFolder&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, RuntimeContentErrorsTest,
    ::testing::Values(
        ContentErrorCase{"TruncatedScene", [](const TempFolder& f) { WriteText(f, "Scenes/Area1.json", "{\"name\": \"Ar"); },
                         load("Area1"), "Scenes/Area1.json", "not valid JSON"},
        ContentErrorCase{"MissingScene", nothing, load("Area9"), "Scenes/Area9.json", "the scene could not be loaded"},
        ContentErrorCase{"SceneFieldOfTheWrongKind",
                         [](const TempFolder& f) {
                             // In these braces a list of pairs that start with a string becomes a
                             // JSON object and other lists become arrays, so this is an "objects"
                             // array holding one object.
                             f.Write("Scenes/Odd.json", {{"objects", {{{"name", "Rock"}, {"position", "here"}}}}});
                         },
                         load("Odd"), "Scenes/Odd.json", "object 'Rock', field 'position': expected 3 numbers, got a string"},
        ContentErrorCase{"UnknownComponent",
                         [](const TempFolder& f) {
                             f.Write("Scenes/Odd.json", {{"objects", {{{"name", "Rock"}, {"components", {{{"$type", "Nope"}}}}}}}});
                         },
                         load("Odd"), "Scenes/Odd.json", "unknown component type 'Nope'"},
        ContentErrorCase{"MissingTemplate", nothing,
                         [](engine::Runtime& r) {
                             // A scene is made first, so that the missing template file is what
                             // fails.
                             r.Scenes().CreateScene("Main");
                             r.Templates().Instantiate("Views/Gone", nullptr);
                         },
                         "Templates/Views/Gone.json", "not found"},
        ContentErrorCase{"UnparsableAsset",
                         [](const TempFolder& f) { WriteText(f, "Resources/Items/Banana.json", "{\"$type\": \"Priced\", \"gu"); },
                         asset("Items/Banana"), "Resources/Items/Banana.json", "not valid JSON"},
        ContentErrorCase{"AssetFieldOfTheWrongKind",
                         [](const TempFolder& f) {
                             // The file is valid JSON with a known type, so reading gets as far as
                             // the field itself.
                             f.Write("Resources/Items/Banana.json", {{"$type", "Priced"}, {"guid", "g-1"}, {"price", "ten"}});
                         },
                         asset("Items/Banana"), "Resources/Items/Banana.json",
                         "field 'price': expected a whole number, got a string"},
        ContentErrorCase{"MissingReferencedAsset",
                         [](const TempFolder& f) {
                             // "g-2" is a proper string, so the field's kind is right and it is
                             // the lookup that fails.
                             f.Write("Resources/Items/Banana.json", {{"$type", "Priced"}, {"guid", "g-1"}, {"next", "g-2"}});
                         },
                         asset("Items/Banana"), "Resources/Items/Banana.json", "field 'next': no asset has guid 'g-2'"},
        ContentErrorCase{"MissingResourcesFolder",
                         [](const TempFolder& f) { std::filesystem::remove_all(f.Path() / "Resources"); },
                         [](engine::Runtime& r) { r.Assets(); }, "Resources", "the resources folder is missing"}),
    CaseName);

TEST(ContentErrorsTest, KeepsEachErrorOnceAndSummarisesTheFirstOnes) {
    engine::ContentErrors errors;
    // Six reports in two rounds leave three entries, because the same file and detail count once.
    for (int i = 0; i < 2; ++i) {
        errors.Report("Scenes/Area1.json", "not valid JSON");
        errors.Report("Scenes/Area2.json", "not valid JSON");
        errors.Report("Scenes/Area3.json", "not valid JSON");
    }
    ASSERT_EQ(errors.Count(), 3u) << "a scene read twice is one error";
    // The limit of 2 lists the first two in the order they were reported, and the last line counts
    // the rest: 3 - 2 = 1.
    EXPECT_EQ(errors.Summary(2),
              "Scenes/Area1.json: not valid JSON\nScenes/Area2.json: not valid JSON\n... and 1 more\n");
    // A limit above the count lists all three and adds no closing line.
    EXPECT_EQ(errors.Summary(5).find("more"), std::string::npos);
}

// The counterpart of the failing cases: the same kinds of file with right values, which guards
// against readers that report too much.
TEST(ContentErrorsTest, ContentThatReadsCleanlyReportsNothing) {
    TempFolder content;
    content.Write("Resources/Items/Banana.json", {{"$type", "Priced"}, {"guid", "g-1"}, {"price", 3}});
    content.Write("Scenes/Area1.json", {{"objects", {{{"name", "Rock"}, {"position", {1, 2, 3}}}}}});
    engine::RuntimeOptions options;
    options.contentRoot = content.Path();
    engine::Runtime runtime(std::move(options));
    runtime.AssetTypes().Register<PricedAsset>("Priced");
    runtime.Scenes().LoadSceneAsync("Area1");
    runtime.RunFrame(1.0f / 60.0f);
    ASSERT_NE(runtime.Assets().Load<PricedAsset>("Items/Banana"), nullptr);
    EXPECT_TRUE(runtime.Scenes().IsLoaded("Area1"));
    EXPECT_TRUE(runtime.ContentErrors().Empty()) << runtime.ContentErrors().Summary(5);
}

TEST(ContentErrorsTest, SoundEventsThatDoNotParseAreAContentErrorAndNoneAreNone) {
    TempFolder content;
    engine::RuntimeOptions silent;
    silent.contentRoot = content.Path();
    // This folder has no Resources either, but nothing asks for assets here. The temporary runtime
    // is gone before the broken file below is written.
    EXPECT_TRUE(engine::Runtime(std::move(silent)).ContentErrors().Empty()) << "content without sound events";

    WriteText(content, "Audio/Events.json", "{\"events\": {");
    engine::RuntimeOptions options;
    options.contentRoot = content.Path();
    engine::Runtime runtime(std::move(options));
    // No frame has run, so the sound events are read while the runtime is constructed.
    ASSERT_EQ(runtime.ContentErrors().Count(), 1u);
    // Compared whole and not by its ending: the path is reported relative to the content root.
    EXPECT_EQ(runtime.ContentErrors().Entries().front().file, "Audio/Events.json");
    EXPECT_NE(runtime.ContentErrors().Entries().front().detail.find("not valid JSON"), std::string::npos);
}

}  // namespace
