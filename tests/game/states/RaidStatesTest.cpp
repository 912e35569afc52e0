// The raid flow states over a small raid scene of two one-vine nodes: a tap
// on the raid offers it, the start takes the raid type's requirements only
// when the start line is read, beaten nodes are paid and passed by the
// pending check, the last one pays the raid, a failed raid's tap resets it,
// a renewed raid is offered again, and each step reports its one raid event.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/IDialog.h"
#include "game/economy/ItemType.h"
#include "game/raids/RaidSignals.h"
#include "game/services/Analytics.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/RaidCompleteState.h"
#include "game/states/RaidFailState.h"
#include "game/states/RaidNodeCompleteState.h"
#include "game/states/RaidNodeStatusState.h"
#include "game/states/RaidStartState.h"
#include "game/ui/screens/RaidNodeStatusScreen.h"
#include "game/ui/screens/RaidStartScreen.h"
#include "game/views/raids/RaidNodeView.h"
#include "tests/game/raids/RaidFixture.h"
#include "support/RecordingAnalyticsService.h"
#include "tests/game/states/StatesFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;
using states_test::Button;
using states_test::Node;
using states_test::TextNode;

// Plays the raid flow by dispatching the taps and button signals a player would cause, and by
// editing the raid's clock and unit flags directly where real play would take time. Every table
// case gets a fresh RaidFlowWorld, which joins the raid scene, the state machine, both panels, a
// recording analytics service and a dialog hook. Dialogs stay open until ReadDialog runs their
// callback, so a test can act between pressing start and reading the line. Results are read from
// the current state, the raid's active index, the completion counters, the inventory and the
// recorded events.
constexpr const char* COSTLY = "dddddddd-0000-4000-8000-000000000020";
constexpr const char* KEY = "dddddddd-0000-4000-8000-000000000021";

// The raid scene linked, the game's machine idle, the two raid panels, and a
// raid type that costs 2 wood and pays up to 10 stone.
struct RaidFlowWorld {
    // The order matters: the raid is linked and given its type first, then the machine and the
    // panels are created, then the dialog hook and the counters are attached, and the machine
    // begins last.
    RaidFlowWorld() {
        const RaidType* costly = t.Asset<RaidType>("Raids/Costly", {{"$type", "RaidType"}, {"guid", COSTLY}, {"StartDialog", "Raids/Start"},
                                       {"Requirements", {{{"itemType", t.WOOD}, {"amount", 2}}}},
                                       {"Rewards", {{{"itemType", t.STONE}, {"amount", 10}}}}});
        // Both nodes use the same one-vine scenario, so the tests tell them apart by index and not
        // by name. The key is the one a completed raid has to set.
        t.AddRaidScene({{guids::ONE_VINE}, {guids::ONE_VINE}}, guids::RAID_VIEW, {{"setKeyOnCompletion", KEY}});
        SceneObjectLinker linker(*t.world);
        linker.LinkRaids();
        // raid() indexes the world's raids without a check, so a raid has to be there by now.
        // Setting the type explicitly fixes the costs and rewards that the tests count on.
        raid().SetRaidType(costly);
        engine::Scene& scene = t.runtime->Scenes().CreateScene("Game");
        fsm = engine::SceneObject::CreateIn(scene, "GameFSM")->AddComponent<GameFSM>();
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(scene, "UI");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // One tile each goes under the costs and the rewards, matching the single cost and the
        // single reward of the raid type.
        const auto tile = [](const char* name) { return Node(name, {{{"$type", "ImageTextWidget"}}}); };
        Instantiate("Tests/RaidStart",
                    Node("RaidStart", {{{"$type", "RaidStartScreen"}}},
                         {Node("Panel", nlohmann::json::array(),
                               {TextNode("Title"), TextNode("Info"), Button("StartButton", {TextNode("Label")}), Button("CloseButton"),
                                Node("Body", nlohmann::json::array(),
                                     {Node("Costs", nlohmann::json::array(),
                                           {TextNode("Header"), TextNode("NoCost"), Node("Tiles", nlohmann::json::array(), {tile("Tile")})}),
                                      Node("Rewards", nlohmann::json::array(),
                                           {TextNode("Header"), Node("Tiles", nlohmann::json::array(), {tile("Tile")})})})})}),
                    canvas);
        Instantiate("Tests/RaidStatus",
                    Node("RaidStatus", {{{"$type", "RaidNodeStatusScreen"}}},
                         {Node("Panel", nlohmann::json::array(),
                               {Button("CloseButton"), TextNode("Header"), TextNode("Info"),
                                Node("Countdown", nlohmann::json::array(),
                                     {TextNode("Text"), Node("Bar", nlohmann::json::array(), {Node("Fill", {{{"$type", "Image"}}})})})})}),
                    canvas);
        Analytics::SetService(analytics);
        // Kept so that the destructor can put the earlier handler back; the replacement captures
        // this object and must not outlive it.
        previousShow = DialogState::ShowDialog;
        // The dialogs wait for the test to read them.
        DialogState::ShowDialog = [this](IDialog*, DialogState::Completed done) { pendingDialog = std::move(done); };
        // The signals are global while the counters belong to this object, so the connections are
        // held as scoped members and end with it.
        nodeSignals = RaidSignals::RaidNodeCompletedSignal.Connect([this] { ++nodesCompleted; });
        raidSignals = RaidSignals::RaidCompletedSignal.Connect([this] { ++raidsCompleted; });
        // Begins only after the panels, the dialog hook and the counters are in place, so whatever
        // the first idle check causes is already observed.
        fsm->Begin();
        t.Frames(1);
    }
    ~RaidFlowWorld() { DialogState::ShowDialog = previousShow; }

