// The developer tools: the console's open key, the screenshot key's file
// numbers and the UI demo's page switching.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/Keyboard.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/DebugHelper.h"
#include "game/debug/TakeScreenshot.h"
#include "game/debug/UIKitDemo.h"
#include "game/services/DebugConsole.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// The runtime gets one scene, in which the tests place the tools as components. Those tools read
// the keyboard while a frame runs, so Press queues a key and runs exactly one frame. The console
// test calls BeginFrame and Update itself instead, which lets it check the console without a
// running scene.
class DeveloperToolsTest : public ::testing::Test, protected testing_support::GameTestRuntime {
protected:
    DeveloperToolsTest() { runtime->Scenes().CreateScene("Main"); }
    testing_support::TempFolder shots;
    void Press(const char* key) {
        engine::Keyboard::Device().Press(key);
        Frames(1);
    }
};

TEST_F(DeveloperToolsTest, TheOpenKeyFlipsTheConsoleOnlyOnceItIsEnabled) {
    engine::Keyboard& keys = engine::Keyboard::Device();
    // The press comes before BeginFrame, so it belongs to the frame that Update then reads.
    keys.Press(DebugConsole::OPEN_KEY);
    keys.BeginFrame();
    DebugConsole::Update(keys);
    EXPECT_FALSE(DebugConsole::IsOpen()) << "not enabled by the start-up";

    DebugConsole::Initialize();
    for (bool open : {true, false}) {
        // The key is spelled out here instead of taken from OPEN_KEY, so moving the console to
        // another key makes this test fail.
        keys.Press("f1");
        keys.BeginFrame();
        DebugConsole::Update(keys);
        EXPECT_EQ(DebugConsole::IsOpen(), open);
    }
    // A new frame without a press: the key that closed the console in the last round must not
    // count a second time and open it again.
    keys.BeginFrame();
    DebugConsole::Update(keys);
    EXPECT_FALSE(DebugConsole::IsOpen()) << "a frame without the key changes nothing";
}

TEST_F(DeveloperToolsTest, ScreenshotNumbersSkipFilesThatExist) {
    auto* tool = engine::SceneObject::Create("Screenshots")->AddComponent<TakeScreenshot>();
    tool->folder = shots.Path();
    // The temporary stream is destroyed at the end of this statement, so the file is on disk
    // before the first number is asked for.
    std::ofstream(shots.Path() / "screenshot2.png") << "taken before";
    std::vector<std::string> names;
    // The counter goes to 1, skips 2 because that file exists, and goes on to 3 and 4. The key
    // press below then makes it 5.
    for (int i = 0; i < 3; ++i) names.push_back(tool->NextFile().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"screenshot1.png", "screenshot3.png", "screenshot4.png"}));
    Press("F9");
    EXPECT_EQ(tool->screenshotCount, 5) << "the key takes the next number";
}

TEST_F(DeveloperToolsTest, TheDemoShowsExactlyOnePageWrappingAroundTheList) {
    engine::SceneObject* root = engine::SceneObject::Create("Demo");
    std::vector<engine::SceneObject*> pages;
    for (const char* name : {"A", "B", "C"}) pages.push_back(engine::SceneObject::Create(name, root));
    auto* demo = root->AddComponent<UIKitDemo>();
    for (engine::SceneObject* page : pages) demo->scenes.emplace_back(page);
    // The names of all active pages are joined, so two visible pages would read "AB" and none
    // would read as empty. Comparing with a single letter therefore proves that exactly one page
    // is shown.
    const auto shown = [&] {
        std::string active;
        for (engine::SceneObject* page : pages)
            if (page->ActiveSelf()) active += page->Name();
        return active;
    };
    Frames(1);
    EXPECT_EQ(shown(), "A");
    // Starting from A, the third press to the right wraps from C to A, and the first to the left
    // wraps from A back to C.
    const std::pair<const char*, std::string> presses[] = {{"Right", "B"}, {"Right", "C"}, {"Right", "A"},
                                                            {"Left", "C"},  {"Left", "B"}};
    for (const auto& [key, page] : presses) {
        Press(key);
        EXPECT_EQ(shown(), page) << key;
    }
    // With three pages, 7 leaves a remainder of 1, which is the second page.
    demo->SetActiveSceneIndex(7);
    EXPECT_EQ(shown(), "B") << "an index past the end wraps";
    // With an empty list there is no page count to wrap by, and the index reads -1.
    demo->scenes.clear();
    EXPECT_EQ(demo->ShownIndex(), -1);
}

TEST_F(DeveloperToolsTest, MarkersAreColouredPrimitivesAtTheirPoint) {
    const engine::Vector4 red(1, 0, 0, 1);
    engine::SceneObject* sphere = DebugHelper::SpawnSphere({1, 2, 3}, 0.5f, red);
    engine::SceneObject* cube = DebugHelper::SpawnCube({4, 5, 6}, {1, 2, 3}, red);
    EXPECT_EQ(sphere->localPosition, engine::Vector3(1, 2, 3));
    // The sphere's one size is used unchanged as the scale of all three axes, whereas the cube
    // takes a scale for each axis.
    EXPECT_EQ(sphere->localScale, engine::Vector3(0.5f));
    EXPECT_EQ(cube->localScale, engine::Vector3(1, 2, 3));
    EXPECT_EQ(cube->GetComponent<engine::MeshRenderer>()->GetColor(engine::Material::COLOR), red);
}

}  // namespace
