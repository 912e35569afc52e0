// Raids and their scene views: linking at start-up builds, replaces and
// drops raids; node views show their node's scenario and follow its lock;
// a reset gives every node a fresh scenario and view; completed raids are
// renewed on another local calendar date, keeping an unpaid reward.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/views/enablers/SceneObjectEnabler.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidUnitEntityView.h"
#include "game/views/EntityView.h"
#include "tests/game/raids/RaidFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;

// Holds a raid world and a log sink for each test. Tests put saved raids and scenes into the
// fixture first and call Link afterwards, as linking works on what exists at that moment.
class RaidViewTest : public ::testing::Test {
protected:
    // Runs the three raid steps in a fixed order: raids are matched to views first, then those
    // left without a view are dropped, and only the remaining ones are considered for renewal.
    void Link() {
        SceneObjectLinker linker(*t.world);
        linker.LinkRaids();
        linker.DropRaidsWithoutView();
        linker.RenewCompletedRaids();
    }
    RaidNodeView* NodeView(int i) const { return t.View()->Nodes()[static_cast<std::size_t>(i)]; }
    // Looks through direct children only and compares the exact name; it returns null when none
    // matches, so callers that dereference the result rely on the scene having that child.
    static engine::SceneObject* Child(const engine::Component* component, const char* name) {
        for (const auto& child : component->GetSceneObject().Children())
            if (child->Name() == name) return child.get();
        return nullptr;
    }
    // Matches the whole message, not a part of it.
    bool Logged(const std::string& text) const {
        const auto& entries = sink.Entries();
        return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry.message == text; });
    }

    RaidFixture t;
    // Collects what is logged from the fixture's construction on, so messages written during
    // linking can be looked up afterwards through Logged.
    engine::MemoryLogSink sink;
};

// With no raid made beforehand, linking has to create one for the view. The test then checks the
// links both ways: view to model, and model back to view through FindView.
TEST_F(RaidViewTest, AViewWithoutASavedRaidGetsANewOneWhoseUnitsHaveViews) {
    t.AddRaidScene({{guids::TWO_VINES}, {guids::ONE_VINE}});
    Link();
    ASSERT_EQ(t.world->Raids.size(), 1u);
    const Raid& raid = *t.world->Raids[0];
    EXPECT_EQ(raid.ViewGuid, guids::RAID_VIEW);
    EXPECT_EQ(t.View()->Raid(), &raid);
    EXPECT_EQ(RaidView::FindView(&raid), t.View());
    for (int i = 0; i < 2; ++i) {
        RaidNodeView* view = NodeView(i);
        EXPECT_EQ(view->Node(), raid.GetNodeAtIndex(i));
        EXPECT_EQ(RaidNodeView::FindView(raid.GetNodeAtIndex(i)), view);
        ASSERT_NE(view->ScenarioView(), nullptr);
        // The scenario view has to hang below the node's Container child, not just anywhere under
        // the node.
        EXPECT_TRUE(view->ScenarioView()->GetSceneObject().IsChildOf(*Child(view, "Container")));
    }
    for (JobEntity* unit : t.world->Entities()) EXPECT_TRUE(EntityView::HasView(unit));
}

TEST_F(RaidViewTest, NodeViewsFollowTheirNodesLock) {
    t.AddRaidScene({{guids::ONE_VINE}, {guids::ONE_VINE}});
    Link();
    EventBus::GameInitializedSignal.Dispatch();
    // The helpers look the views up again on each call, so they read the present state and not one
    // captured before the raid moved on.
    const auto unit = [&](int node) { return NodeView(node)->ScenarioView()->RaidEntityViews()[0]; };
    const auto fogOn = [&](int node) { return Child(NodeView(node), "Fog")->ActiveSelf(); };
    const auto bodyShown = [&](int node) { return Child(unit(node), "Body")->ActiveSelf(); };
    // Before the raid starts no node is open, so the first node is fogged and locked just like the
    // second.
    for (int node = 0; node < 2; ++node) {
        EXPECT_TRUE(fogOn(node));
        EXPECT_TRUE(unit(node)->IsLocked());
        EXPECT_FALSE(bodyShown(node));
    }

    // The first Progress starts the raid and opens node 0 alone. Node 1 has to keep its fog, its
    // lock and its hidden body.
    t.world->Raids[0]->Progress();
    EXPECT_FALSE(fogOn(0));
    EXPECT_FALSE(unit(0)->IsLocked());
    EXPECT_TRUE(bodyShown(0));
    EXPECT_TRUE(fogOn(1));
    EXPECT_TRUE(unit(1)->IsLocked());
    EXPECT_FALSE(bodyShown(1));
}

