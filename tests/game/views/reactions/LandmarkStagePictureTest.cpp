// Pictures of the ranger hut at its first and its last stage in the
// authored world, drawn offscreen, for a person to look at: taken when
// CANOPY_LANDMARK_PICTURE names the file stem ("<stem>-stage0.png" and
// "<stem>-stage2.png", and both side by side in "<stem>-stages.png";
// skipped otherwise, as it starts the whole game).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngFile.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/views/StaticEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/StaticEntity.h"
#include "support/PictureGame.h"

namespace {

constexpr const char* RANGER_HUT = "9717b800-f851-49bb-a46a-8c94e97be884";

// Both pictures in one, the first on the left.
bool SideBySide(const std::string& left, const std::string& right, const std::string& file) {
    const auto a = engine::PngFile::Read(left);
    const auto b = engine::PngFile::Read(right);
    if (!a || !b || a->height != b->height) return false;
    engine::Image both(a->width + b->width, a->height);
    const auto rowBytes = [](const engine::Image& image) { return static_cast<std::size_t>(image.width) * 4; };
    for (std::size_t y = 0; y < static_cast<std::size_t>(both.height); ++y) {
        auto into = both.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes(both));
        auto from = a->rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes(*a));
        into = std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes(*a)), into);
        from = b->rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes(*b));
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes(*b)), into);
    }
    return engine::PngFile::Write(file, both);
}

void ShowStage(testing_support::PictureGame& game, canopy::StaticEntity& hut, int stage) {
    hut.StageIndex = stage;
    hut.StageChangedSignal.Dispatch();
    game.RunFor(1.5f);
    // The first quest's popup comes up on the way; the picture is of the world.
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);
}

TEST(LandmarkStagePicture, TheRangerHutAtItsFirstAndLastStage) {
    const char* stem = std::getenv("CANOPY_LANDMARK_PICTURE");
    if (!stem || !*stem) GTEST_SKIP() << "set CANOPY_LANDMARK_PICTURE to the pictures' file stem";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::StaticEntityView* view = canopy::StaticEntityView::FindView(RANGER_HUT);
    ASSERT_NE(view, nullptr);
    canopy::StaticEntity* hut = view->GetStaticEntity();
    ASSERT_NE(hut, nullptr);
    // Past the intro's quest popup, then close in on the hut.
    game.RunFor(2.0f);
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);
    canopy::CameraView* camera = canopy::CameraView::Instance();
    camera->Focus(view->GetSceneObject().WorldPosition(), 0.3f);
    camera->TweenZoom(0.0f, 0.3f);
    game.RunFor(0.5f);

    ShowStage(game, *hut, 0);
    const std::string first = std::string(stem) + "-stage0.png";
    const std::string last = std::string(stem) + "-stage2.png";
    EXPECT_TRUE(game.Save(first));
    ShowStage(game, *hut, 2);
    EXPECT_TRUE(game.Save(last));
    EXPECT_TRUE(SideBySide(first, last, std::string(stem) + "-stages.png"));
}

}  // namespace
