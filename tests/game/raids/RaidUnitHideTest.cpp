// A beaten opponent's despawn: its show and hide animations play when it is
// beaten in play, and complete at once when a beaten one is linked again.

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidUnitEntityView.h"
#include "tests/game/raids/RaidFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;

// Tells the two ways of leaving apart by counting them: played rises when the despawn is animated,
// completed when it is finished at once. The other overrides do nothing, so spawning calls leave
// both counts alone.
class CountingDespawn : public SpawnAnimationComponent {
public:
    void ResetToStart() override {}
    void PlaySpawnAnimation() override {}
    void CompleteSpawnAnimation(bool) override {}
    void PlayDespawnAnimation() override { ++played; }
    void CompleteDespawnAnimation() override { ++completed; }
    int played = 0;
    int completed = 0;
};

TEST(RaidUnitHideTest, ABeatenOpponentPlaysItsDespawnAndALinkedBeatenOneCompletesIt) {
    RaidFixture t;
    auto raid = t.MakeRaid({guids::TWO_VINES});
    raid->Progress();
    t.AddRaidScene({{guids::TWO_VINES}});
    SceneObjectLinker(*t.world).LinkRaids();
    EventBus::GameInitializedSignal.Dispatch();
    RaidUnitEntityView* view = t.View()->Nodes()[0]->ScenarioView()->RaidEntityViews()[0];
    // The counter joins the body only after linking and the initialized signal, so both counts
    // start from zero and cover just the steps below.
    auto* despawn = view->GetSceneObject().FindByPath("Body")->AddComponent<CountingDespawn>();
    ASSERT_EQ(view->RaidUnitEntity(), raid->Nodes()[0]->UnitEntities[0].get());

    RaidUnitEntity& unit = *raid->Nodes()[0]->UnitEntities[0];
    t.StartClearJob(unit);
    t.world->Tick(60.0f);
    // Beating the unit through its job takes the animated path: one play, no immediate completion,
    // and the body ends up inactive.
    unit.CompleteJob();
    EXPECT_TRUE(unit.IsBeaten);
    EXPECT_FALSE(view->GetSceneObject().FindByPath("Body")->ActiveSelf());
    EXPECT_EQ(despawn->played, 1);
    EXPECT_EQ(despawn->completed, 0);

    // The same unit is linked a second time, now beaten. Its body is already inactive, so the
    // despawn component has to be found on an inactive object for the count to reach 1.
    view->LinkModel(raid->Nodes()[0]->UnitEntities[0]);
    EXPECT_EQ(despawn->completed, 1) << "found on the deactivated body too";
}

}  // namespace