    // The tree has to be registered under its path first, because instantiating looks it up by
    // that path.
    void Instantiate(const std::string& path, const nlohmann::json& tree, engine::SceneObject* canvas) {
        t.runtime->Templates().Add(path, tree);
        t.runtime->Templates().Instantiate(path, canvas);
    }
    Raid& raid() const { return *t.world->Raids[0]; }
    RaidNodeView* NodeView(int i) const { return t.View()->Nodes()[static_cast<std::size_t>(i)]; }
    // Gives the exact type of the current state, so a derived state would not compare equal to its
    // base. A null state would throw.
    const std::type_info& Current() const { return typeid(*fsm->CurrentState()); }
    int Held(const char* guid) { return t.world->Inventory.GetAmount(t.Get<ItemType>(guid)); }
    // Runs the waiting callback at most once; with no dialog waiting it does nothing. The member
    // is emptied before the call, so a dialog opened from inside the callback is stored for the
    // next read and not wiped afterwards.
    void ReadDialog() {
        auto done = std::move(pendingDialog);
        pendingDialog = nullptr;
        if (done) done(nullptr);
    }
    // The start pressed and the start line read, with the wood to pay.
    void Start() {
        // Two wood are exactly the cost, so a start from an empty inventory leaves none.
        t.world->Inventory.Add(t.Get<ItemType>(t.WOOD), 2, ItemSource::Unknown);
        EventBus::RaidClickedSignal.Dispatch(t.View());
        RaidStartScreen::Instance()->StartClickedSignal.Dispatch();
        ReadDialog();
    }
    // Needs an active node, so it is called only after Start and before the raid has run past its
    // last node.
    void BeatActiveNode() {
        for (const auto& unit : raid().ActiveNode()->UnitEntities) unit->IsBeaten = true;
        // Marking the units beaten does not advance the raid by itself; entering the idle state
        // runs the pending check that pays and passes the node.
        fsm->GotoState<DefaultState>();
    }

    // Declared first, so it is built before the members below and destroyed after them, while the
    // machine and the scenes they refer to still exist.
    RaidFixture t;
    std::shared_ptr<testing_support::RecordingAnalyticsService> analytics = std::make_shared<testing_support::RecordingAnalyticsService>();
    GameFSM* fsm = nullptr;
    std::function<void(IDialog*, DialogState::Completed)> previousShow;
    // Empty while no dialog is waiting to be read.
    DialogState::Completed pendingDialog;
    engine::ScopedConnection nodeSignals;
    engine::ScopedConnection raidSignals;
    int nodesCompleted = 0;
    int raidsCompleted = 0;
};

