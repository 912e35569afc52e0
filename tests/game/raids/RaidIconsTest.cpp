// The raid icons of the world icon overlay: a raid's icon shows only while
// its raid is unlocked and not started; every node has its icon, which the
// idle mask keeps reachable, failed or not, which takes taps while its node
// runs and whose tap says whether the raid failed, and which shows the
// template's crew whatever its node does; each node's scenario is drawn
// from its own node view's list.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventBus.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/ui/worldicons/RaidNodeWorldIcon.h"
#include "game/ui/worldicons/RaidWorldIcon.h"
#include "game/views/raids/RaidNodeView.h"
#include "tests/game/raids/RaidFixture.h"
#include "tests/game/ui/WorldIconFixture.h"

namespace {

using namespace canopy;
using namespace raid_testing;

// Passed as the raid view's unlock key and later set in the world's progression, so a test can
// decide when the raid opens.
constexpr const char* UNLOCK = "dddddddd-0000-4000-8000-0000000000aa";
const std::string BEARDED = "\xF0\x9F\xA7\x94";  // 🧔

class RaidIconsTest : public ::testing::Test {
protected:
    // Sets up the renderer and canvas, then the glyph table, and makes the icon screen last,
    // before any raid exists. Tests add their raid afterwards, so icons are created while the
    // screen is already there.
    RaidIconsTest() {
        t.runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(t.runtime->Scenes().CreateScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The node icon's crew picture.
        t.AddResource("IconGlyphs", {{"$type", "IconGlyphTable"},
                                     {"guid", "dddddddd-0000-4000-8000-0000000000ab"},
                                     {"Glyphs", {{{"Sprite", "Icons/Characters/Maraja"}, {"Glyph", BEARDED}}}}});
        screen = ui_game_test::MakeWorldIconScreen(*t.runtime, canvas);
        // Icons whose kind is outside the current mask are hidden, so the tests start from the
        // idle mask and change it where hiding is the point.
        screen->UpdateIconVisibilty(WorldIconScreen::IDLE_MASK);
    }
    // The order matters: the scene must be loaded before the linker can give its raid view a raid
    // in the world, and the signal that the game is initialized follows once both sides exist.
    void AddLinkedRaid(const std::vector<std::vector<const char*>>& nodes, const std::string& unlockKey = "") {
        t.AddRaidScene(nodes, guids::RAID_VIEW, {{"unlockKey", {{"guid", unlockKey}}}});
        SceneObjectLinker(*t.world).LinkRaids();
        EventBus::GameInitializedSignal.Dispatch();
    }
    // Valid after AddLinkedRaid; before that the list is empty and at(0) throws.
    Raid& TheRaid() const { return *t.world->Raids.at(0); }
    RaidNodeView* NodeView(int i) const { return t.View()->Nodes()[static_cast<std::size_t>(i)]; }

    RaidFixture t;
    // A plain pointer to a component in the runtime's scene; the test does not delete it.
    WorldIconScreen* screen = nullptr;
};

// Follows one icon through three states: absent while the key is missing, present one frame after
// the key is set, and gone again one frame after Progress starts the raid.
TEST_F(RaidIconsTest, TheRaidsIconShowsOnlyWhileItIsUnlockedAndNotStarted) {
    AddLinkedRaid({{guids::ONE_VINE}}, UNLOCK);
    t.Frames(1);
    EXPECT_EQ(t.View()->WorldIcon(), nullptr);
    t.world->Progression.SetKey(ProgressionKey(UNLOCK));
    t.Frames(1);
    RaidWorldIcon* icon = t.View()->WorldIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetSceneObject().Name(), "RaidIcon_Raid");
    EXPECT_TRUE(icon->GetSceneObject().ActiveSelf());
    int taps = 0;
    // The comparison adds 1 just when the signal carries this raid's view, so the final count
    // checks the argument as well as the call.
    const auto listener = EventBus::RaidClickedSignal.AddListener([&](RaidView* view) { taps += view == t.View(); });
    icon->ButtonClick.Invoke(icon->Data);
    // The signal is static and outlives the test, while the listener refers to a local variable,
    // so it has to be removed here.
    EventBus::RaidClickedSignal.RemoveListener(listener);
    EXPECT_EQ(taps, 1);
    TheRaid().Progress();
    t.Frames(1);
    EXPECT_EQ(t.View()->WorldIcon(), nullptr);
    EXPECT_EQ(screen->AllIcons().size(), 1u) << "only the node's icon is left";
}

TEST_F(RaidIconsTest, EveryNodeIconIsOfTheRaidKindSoTheIdleMaskKeepsAFailedNodeReachable) {
    AddLinkedRaid({{guids::ONE_VINE}, {guids::ONE_VINE}});
    TheRaid().Progress();
    // OneVine allows 50, so a tick of 60 leaves the active node at -10 and the raid has failed.
    TheRaid().Tick(60.0f);
    ASSERT_TRUE(TheRaid().HasFailed());
    t.Frames(1);
    RaidNodeWorldIcon* icon = NodeView(0)->WorldIcon();
    ASSERT_NE(icon, nullptr);
    // The icon carries both kinds. The Raid kind is what the idle mask is meant to let through,
    // also after a failure.
    EXPECT_TRUE(Intersects(icon->GetWorldIconType(), WorldIconType::RaidNode));
    EXPECT_TRUE(Intersects(icon->GetWorldIconType(), WorldIconType::Raid));
    // Pins the number behind the mask, so that adding or removing a kind does not pass unnoticed.
    EXPECT_EQ(static_cast<int>(WorldIconScreen::IDLE_MASK), 215);
    EXPECT_TRUE(icon->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(icon->IsDoneShown());
    EXPECT_FALSE(icon->IsInProgressShown());
    EXPECT_EQ(icon->GetSceneObject().Name(), "RaidNodeIcon_Raid_Node0");
    // The counter-check: under a mask that leaves raids out, the same icon goes inactive, so its
    // visibility above did come from the mask.
    screen->UpdateIconVisibilty(WorldIconScreen::WATERING_MASK);
    EXPECT_FALSE(icon->GetSceneObject().ActiveSelf());
}

TEST_F(RaidIconsTest, ANodeIconTellsAFailedRaidFromARunningOneAndCountsDown) {
    AddLinkedRaid({{guids::TWO_VINES}});
    // Both start null, so after a tap it is clear which of the two signals fired and with which
    // node's view.
    RaidNodeView* failed = nullptr;
    RaidNodeView* running = nullptr;
    const auto onFailed = EventBus::RaidFailedClickedSignal.AddListener([&](RaidNodeView* view) { failed = view; });
    const auto onRunning = EventBus::RaidNodeClickedSignal.AddListener([&](RaidNodeView* view) { running = view; });
    RaidNodeWorldIcon* icon = NodeView(0)->WorldIcon();
    ASSERT_NE(icon, nullptr);
    // Looks at the button child, not at the icon itself, which can be active while it takes no
    // taps.
    const auto tappable = [&] { return icon->GetSceneObject().FindByPath("Button")->ActiveSelf(); };
    t.Frames(1);
    EXPECT_FALSE(tappable()) << "nothing to show before the start";
    TheRaid().Progress();
    TheRaid().Tick(25.0f);
    t.Frames(1);
    EXPECT_TRUE(icon->IsInProgressShown());
    // The fill is the share of time used up: 25 of TwoVines' 100 have passed, so it is about 0.25,
    // not 0.75.
    EXPECT_NEAR(icon->Fill(), 0.25f, 0.02f);
    EXPECT_TRUE(tappable());
    icon->ButtonClick.Invoke(icon->Data);
    EXPECT_EQ(running, NodeView(0));
    EXPECT_EQ(failed, nullptr);
    // From 75 left this goes to -25 and fails the raid. No frame runs before the tap, so the icon
    // must choose the signal from the raid's state at the moment of the tap.
    TheRaid().Tick(100.0f);
    icon->ButtonClick.Invoke(icon->Data);
    EventBus::RaidFailedClickedSignal.RemoveListener(onFailed);
    EventBus::RaidNodeClickedSignal.RemoveListener(onRunning);
    EXPECT_EQ(failed, NodeView(0));
}

TEST_F(RaidIconsTest, ANodeIconShowsTheTemplatesCrewAndKeepsItWhateverItsNodeDoes) {
    AddLinkedRaid({{guids::ONE_VINE}});
    RaidNodeWorldIcon* icon = NodeView(0)->WorldIcon();
    ASSERT_NE(icon, nullptr);
    // The template's one vine is cleared by a job that names Maraja, so the crew is a single
    // sprite, the same one the glyph table maps.
    EXPECT_EQ(icon->CharacterSprites(), std::vector<std::string>{"Icons/Characters/Maraja"});
    // The pointer is kept through all the frames below, so the test also relies on the crew object
    // staying in place.
    engine::SceneObject* maraja = icon->GetSceneObject().FindByPath("InProgress/Crew/Maraja");
    // Joins glyph and letter with a bar, so one comparison checks that the one is shown and the
    // other is empty.
    const auto shown = [&] {
        return maraja->GetComponent<engine::UiImage>()->glyph + "|" + maraja->FindByPath("Letter")->GetComponent<engine::Text>()->GetText();
    };
    // Without the colour font the authored letter stands in for the glyph.
    const std::string expected = engine::ColorGlyphs::FontPath().empty() ? "|M" : BEARDED + "|";
    EXPECT_EQ(shown(), expected) << "before the start";
    TheRaid().Progress();
    t.Frames(1);
    EXPECT_EQ(shown(), expected) << "while it runs";
    // 60 is more than OneVine's 50, so this last state is a failed raid with its node's time used
    // up.
    TheRaid().Tick(60.0f);
    t.Frames(1);
    EXPECT_EQ(shown(), expected) << "once its time is over";
}

TEST_F(RaidIconsTest, ANodesScenarioIsDrawnFromItsOwnViewsScenarios) {
    t.AddRaidScene({{guids::TWO_VINES, guids::ONE_VINE}, {guids::NO_VINES}});
    std::set<const RaidScenarioType*> first;
    // If both scenarios are equally likely, 40 draws miss one of them with a chance of 2 in 2^40,
    // about 2 in a trillion, so the test does not depend on a seed.
    for (int draw = 0; draw < 40; ++draw) {
        const auto raid = t.View()->CreateRaid();
        first.insert(raid->GetNodeAtIndex(0)->Scenario);
        // Node 1 lists one scenario, so each draw has to give exactly that; one of node 0's
        // scenarios here would mean that the lists were mixed.
        EXPECT_EQ(raid->GetNodeAtIndex(1)->Scenario, t.Get<RaidScenarioType>(guids::NO_VINES));
    }
    EXPECT_EQ(first, (std::set<const RaidScenarioType*>{t.Get<RaidScenarioType>(guids::TWO_VINES),
                                                        t.Get<RaidScenarioType>(guids::ONE_VINE)}));
}

TEST_F(RaidIconsTest, ADestroyedRaidGivesBackItsIcons) {
    AddLinkedRaid({{guids::ONE_VINE}, {guids::ONE_VINE}});
    t.Frames(1);
    // One icon for the unlocked, unstarted raid and one for each of its two nodes.
    EXPECT_EQ(screen->AllIcons().size(), 3u);
    engine::SceneObject::Destroy(&t.View()->GetSceneObject());
    // The icons are checked a frame after the destruction, which gives the views time to hand them
    // back.
    t.Frames(1);
    EXPECT_TRUE(screen->AllIcons().empty());
}

}  // namespace
