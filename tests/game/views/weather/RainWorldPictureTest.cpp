// A picture of the authored world in rain, drawn offscreen, for a person to
// look at: taken when CANOPY_RAIN_PICTURE names its file (skipped otherwise,
// as it starts the whole game). A fresh world is given the rain and put two
// seconds into a shower, then played a second and a half so the drops fill
// the view.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/views/weather/RainView.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

TEST(RainWorldPicture, TheWorldInRainWithItsDarkerLight) {
    const char* file = std::getenv("CANOPY_RAIN_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_RAIN_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::World& world = *canopy::World::Instance();
    const canopy::AssetReferences* references = canopy::AssetReferences::Instance();
    ASSERT_NE(references, nullptr);
    world.Progression.SetKey(references->RainUnlockedKey);
    // The rain time 8 s ahead: 2 s into the shower's 20.
    const engine::DateTime now = game.Runtime().GetClock().LocalNow();
    world.SetNextRainDateTime(now.AddSeconds(canopy::World::RAIN_DURATION / 2.0 - 2.0));
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(1.5f);
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(0.5f);

    ASSERT_TRUE(world.IsRaining());
    const auto views = game.Runtime().FindObjectsOfType<canopy::RainView>();
    ASSERT_EQ(views.size(), 1u);
    ASSERT_NE(views.front()->effect.Get(), nullptr);
    EXPECT_TRUE(views.front()->effect.Get()->IsEmitting());
    EXPECT_GT(views.front()->effect.Get()->ParticleCount(), 200u);
    EXPECT_TRUE(game.Save(file));
}

}  // namespace
