// Leaving the kitchen saves the game, in a game started from its scenes
// (saving waits for a loaded game).

#include <gtest/gtest.h>

#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/ResourceConverterState.h"
#include "game/views/ResourceConverterEntityView.h"
#include "tests/game/save/SaveFixture.h"

namespace {

// The guid ties the three parts together: the converter asset carries it, and the view in the
// Area2 scene names it as its type. If the two differ, the entity check below has nothing to find.
constexpr const char* KITCHEN = "cccccccc-0000-4000-8000-0000000007a1";

TEST(ResourceConverterSaveTest, EveryWayOutOfTheKitchenSavesTheGame) {
    save_testing::SaveFixture t;
    t.AddResource("Entities/Converters/Kitchen", {{"$type", "ResourceConverterEntityType"}, {"guid", KITCHEN},
                                                  {"BaseSlots", 1}, {"MaxSlots", 1}, {"ItemSource", "Kitchen"}});
    t.AddGameScenes();
    t.AddScene("Area2", {{{"name", "Kitchen"},
                          {"components", {{{"$type", "ResourceConverterEntityView"}, {"guid", "kitchen-view"}, {"type", KITCHEN}}}}}});
    ASSERT_TRUE(t.StartGame());
    auto* fsm = t.runtime->FindObjectOfType<canopy::GameFSM>();
    auto* view = t.runtime->FindObjectOfType<canopy::ResourceConverterEntityView>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetResourceConverterEntity(), nullptr);
    // The second round enters the kitchen again after a full visit, so leaving has to save on
    // later visits too.
    for (const char* way : {"back to idle", "again"}) {
        fsm->GotoState<canopy::ResourceConverterState>(view);
        t.Frames(1);
        ASSERT_NE(dynamic_cast<canopy::ResourceConverterState*>(fsm->CurrentState()), nullptr) << way;
        // A save made earlier would leave the key in place and satisfy the check. With it deleted,
        // only a save made while leaving can bring it back.
        t.prefs->DeleteKey("SaveFile");
        fsm->GotoState<canopy::DefaultState>();
        t.Frames(1);
        EXPECT_TRUE(t.prefs->HasKey("SaveFile")) << way;
    }
}

}  // namespace
