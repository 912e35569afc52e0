// The raid start panel over the authored world, drawn offscreen, for a
// person to look at: taken when CANOPY_RAID_PICTURE names its file stem
// (skipped otherwise, as it starts the whole game): <stem>.png. The first
// raid of the world is offered with one of its costs held and one short;
// then, started, its first node's countdown: <stem>-node.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/economy/ItemType.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidType.h"
#include "game/states/GameFSM.h"
#include "game/states/RaidNodeStatusState.h"
#include "game/states/RaidStartState.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/World.h"
#include "support/PictureGame.h"

namespace {

TEST(RaidScreenPicture, TheFirstRaidOfferedWithItsCostsAndUnknownRewardsThenItsFirstNode) {
    const char* stem = std::getenv("CANOPY_RAID_PICTURE");
    if (!stem || !*stem) GTEST_SKIP() << "set CANOPY_RAID_PICTURE to the picture's file stem";
    testing_support::PictureGame game;
    if (!game.skip.empty()) GTEST_SKIP() << game.skip;
    ASSERT_TRUE(game.Started()) << game.error;

    canopy::RaidView* view = game.Runtime().FindObjectOfType<canopy::RaidView>();
    ASSERT_NE(view, nullptr) << "the content has no raid";
    ASSERT_NE(view->Raid(), nullptr);
    canopy::World& world = *canopy::World::Instance();
    // The first cost held in full, the others short by one.
    bool first = true;
    if (const canopy::RaidType* type = view->Raid()->Type)
        for (const canopy::ItemReward& cost : type->Requirements) {
            world.Inventory.Add(cost.GetItemType(), first ? cost.Amount() : cost.Amount() - 1, canopy::ItemSource::Unknown);
            first = false;
        }
    canopy::GameFSM::Instance()->GotoState<canopy::RaidStartState>(view);
    game.RunFor(1.5f);
    EXPECT_TRUE(game.Save(std::string(stem) + ".png"));

    canopy::Raid& raid = *view->Raid();
    raid.Progress();
    raid.ActiveNode()->TimeLeft *= 0.25f;
    canopy::GameFSM::Instance()->GotoState<canopy::RaidNodeStatusState>(canopy::RaidNodeView::FindView(raid.ActiveNode()));
    game.RunFor(1.5f);
    EXPECT_TRUE(game.Save(std::string(stem) + "-node.png"));
}

}  // namespace
