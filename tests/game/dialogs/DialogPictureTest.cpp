// A picture of a dialog over the authored world, drawn offscreen, for a
// person to look at: scripts/test asks for it by naming the file in
// CANOPY_DIALOG_PICTURE (it skips otherwise, as it starts the whole game).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/prefs/MemoryPreferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogEntry.h"
#include "game/dialogs/DialogScreen.h"
#include "game/views/WorldPicker.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"
#include "support/OffscreenGl.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr const char* COCO = "f8e4ee12-e8c8-4d15-8c2b-70acf9b2d6fb";

TEST(DialogPicture, ACodeBuiltDialogOverTheWorld) {
    const char* file = std::getenv("CANOPY_DIALOG_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_DIALOG_PICTURE to the picture's file";
    testing_support::OffscreenGl gl;
    auto renderer = gl.Open(540, 960);
    if (!renderer && !gl.skip.empty()) GTEST_SKIP() << gl.skip;
    ASSERT_NE(renderer, nullptr) << gl.error;

    engine::RuntimeOptions options;
    options.contentRoot = CANOPY_CONTENT_DIR;
    options.preferences = std::make_shared<engine::MemoryPreferences>();
    engine::Runtime runtime(options);
    canopy::RegisterGameTypes(runtime);
    runtime.Rendering().SetRenderer(std::move(renderer));
    runtime.Gestures().SetPicker(canopy::WorldPicker::Picker(runtime));
    runtime.Scenes().LoadSceneAsync("Startup");
    for (int i = 0; i < 600 && !canopy::GameInitializer::IsGameLoaded(); ++i) runtime.RunFrame(FRAME);
    ASSERT_TRUE(canopy::GameInitializer::IsGameLoaded());
    for (int i = 0; i < 120; ++i) runtime.RunFrame(FRAME);

    const auto* coco = runtime.Assets().FindByGuid<canopy::CharacterType>(COCO);
    ASSERT_NE(coco, nullptr);
    auto line = std::make_shared<canopy::DialogEntry>(
        "Hello, I'm Coco! This clearing was full of life once. Let's bring it back, starting with that rock.", coco);
    line->SetPortraitLeft(true);
    canopy::Dialog dialog(std::vector<std::shared_ptr<canopy::IDialogEntry>>{line});
    canopy::DialogScreen* screen = canopy::DialogScreen::Instance();
    ASSERT_NE(screen, nullptr);
    screen->ShowDialog(&dialog, [](canopy::IDialog*) {});
    for (int i = 0; i < 240; ++i) runtime.RunFrame(FRAME);
    EXPECT_TRUE(runtime.Rendering().SaveScreenshot(file));
    runtime.Rendering().SetRenderer(nullptr);
    runtime.Quit();
    canopy::World::SetInstance(nullptr);
}

}  // namespace
