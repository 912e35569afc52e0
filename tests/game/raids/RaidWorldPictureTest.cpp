// A picture of the first raid in the authored world, drawn offscreen, for a
// person to look at: taken when CANOPY_RAID_PICTURE names its file (skipped
// otherwise, as it starts the whole game), and a second one, "-started"
// before its extension, once the raid runs its first node. A fresh world is given what the
// story gives before the first raid (the ranger hut's raid key), and the view
// goes over the grove at the clearing's south edge in the idle state.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/core/ProgressionKey.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/ui/worldicons/RaidWorldIcon.h"
#include "game/raids/Raid.h"
#include "game/views/camera/CameraView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

constexpr const char* RAIDS_UNLOCKED = "1ffa8d8c-652b-4813-bf37-4901df327a1f";

TEST(RaidWorldPicture, TheFirstRaidsIconOverTheGroveOnceItIsOpen) {
    const char* file = std::getenv("CANOPY_RAID_PICTURE");
    if (!file || !*file) GTEST_SKIP() << "set CANOPY_RAID_PICTURE to the picture's file";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::World& world = *canopy::World::Instance();
    world.Progression.SetKey(canopy::ProgressionKey(RAIDS_UNLOCKED));
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    canopy::RaidView* grove = nullptr;
    for (canopy::RaidView* view : game.Runtime().FindObjectsOfType<canopy::RaidView>())
        if (view->GetSceneObject().Name() == "VineGroveRaid") grove = view;
    ASSERT_NE(grove, nullptr);
    canopy::CameraView::Instance()->Focus(grove->GetSceneObject().WorldPosition(), 0.3f);
    game.RunFor(1.0f);
    // The first quest's popup comes up on the way; the picture is of the world.
    canopy::GameFSM::Instance()->GotoState<canopy::DefaultState>();
    game.RunFor(1.0f);
    ASSERT_NE(grove->WorldIcon(), nullptr);
    EXPECT_TRUE(grove->WorldIcon()->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(game.Save(file));

    grove->Raid()->Progress();
    game.RunFor(1.0f);
    EXPECT_EQ(grove->WorldIcon(), nullptr);
    std::string started = file;
    started.insert(started.size() - std::string(".png").size(), "-started");
    EXPECT_TRUE(game.Save(started));
}

}  // namespace