TEST(RaidStates, TheFlowFromTheOfferToThePaidRaid) {
    struct Case {
        const char* name;
        std::function<void(RaidFlowWorld&)> act;
        // Can be held by reference because type_info objects live until the program ends.
        const std::type_info& state;
        // The raid's position after the act: -1 when not started, 0 or 1 for the running node, and
        // 2, the node count, once both are beaten.
        int activeIndex;
        int nodesCompleted;
        int raidsCompleted;
    };
    const Case cases[] = {
        {"a tap offers the raid",
         [](RaidFlowWorld& w) { EventBus::RaidClickedSignal.Dispatch(w.t.View()); }, typeid(RaidStartState), -1, 0, 0},
        {"back leaves it unstarted",
         [](RaidFlowWorld& w) {
             EventBus::RaidClickedSignal.Dispatch(w.t.View());
             RaidStartScreen::Instance()->BackClickSignal.Dispatch();
         },
         typeid(DefaultState), -1, 0, 0},
        {"the start runs node 0", [](RaidFlowWorld& w) { w.Start(); }, typeid(DefaultState), 0, 0, 0},
        {"a node tap shows its countdown",
         [](RaidFlowWorld& w) {
             w.Start();
             EventBus::RaidNodeClickedSignal.Dispatch(w.NodeView(0));
         },
         typeid(RaidNodeStatusState), 0, 0, 0},
        {"the countdown leaves when the time is out",
         [](RaidFlowWorld& w) {
             w.Start();
             EventBus::RaidNodeClickedSignal.Dispatch(w.NodeView(0));
             // Sixty seconds run out the node's time. The index stays at 0 and nothing is counted,
             // as a failed raid waits for the player's tap.
             w.raid().Tick(60.0f);
             // The tick moves only the raid's own time; the frames let the status state run and
             // leave.
             w.t.Frames(2);
         },
         typeid(DefaultState), 0, 0, 0},
        {"a beaten node is paid and passed",
         [](RaidFlowWorld& w) {
             w.Start();
             // Passing node 0 moves the index from 0 to 1 and counts one node, and the player is
             // back in the idle state.
             w.BeatActiveNode();
         },
         typeid(DefaultState), 1, 1, 0},
        {"the last beaten node completes and pays the raid",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
             // The second beat moves the index from 1 to 2, which is past the last node, so the
             // raid completes within the same call and its state is still current when checked.
             w.BeatActiveNode();
         },
         typeid(RaidCompleteState), 2, 2, 1},
        {"half a second later the player is idle again",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
             w.BeatActiveNode();
             w.t.Frames(40);
         },
         typeid(DefaultState), 2, 2, 1},
        {"a failed node's tap resets the raid",
         [](RaidFlowWorld& w) {
             w.Start();
             // The node is left unbeaten while its time runs out, so the tap finds a failed raid
             // and brings the index back to -1.
             w.raid().Tick(60.0f);
             EventBus::RaidFailedClickedSignal.Dispatch(w.NodeView(0));
         },
         typeid(DefaultState), -1, 0, 0},
        {"a failed node's countdown tap resets it too, so it is never stuck",
         [](RaidFlowWorld& w) {
             w.Start();
             w.raid().Tick(60.0f);
             // The same failure reached through the ordinary node signal, which for a running node
             // would open the countdown.
             EventBus::RaidNodeClickedSignal.Dispatch(w.NodeView(0));
         },
         typeid(DefaultState), -1, 0, 0},
        {"a renewed raid is offered again",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
             w.BeatActiveNode();
             // Lets the completion state finish, so the tap below reaches an idle machine.
             w.t.Frames(40);
             // Moves the completion back by 86400 seconds, one full day, so the renewal finds the
             // raid due without waiting.
             w.raid().CompletedDate = w.raid().CompletedDate.AddSeconds(-86400.0);
             SceneObjectLinker(*w.t.world).RenewCompletedRaids();
             EventBus::RaidClickedSignal.Dispatch(w.t.View());
         },
         typeid(RaidStartState), -1, 2, 1},
    };
    for (const Case& c : cases) {
        RaidFlowWorld w;
        c.act(w);
        // The state's name is added to the message, as a failed comparison of type_info would not
        // show it in readable form.
        EXPECT_EQ(w.Current(), c.state) << c.name << ": " << w.Current().name();
        EXPECT_EQ(w.raid().ActiveIndex, c.activeIndex) << c.name;
        EXPECT_EQ(w.nodesCompleted, c.nodesCompleted) << c.name;
        EXPECT_EQ(w.raidsCompleted, c.raidsCompleted) << c.name;
    }
}

