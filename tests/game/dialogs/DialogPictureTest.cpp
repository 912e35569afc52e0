// A picture of a dialog over the authored world, drawn offscreen, for a
// person to look at: scripts/test asks for it by naming the file in
// CANOPY_DIALOG_PICTURE (it skips otherwise, as it starts the whole game).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogEntry.h"
#include "game/dialogs/DialogScreen.h"
#include "game/world/CharacterType.h"
#include "support/PictureGame.h"

namespace {

constexpr const char* COCO = "f8e4ee12-e8c8-4d15-8c2b-70acf9b2d6fb";

TEST(DialogPicture, ACodeBuiltDialogOverTheWorld) {
    const char* file = std::getenv("CANOPY_DIALOG_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_DIALOG_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    const auto* coco = game.Runtime().Assets().FindByGuid<canopy::CharacterType>(COCO);
    ASSERT_NE(coco, nullptr);
    auto line = std::make_shared<canopy::DialogEntry>(
        "Hello, I'm Coco! This clearing was full of life once. Let's bring it back, starting with that rock.", coco);
    line->SetPortraitLeft(true);
    canopy::Dialog dialog(std::vector<std::shared_ptr<canopy::IDialogEntry>>{line});
    canopy::DialogScreen* screen = canopy::DialogScreen::Instance();
    ASSERT_NE(screen, nullptr);
    screen->ShowDialog(&dialog, [](canopy::IDialog*) {});
    game.RunFor(4.0f);
    EXPECT_TRUE(game.Save(file));
}

}  // namespace
