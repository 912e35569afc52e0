// Broken content stops the start-up: the game names the file and the field,
// shows them on its error screen, never counts as loaded and never saves,
// so the player's save is left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/core/startup/ContentErrorScreen.h"
#include "game/core/startup/ContentFailure.h"
#include "game/save/SaveBackup.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// One row of the parameterized test. The row starts from good content, breakIt spoils one thing in
// it, and the strings in named are then looked for in the failure message.
struct BrokenContentCase {
    const char* name;
    std::function<void(SaveFixture&)> breakIt;
    std::vector<std::string> named;  // what the message must name: the file, the field
};

// Becomes the suffix of the test's name, so each row's name must be unique and made of letters and
// digits, without spaces or dots.
std::string CaseName(const ::testing::TestParamInfo<BrokenContentCase>& info) { return info.param.name; }

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the text is on disk before the start-up reads it.
void WriteText(SaveFixture& t, const std::string& relative, const std::string& text) {
    std::ofstream(t.content_.Path() / relative) << text;
}

// The save a player made on the good content, taken at quit.
std::string SavedGame() {
    // The fixture lives only inside this function, so its runtime is gone before the calling test
    // builds its own.
    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    // A failed start gives an empty string, which both callers catch with an assertion before they
    // rely on the save.
    if (!t.StartGame()) return {};
    // Puts the wood's guid into the save, which the test of the missing saved asset depends on.
    World::Instance()->Inventory.Add(t.Find<ItemType>(guids::WOOD), 7, ItemSource::Clear);
    t.runtime->Quit();
    return t.prefs->GetString("SaveFile");
}

class ContentFailureTest : public ::testing::TestWithParam<BrokenContentCase> {};

TEST_P(ContentFailureTest, TheStartUpFailsNamingTheFileAndTheSaveIsUntouched) {
    // Taken before this test's own fixture exists, so it comes from unbroken content.
    const std::string save = SavedGame();
    ASSERT_FALSE(save.empty());

    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    t.prefs->SetString("SaveFile", save);
    // Has to run after AddGameScenes, because two rows edit or erase the Area1 scene it added, and
    // before the load, which reads the content.
    GetParam().breakIt(t);
    // In place before the load, so the error logged during the start-up is caught.
    engine::MemoryLogSink sink;
    t.runtime->Scenes().LoadSceneAsync("Startup");
    ASSERT_TRUE(t.FramesUntil([] { return ContentFailure::HasFailed(); }, 600)) << "the start-up decided";

    const std::string& message = ContentFailure::Message();
    // Each part is searched for separately, so the wording between the file and the field may
    // change without breaking the test.
    for (const std::string& part : GetParam().named) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "GameInitializer: The game's content failed to load"));
    engine::Scene* screen = t.runtime->Scenes().GetScene(ContentErrorScreen::SCENE);
    ASSERT_NE(screen, nullptr) << "the error screen is shown";
    const auto* text = screen->FindByPath("ContentErrorCanvas/Message")->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), message);

    // Well past the autosave's interval, then quit as the program does.
    t.Frames(40 * 60);
    // The 2400 frames just run are 40 seconds of play at 60 frames a second. An autosave that
    // ignored the failure would have had its chance by now.
    EXPECT_FALSE(GameInitializer::IsGameLoaded());
    EXPECT_FALSE(t.runtime->FindObjectOfType<GameFSM>()->HasBegun()) << "nobody plays the broken world";
    // Quitting writes the save in a healthy game, so it is the second moment at which the good
    // save could be overwritten.
    t.runtime->Quit();
    EXPECT_EQ(t.prefs->GetString("SaveFile"), save) << "the save is the one made on the good content";
    // A first backup would mean that the start-up had blamed the save for the broken content.
    EXPECT_FALSE(t.prefs->HasKey(SaveBackup::KeyOf("SaveFile", 1)));
    // The flag is read without a runtime, so one left set would carry over into the next test.
    EXPECT_FALSE(ContentFailure::HasFailed()) << "cleared with the start-up, so saving works again";
}