TEST(RaidStates, EachStepReportsItsOneRaidEventWithItsFields) {
    using Event = testing_support::RecordingAnalyticsService::RaidEvent;
    struct Case {
        const char* name;
        std::function<void(RaidFlowWorld&)> act;
        std::vector<Event> reported;
    };
    // The fields are the event, the raid type, the scenario and the node index. Events about the
    // whole raid carry an empty scenario and -1.
    const Event started{"raidStarted", "Costly", "", -1};
    const Case cases[] = {
        {"the offer left by back",
         [](RaidFlowWorld& w) {
             EventBus::RaidClickedSignal.Dispatch(w.t.View());
             RaidStartScreen::Instance()->BackClickSignal.Dispatch();
         },
         {}},
        {"the start line left unread",
         [](RaidFlowWorld& w) {
             // Enough wood is held, so the unread line is the only thing that keeps the raid from
             // starting.
             w.t.world->Inventory.Add(w.t.Get<ItemType>(w.t.WOOD), 2, ItemSource::Unknown);
             EventBus::RaidClickedSignal.Dispatch(w.t.View());
             RaidStartScreen::Instance()->StartClickedSignal.Dispatch();
             w.fsm->GotoState<DefaultState>();
             // The callback arrives after the panel was left; it must neither start the raid nor
             // report anything.
             w.ReadDialog();
         },
         {}},
        {"the start", [](RaidFlowWorld& w) { w.Start(); }, {started}},
        {"node 0 beaten",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
         },
         {started, {"raidNodeSucceeded", "Costly", "OneVine", 0}}},
        {"every node beaten",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
             w.BeatActiveNode();
         },
         {started, {"raidNodeSucceeded", "Costly", "OneVine", 0}, {"raidNodeSucceeded", "Costly", "OneVine", 1},
          {"raidCompleted", "Costly", "", -1}}},
        // The reset draws a new raid type: the event still names the one that failed.
        {"node 1 run out and tapped",
         [](RaidFlowWorld& w) {
             w.Start();
             w.BeatActiveNode();
             // Node 0 is already beaten, so it is node 1 that runs out and the failure is reported
             // with index 1.
             w.raid().Tick(60.0f);
             EventBus::RaidFailedClickedSignal.Dispatch(w.NodeView(1));
         },
         {started, {"raidNodeSucceeded", "Costly", "OneVine", 0}, {"raidNodeFailed", "Costly", "OneVine", 1}}},
        {"a stale tap on a running node",
         [](RaidFlowWorld& w) {
             w.Start();
             // The node still has time left, so the failed tap is ignored and no failure follows
             // the start event.
             EventBus::RaidFailedClickedSignal.Dispatch(w.NodeView(0));
         },
         {started}},
    };
    for (const Case& c : cases) {
        RaidFlowWorld w;
        c.act(w);
        // Compares the whole list, so an extra event, a repeated one or a wrong order fails as
        // much as one that is absent.
        EXPECT_EQ(w.analytics->raids, c.reported) << c.name;
    }
}

TEST(RaidStates, ACompletedRaidPaysItsPoolExperienceAndKeyOnce) {
    RaidFlowWorld w;
    w.Start();
    w.BeatActiveNode();
    // Checked between the two nodes: passing a node must not set the key, only completing the raid
    // does.
    EXPECT_FALSE(w.t.world->Progression.HasKey(ProgressionKey(KEY)));
    w.BeatActiveNode();
    EXPECT_TRUE(w.t.world->Progression.HasKey(ProgressionKey(KEY)));
    w.t.Frames(40);
    EXPECT_FALSE(w.raid().HasPendingReward);
    // The type pays up to 10 stone and has no other reward to share with, so the full 10 are
    // expected.
    EXPECT_EQ(w.Held(w.t.STONE), 10) << "the only entry takes the whole share";
    EXPECT_EQ(w.t.world->Experience, RaidCompleteState::EXPERIENCE);
    // Enters the idle state once more, so its pending check meets the finished raid again and must
    // not complete it a second time.
    w.fsm->GotoState<DefaultState>();
    EXPECT_EQ(w.raidsCompleted, 1);
}