TEST_F(RaidViewTest, ABeatenOpponentLeavesAtOnceWhenLinkedAndWhenBeaten) {
    auto saved = t.MakeRaid({guids::TWO_VINES});
    saved->Progress();
    // The flag is set straight on the saved model before any view exists, so the hidden body below
    // can only come from linking and not from a fight.
    saved->Nodes()[0]->UnitEntities[0]->IsBeaten = true;
    t.AddRaidScene({{guids::TWO_VINES}});
    Link();
    // The saved raid has as many nodes as the view and the same scenario, so linking keeps the
    // object instead of making a new one.
    ASSERT_EQ(t.View()->Raid(), saved.get());
    EventBus::GameInitializedSignal.Dispatch();
    const auto& units = NodeView(0)->ScenarioView()->RaidEntityViews();
    EXPECT_FALSE(Child(units[0], "Body")->ActiveSelf());
    EXPECT_TRUE(Child(units[1], "Body")->ActiveSelf());

    // The second opponent is beaten in play through a clear job, with its view already linked,
    // which covers the other way of leaving.
    RaidUnitEntity& second = *saved->Nodes()[0]->UnitEntities[1];
    t.StartClearJob(second);
    t.world->Tick(60.0f);
    second.CompleteJob();
    EXPECT_FALSE(Child(units[1], "Body")->ActiveSelf());
}