// The rows cover text that does not parse, values of the wrong kind, and scenes, templates, assets
// or a whole folder that are absent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentFailureTest,
    ::testing::Values(
        BrokenContentCase{"UnparsableItemFile",
                          [](SaveFixture& t) { WriteText(t, "Resources/Items/Wood.json", "{\"$type\": \"ItemType\", \"gu"); },
                          {"Resources/Items/Wood.json", "not valid JSON"}},
        BrokenContentCase{"FieldOfTheWrongKind",
                          [](SaveFixture& t) {
                              // Takes the place of the good ClearRock job. The JSON is valid and
                              // the guid is right, so the text in duration is the one thing that
                              // can fail.
                              t.AddResource("Jobs/ClearRock", {{"$type", "DestructableJobType"},
                                                               {"guid", guids::CLEAR_ROCK},
                                                               {"duration", "thirty"}});
                          },
                          {"Resources/Jobs/ClearRock.json", "field 'duration': expected a whole number, got a string"}},
        BrokenContentCase{"SceneFieldOfTheWrongKind",
                          [](SaveFixture& t) {
                              (*t.scenes)["Area1"]["objects"][0]["components"][0]["cellSize"] = "wide";
                          },
                          {"Scenes/Area1.json", "object 'ForestView', component 'ForestView', field 'cellSize'"}},
        BrokenContentCase{"MissingScene", [](SaveFixture& t) { t.scenes->erase("Area1"); },
                          {"Scenes/Area1.json", "could not be loaded"}},
        BrokenContentCase{"MissingTemplate",
                          [](SaveFixture& t) { std::filesystem::remove(t.content_.Path() / "Templates/Views/Rock.json"); },
                          {"Templates/Views/Rock.json", "not found"}},
        BrokenContentCase{"MissingReferencedAsset",
                          [](SaveFixture& t) { std::filesystem::remove(t.content_.Path() / "Resources/Jobs/ClearRock.json"); },
                          {"Resources/Entities/Destructables/Rock.json", "field 'JobType': no asset has guid"}},
        BrokenContentCase{"MissingResourcesFolder",
                          [](SaveFixture& t) { std::filesystem::remove_all(t.content_.Path() / "Resources"); },
                          {"Resources: the resources folder is missing"}}),
    CaseName);

// The counterpart of the broken rows: the same fixture without breakIt must leave no failure, no
// collected errors and no error screen.
TEST(ContentFailureGoodContentTest, ContentThatLoadsCleanlyStartsAsBefore) {
    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    ASSERT_TRUE(t.StartGame());
    EXPECT_FALSE(ContentFailure::HasFailed());
    EXPECT_TRUE(t.runtime->ContentErrors().Empty()) << t.runtime->ContentErrors().Summary(5);
    EXPECT_EQ(t.runtime->Scenes().GetScene(ContentErrorScreen::SCENE), nullptr);
}

TEST(ContentFailureGoodContentTest, ASavedGuidWhoseAssetIsGoneIsNoContentError) {
    const std::string save = SavedGame();
    // Without the guid in the save the rest would pass without testing anything.
    ASSERT_NE(save.find(guids::WOOD), std::string::npos) << "the save holds the wood";
    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    t.prefs->SetString("SaveFile", save);
    // Nothing in the content names the wood; only the save does.
    std::filesystem::remove(t.content_.Path() / "Resources/Items/Wood.json");
    // In the MissingReferencedAsset row another content file names the lost asset and the start-up
    // fails; here the reference comes from the player's save, and the game must start.
    ASSERT_TRUE(t.StartGame()) << t.runtime->ContentErrors().Summary(5);
    EXPECT_FALSE(ContentFailure::HasFailed());
    EXPECT_TRUE(GameInitializer::IsGameLoaded());
}

}  // namespace