TEST(RaidStates, TheRequirementsAreTakenOnceWhenTheStartLineIsRead) {
    struct Case {
        const char* name;
        std::function<void(RaidFlowWorld&)> beforeReading;
        // The world starts with 3 wood and the cost is 2. Reading leaves 1 and an abandoned start
        // leaves 3; spending 2 in between also leaves 1, so the started flag tells that case from
        // a paid start.
        int woodAfter;
        bool started;
    };
    const Case cases[] = {
        {"read", [](RaidFlowWorld&) {}, 1, true},
        {"left by back", [](RaidFlowWorld& w) { w.fsm->GotoState<DefaultState>(); }, 3, false},
        {"spent meanwhile",
         [](RaidFlowWorld& w) { w.t.world->Inventory.Remove(w.t.Get<ItemType>(w.t.WOOD), 2, ItemSource::Unknown); }, 1, false},
    };
    for (const Case& c : cases) {
        RaidFlowWorld w;
        w.t.world->Inventory.Add(w.t.Get<ItemType>(w.t.WOOD), 3, ItemSource::Unknown);
        EventBus::RaidClickedSignal.Dispatch(w.t.View());
        RaidStartScreen::Instance()->StartClickedSignal.Dispatch();
        // Pressing start only opens the line; payment and start both happen in its callback.
        EXPECT_EQ(w.Held(w.t.WOOD), 3) << c.name << ": nothing is taken before the line is read";
        EXPECT_FALSE(w.raid().IsStarted()) << c.name;
        c.beforeReading(w);
        w.ReadDialog();
        EXPECT_EQ(w.Held(w.t.WOOD), c.woodAfter) << c.name;
        EXPECT_EQ(w.raid().IsStarted(), c.started) << c.name;
        EXPECT_EQ(w.Current(), typeid(DefaultState)) << c.name;
        // Reading again, or starting again, takes nothing more.
        w.ReadDialog();
        EXPECT_EQ(w.Held(w.t.WOOD), c.woodAfter) << c.name;
    }
}

TEST(RaidStates, AShortStartWithoutAPurchaseSaysSoAndStaysOnThePanel) {
    RaidFlowWorld w;
    // One wood against a cost of two, so the start is refused; the panel stays open and that wood
    // is kept.
    w.t.world->Inventory.Add(w.t.Get<ItemType>(w.t.WOOD), 1, ItemSource::Unknown);
    EventBus::RaidClickedSignal.Dispatch(w.t.View());
    RaidStartScreen::Instance()->StartClickedSignal.Dispatch();
    w.ReadDialog();
    EXPECT_EQ(w.Current(), typeid(RaidStartState));
    EXPECT_TRUE(RaidStartScreen::Instance()->IsShowing());
    EXPECT_FALSE(w.raid().IsStarted());
    EXPECT_EQ(w.Held(w.t.WOOD), 1);
}

TEST(RaidStates, TheStartPanelShowsTheCostsOwnedOverNeededAndTheRewardsAsUnknown) {
    RaidFlowWorld w;
    w.t.world->Inventory.Add(w.t.Get<ItemType>(w.t.WOOD), 1, ItemSource::Unknown);
    EventBus::RaidClickedSignal.Dispatch(w.t.View());
    const RaidStartScreen* screen = RaidStartScreen::Instance();
    ASSERT_TRUE(screen->IsShowing());
    ASSERT_EQ(screen->CostTiles().size(), 1u);
    EXPECT_EQ(screen->CostTiles()[0]->ShownData().CurrentAmount, 1);
    EXPECT_EQ(screen->CostTiles()[0]->ShownData().RequiredAmount, 2);
    // One owned of two needed is short, so the amount is drawn in red.
    EXPECT_EQ(screen->CostTiles()[0]->ShownData().Color, ImageTextWidget::TextColor::Red);
    ASSERT_EQ(screen->RewardTiles().size(), 1u);
    EXPECT_EQ(screen->RewardTiles()[0]->ShownData().RequiredAmount, ImageTextWidget::Data::UnknownAmount) << "drawn as \"?\"";
}

TEST(RaidStates, TheNodeStatusFillsAsTheTimeRuns) {
    RaidFlowWorld w;
    RaidNode& node = *w.raid().Nodes()[0];
    const float limit = static_cast<float>(node.Scenario->TimeLimit);
    // The fill is the share of time already used: with a quarter of the limit left it is 1 - 0.25
    // = 0.75, and with the full limit left it is 0.
    node.TimeLeft = limit / 4.0f;
    EXPECT_FLOAT_EQ(RaidNodeStatusScreen::FillOf(node), 0.75f);
    node.TimeLeft = limit;
    EXPECT_FLOAT_EQ(RaidNodeStatusScreen::FillOf(node), 0.0f);
}

}  // namespace