TEST_F(RaidViewTest, ATapOnAnOpponentReachesTheBusOnlyWhileItsNodeIsOpenAndItsRaidHasNotFailed) {
    t.AddRaidScene({{guids::ONE_VINE}, {guids::ONE_VINE}});
    Link();
    Raid& raid = *t.world->Raids[0];
    raid.Progress();
    std::vector<RaidUnitEntityView*> tapped;
    EventBus::RaidEntityClicked.AddListener([&](RaidUnitEntityView* view) { tapped.push_back(view); });
    // OnClicked is not reachable from the test, but a derived class may name it through its own
    // type. The member pointer then works on a plain RaidUnitEntityView, so no Tap object is ever
    // made.
    struct Tap : RaidUnitEntityView {
        static void On(RaidUnitEntityView* view) { (view->*(&Tap::OnClicked))(); }
    };
    RaidUnitEntityView* open = NodeView(0)->ScenarioView()->RaidEntityViews()[0];
    RaidUnitEntityView* locked = NodeView(1)->ScenarioView()->RaidEntityViews()[0];
    // The locked view is tapped first; had that tap got through, the list would hold two entries
    // and the comparison would fail.
    Tap::On(locked);
    Tap::On(open);
    EXPECT_EQ(tapped, std::vector<RaidUnitEntityView*>{open});
    // Running out of time on the active node makes the raid fail. The node is still the active
    // one, so the unchanged count of 1 shows that failure alone stops the tap.
    raid.ActiveNode()->TimeLeft = 0.0f;
    Tap::On(open);
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(RaidViewTest, LinkingReplacesRaidsThatNoLongerFitTheirViewAndDropsThoseWithoutOne) {
    // Four saved raids, each unfit in its own way: three nodes for a view with two, a unit type
    // that differs from the scenario's, a node without a scenario, and a view guid that no scene
    // has.
    auto tooLong = t.MakeRaid({guids::ONE_VINE, guids::ONE_VINE, guids::ONE_VINE});
    auto otherType = t.MakeRaid({guids::ONE_VINE}, "thorn-view");
    auto unlinkable = t.MakeRaid({guids::ONE_VINE}, "empty-view");
    unlinkable->Nodes()[0]->Scenario = nullptr;
    auto gone = t.MakeRaid({guids::ONE_VINE}, "gone-view");
    // The thorn view's one scenario shows a vine where the saved node holds a thorn.
    otherType->Nodes()[0]->UnitEntities[0]->RaidEntityType = t.Get<RaidUnitEntityType>(guids::THORN);
    t.AddRaidScene({{guids::ONE_VINE}, {guids::ONE_VINE}});
    // Adds and loads a scene with a single one-node raid view under the given guid, which is how a
    // saved raid finds its view.
    const auto addView = [&](const char* scene, const char* guid) {
        t.AddScene(scene, {{{"name", scene},
                            {"components", {{{"$type", "RaidView"}, {"guid", guid}, {"raidTypes", {guids::GROVE}}}}},
                            {"children", {{{"name", "Node"},
                                           {"components", {{{"$type", "RaidNodeView"}, {"scenarios", {guids::ONE_VINE}}}}}}}}}});
        t.runtime->Scenes().LoadSceneAsync(scene);
    };
    addView("Thorns", "thorn-view");
    addView("Empty", "empty-view");
    // The scenes load asynchronously, so a frame passes before Link; otherwise the two added views
    // might not be there to be linked.
    t.Frames(1);
    Link();

    EXPECT_TRUE(Logged("Tried loading scenario but it was null"));
    // Three views leave three raids: the main scene's, the thorn view's and the empty view's. The
    // raid for the missing view gets no replacement.
    ASSERT_EQ(t.world->Raids.size(), 3u);
    // The test still holds the four old raids by shared pointer, so a new raid cannot reuse one of
    // their addresses and these comparisons are reliable.
    for (const auto& raid : t.world->Raids) {
        EXPECT_NE(raid, tooLong);
        EXPECT_NE(raid, otherType);
        EXPECT_NE(raid, unlinkable);
        EXPECT_NE(raid, gone);
        RaidView* view = RaidView::FindView(raid.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->Guid(), raid->ViewGuid);
        EXPECT_EQ(raid->Nodes().size(), view->Nodes().size());
        EXPECT_FALSE(raid->IsStarted());
        for (const auto& node : raid->Nodes()) {
            RaidNodeView* nodeView = RaidNodeView::FindView(node.get());
            ASSERT_NE(nodeView, nullptr);
            EXPECT_TRUE(nodeView->IsCompatibleWithModel());
        }
    }
    // Each relinked node view keeps one scenario view after the frame's destructions.
    t.Frames(1);
    for (RaidNodeView* node : t.runtime->FindObjectsOfType<RaidNodeView>()) {
        std::vector<RaidScenarioView*> shown;
        // Inactive objects are searched too, so a leftover scenario view that is merely hidden
        // would be counted.
        node->GetSceneObject().GetComponentsInChildren(shown, true);
        EXPECT_EQ(shown.size(), 1u);
    }
}

TEST_F(RaidViewTest, AResetGivesEveryNodeAFreshScenarioAndView) {
    t.AddRaidScene({{guids::TWO_VINES, guids::ONE_VINE}, {guids::ONE_VINE}});
    Link();
    Raid& raid = *t.world->Raids[0];
    raid.Progress();
    RaidNode& first = *raid.Nodes()[0];
    // The first node is brought into a used state, with one unit beaten and no time left, so that
    // each of these has something to lose in the reset.
    first.UnitEntities[0]->IsBeaten = true;
    first.TimeLeft = 0.0f;
    ASSERT_TRUE(raid.HasFailed());
    // The old unit and old view serve as addresses to compare with; neither is read through after
    // the reset.
    const RaidUnitEntity* oldUnit = first.UnitEntities[0].get();
    RaidScenarioView* oldView = NodeView(0)->ScenarioView();
    int statusChanges = 0, resets = 0;
    raid.RaidStatusChanged.AddListener([&] { ++statusChanges; });
    for (const auto& node : raid.Nodes()) node->ScenarioResetSignal.AddListener([&] { ++resets; });

    raid.Reset();
    EXPECT_EQ(raid.ActiveIndex, -1);
    EXPECT_FALSE(raid.HasFailed());
    // A reset is announced by each node and not by the raid: two nodes give two
    // ScenarioResetSignal calls and no RaidStatusChanged.
    EXPECT_EQ(statusChanges, 0);
    EXPECT_EQ(resets, 2);
    // Either raid type is accepted, as the type after a reset need not be the one from before.
    EXPECT_TRUE(raid.Type == t.Get<RaidType>(guids::GROVE) || raid.Type == t.Get<RaidType>(guids::THORNS));
    for (const auto& node : raid.Nodes()) {
        EXPECT_EQ(node->TimeLeft, static_cast<float>(node->Scenario->TimeLimit));
        for (const auto& unit : node->UnitEntities) {
            EXPECT_FALSE(unit->IsBeaten);
            EXPECT_NE(unit.get(), oldUnit);
            EXPECT_TRUE(EntityView::HasView(unit.get()));
        }
    }
    EXPECT_NE(NodeView(0)->ScenarioView(), oldView);
    EXPECT_TRUE(NodeView(0)->IsCompatibleWithModel());
    // With ActiveIndex back at -1 the first node is closed again, so its new unit view has to
    // start locked.
    EXPECT_TRUE(NodeView(0)->ScenarioView()->RaidEntityViews()[0]->IsLocked());
}

TEST_F(RaidViewTest, ANodeShowsTheSceneryThatItsRaidsCompletionTimeChooses) {
    using nlohmann::json;
    json bushes = json::array();
    for (const char* name : {"Bush0", "Bush1", "Bush2"}) bushes.push_back({{"name", name}});
    // The scenario's view template is written before the scene is added, so the nodes are built
    // with this scenery: three bushes, of which the enabler leaves one on.
    t.content_.Write("Templates/Views/Raids/NoVines.json",
                     {{"name", "NoVines"},
                      {"components", {{{"$type", "RaidScenarioView"}, {"Header", "NoVines"}}}},
                      {"children", {{{"name", "Scenery"},
                                     {"components", {{{"$type", "SceneObjectEnabler"}, {"amountEnabled", 1},
                                                      {"randomObjects", {"Scenery/Bush0", "Scenery/Bush1", "Scenery/Bush2"}}}}},
                                     {"children", bushes}}}}});
    t.AddRaidScene({{guids::NO_VINES}});
    Link();
    Raid& raid = *t.world->Raids[0];
    // The date is set before the reset because the new scenario view takes its seed from it.
    raid.CompletedDate = engine::DateTime::FromTicks(638400000000123457, engine::DateTimeKind::Local);
    raid.Reset();
    auto* scenery = NodeView(0)->ScenarioView()->GetSceneObject().GetComponentInChildren<SceneObjectEnabler>(true);
    ASSERT_NE(scenery, nullptr);
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const auto& bush : scenery->randomObjects)
            if (bush->ActiveSelf()) names.push_back(bush->Name());
        return names;
    };
    const std::vector<std::string> chosen = shown();
    EXPECT_EQ(chosen.size(), 1u);
    // The seed is the tick count cut to its low 32 bits: 638400000000123457 becomes -392306111.
    // Randomizing again with that seed has to choose the same bush, which shows the reset used the
    // same number.
    scenery->Randomize(static_cast<std::int32_t>(raid.CompletedDate.Ticks()));
    EXPECT_EQ(shown(), chosen);
}

TEST_F(RaidViewTest, ACompletedRaidIsRenewedOnAnotherDateAndKeepsItsUnpaidReward) {
    t.AddRaidScene({{guids::ONE_VINE}, {guids::ONE_VINE}});
    Link();
    Raid& raid = *t.world->Raids[0];
    // The clock is set before the raid is completed, since completing stamps CompletedDate with
    // the current time; the last check reads this value back.
    t.clock->SetUtc(engine::DateTime::Utc(2026, 3, 3, 10, 0, 0));
    // Two nodes take three calls: the first opens node 0, the second node 1, and the third
    // completes the raid.
    for (int i = 0; i < 3; ++i) raid.Progress();
    ASSERT_TRUE(raid.HasPendingReward);

    // A later start on the same day keeps it.
    t.clock->SetUtc(engine::DateTime::Utc(2026, 3, 3, 11, 0, 0));
    SceneObjectLinker(*t.world).RenewCompletedRaids();
    EXPECT_TRUE(raid.IsCompleted());

    // A month later, on the same day of the month, it is renewed.
    t.clock->SetUtc(engine::DateTime::Utc(2026, 4, 3, 10, 0, 0));
    SceneObjectLinker(*t.world).RenewCompletedRaids();
    EXPECT_FALSE(raid.IsStarted());
    EXPECT_TRUE(raid.HasPendingReward);
    // Renewal leaves the completion date as it was, along with the unpaid reward.
    EXPECT_EQ(raid.CompletedDate.ToUtc(), engine::DateTime::Utc(2026, 3, 3, 10, 0, 0));
}

}  // namespace
