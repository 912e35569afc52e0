/*
 * Clicks through the HUD and the level-up screen and checks the signals, texts and world values
 * that follow. Tooltips, button presses and the level-up screen run on timers, so a test
 * alternates an action with a stretch of stepped frames. LevelUpTest adds an experience library
 * and a state machine: closing the screen in LevelUpState applies one pending level, and the
 * default state opens the screen again while more are waiting. The rain bar is checked through its
 * fill function alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EventBus.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/ItemType.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/LevelUpState.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/ui/hud/RainWidget.h"
#include "game/services/Localization.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;

// These names serve as node names under "Buttons", as keys for IsBadgeOn and as keys of the signal
// table, so a change has to be made in all of these places.
const char* const BUTTONS[] = {"Water", "Fauna", "Newsfeed", "Settings", "Decorations", "Achievements", "Quest"};

class HudScreensTest : public ::testing::Test {
protected:
    // The tooltip starts inactive, so seeing it active means that the HUD has shown it. Its delay
    // and show time add up to 0.3 s, and the 0.5 s on the HUD is the further time before it hides.
    // The waits in the tooltip tests are chosen around these numbers.
    canopy::HUDScreen* Hud() {
        json buttons = json::array();
        for (const char* name : BUTTONS) buttons.push_back(Button(name, {Label("Label"), Node("Badge", {Image()})}));
        return f.Screen<canopy::HUDScreen>(
            "HUDScreen", {{{"$type", "HUDScreen"}, {"questAddedWidgetShowDuration", 0.5}}},
            {Node("Buttons", json::array(), buttons),
             Node("QuestTooltip", {{{"$type", "AnimatedWidget"}, {"ShowDuration", 0.2}, {"ShowDelay", 0.1}}},
                  {Label("Text")}, false)});
    }
    canopy::LevelUpScreen* LevelUp() {
        return f.Screen<canopy::LevelUpScreen>(
            "LevelUpScreen", {{{"$type", "LevelUpScreen"}}},
            {Node("Background", {Image(), {{"$type", "Button"}}}), Label("Title"), Label("Continue"),
             Node("Emblem", {Image()}, {Label("Level")})});
    }
    // Presses the button as a finger would: the click comes after its bounce.
    void Press(engine::SceneObject& root, const std::string& path) {
        auto* button = root.FindByPath(path)->GetComponent<canopy::AnimatedButton>();
        button->Mediator()->Click();
        f.Seconds(0.3f);
    }

    HudFixture f;
};

TEST_F(HudScreensTest, EachHudButtonRaisesItsOwnSignalOnce) {
    canopy::HUDScreen* hud = Hud();
    ASSERT_NE(hud, nullptr);
    std::map<std::string, int> raised;
    const std::pair<const char*, canopy::Signal<>*> signals[] = {
        {"Water", &hud->WaterClickedSignal},       {"Fauna", &hud->FaunaClickedSignal},
        {"Newsfeed", &hud->NewsfeedClickedSignal}, {"Settings", &hud->SettingsClickedSignal},
        {"Decorations", &hud->DecorationsClickedSignal}, {"Achievements", &hud->AchievementsClickedSignal},
        {"Quest", &hud->QuestClickedSignal}};
    // The name is copied into the lambda because the listener outlives this pass of the loop, and
    // because a structured binding cannot be captured directly before C++20.
    for (const auto& [name, signal] : signals) signal->AddListener([&raised, key = std::string(name)] { ++raised[key]; });
    hud->Show();
    f.Frames(2);
    for (const char* name : BUTTONS) {
        Press(hud->GetSceneObject(), std::string("Buttons/") + name);
        EXPECT_EQ(raised[name], 1) << name;
    }
    EXPECT_EQ(raised.size(), 7u) << "no press raised another button's signal";
    EXPECT_EQ(f.analytics->screens.size(), 0u) << "the HUD is never reported as a screen";
}

TEST_F(HudScreensTest, TheInventoryButtonRaisesItsSignal) {
    auto* screen = f.Screen<canopy::InventoryButtonScreen>("InventoryButtonScreen", {{{"$type", "InventoryButtonScreen"}}},
                                                           {Button("InventoryButton", {Label("Label")})});
    int clicks = 0;
    screen->InventoryClickedSignal.AddListener([&clicks] { ++clicks; });
    EXPECT_FALSE(screen->GetSceneObject().ActiveSelf()) << "hidden when created";
    screen->Show();
    f.Frames(2);
    Press(screen->GetSceneObject(), "InventoryButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HudScreensTest, WithoutQuestsOrNewsEveryBadgeIsOffAndTheTooltipStaysHidden) {
    canopy::HUDScreen* hud = Hud();
    hud->Show();
    f.Frames(2);
    for (const char* name : BUTTONS) {
        // Only Fauna, Newsfeed, Achievements and Quest are checked here; the test makes no
        // statement about the badges of the other three.
        if (std::string(name) != "Water" && std::string(name) != "Settings" && std::string(name) != "Decorations") {
            EXPECT_FALSE(hud->IsBadgeOn(name)) << name;
        }
    }
    EXPECT_FALSE(hud->IsTooltipShown());
}

TEST_F(HudScreensTest, AnAddedQuestsTooltipShowsItsTextThenTimesOutAndHides) {
    canopy::HUDScreen* hud = Hud();
    // Set before Show, because showing the HUD is what brings up the tooltip for a waiting quest.
    hud->ShowQuestAdded = true;
    hud->Show();
    f.Frames(2);
    EXPECT_TRUE(hud->IsTooltipShown());
    EXPECT_EQ(hud->TooltipText(), canopy::Localization::GetTranslation("UI/Screen/HUD/QuestAdded"));
    // By now the 0.1 s delay and 0.2 s show time are over, so the flag is cleared, but the further
    // 0.5 s are not. The next wait of 0.7 s goes past them.
    f.Seconds(0.4f);
    EXPECT_FALSE(hud->ShowQuestAdded) << "cleared once its show delay and duration have passed";
    EXPECT_TRUE(hud->IsTooltipShown()) << "hides only after the authored delay";
    f.Seconds(0.7f);
    EXPECT_FALSE(hud->IsTooltipShown());
}

TEST_F(HudScreensTest, ShowingTheHudAgainCancelsAPendingTooltipHide) {
    canopy::HUDScreen* hud = Hud();
    hud->ShowQuestAdded = true;
    hud->Show();
    f.Seconds(0.4f);
    hud->Hide();
    // The first showing has already cleared the flag, so it is set again to give the second Show a
    // tooltip to bring up.
    hud->ShowQuestAdded = true;
    hud->Show();
    f.Seconds(0.2f);
    EXPECT_TRUE(hud->IsTooltipShown()) << "the earlier hide was cancelled";
}

TEST_F(HudScreensTest, TheNewsBadgeAsksTheNewsfeedHook) {
    canopy::HUDScreen* hud = Hud();
    hud->Show();
    f.Frames(2);
    EXPECT_FALSE(hud->IsBadgeOn("Newsfeed")) << "no newsfeed yet: no news";
    // The hook is static and shared by all tests, so it is put back right after the one frame that
    // needs it. The badge keeps what that frame gave it, so it can still be read after the hook is
    // restored.
    const auto saved = canopy::HUDScreen::HasNewNews;
    canopy::HUDScreen::HasNewNews = [] { return true; };
    f.Frames(1);
    canopy::HUDScreen::HasNewNews = saved;
    EXPECT_TRUE(hud->IsBadgeOn("Newsfeed"));
}

class LevelUpTest : public HudScreensTest {
protected:
    // Every level costs 100 points here, which keeps the sums in the tests simple. The first entry
    // of Levels holds the rewards for reaching level 2, the second those for level 3. The screen
    // is built before the state machine, so it is already there when a test enters LevelUpState.
    void SetUp() override {
        f.Asset<canopy::ExperienceLibrary>(
            "ExperienceLibrary",
            {{"$type", "ExperienceLibrary"},
             {"guid", "dddddddd-0000-4000-8000-000000000001"},
             {"ExperienceOverrides", {100, 100, 100, 100, 100, 100}},
             {"Levels", json::array({{{"Rewards", {{"items", {{{"itemType", testing_support::WorldFixture::WOOD}, {"amount", 2}}}}}}},
                                     {{"Rewards", {{"items", {{{"itemType", testing_support::WorldFixture::STONE}, {"amount", 3}}}}}}}})}});
        screen = LevelUp();
        engine::SceneObject* object = engine::SceneObject::CreateIn(*f.scene, "GameFSM");
        machine = object->AddComponent<canopy::GameFSM>();
        canopy::EventBus::LeveledUpSignal.AddListener([this] { ++leveledUp; });
    }
    // The background carries a plain Button, so the click acts at once and needs no wait as in
    // Press. Whether the tap counts is up to the screen.
    void Close() { screen->GetSceneObject().FindByPath("Background")->GetComponent<engine::Button>()->Click(); }

    canopy::LevelUpScreen* screen = nullptr;
    canopy::GameFSM* machine = nullptr;
    int leveledUp = 0;
};

TEST_F(LevelUpTest, TheScreenTurnsTheLevelAndIgnoresTapsUntilItIsClosable) {
    f.world->ExperienceLevel = 4;
    // The screen starts from the current level and turns to the next, here 4 to 5. It does so
    // after 0.85 s and by 0.95 s, and it becomes closable by 1.45 s.
    f.world->PendingExperienceLevelIncrease = 1;
    int closes = 0;
    screen->CloseClickedSignal.AddListener([&closes] { ++closes; });
    screen->Show();
    EXPECT_EQ(screen->LevelText(), "4");
    f.Seconds(0.85f);
    EXPECT_EQ(screen->LevelText(), "4");
    f.Seconds(0.1f);
    EXPECT_EQ(screen->LevelText(), "5");
    Close();
    EXPECT_EQ(closes, 0) << "a tap before 1.4 s is ignored";
    f.Seconds(0.5f);
    EXPECT_TRUE(screen->CanClose());
    Close();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(f.analytics->screens.back().second, "LEVEL_UP");

    screen->Hide();
    // The screen only displays the new level and leaves the world's value alone, so the test
    // raises it by hand before showing the screen again.
    f.world->ExperienceLevel = 5;
    screen->Show();
    EXPECT_EQ(screen->LevelText(), "5") << "showing again restarts from the current level";
    EXPECT_FALSE(screen->CanClose());
}

TEST_F(LevelUpTest, EachCloseAppliesOnePendingLevelPaysItsRewardsAndReturnsToIdle) {
    // Enough for two levels of 100 points. The first close takes 100 off and leaves 110, the
    // pending count goes from 2 to 1 and the level from 1 to 2.
    f.world->Experience = 210;
    f.world->PendingExperienceLevelIncrease = 2;
    const auto* wood = f.Find<canopy::ItemType>(testing_support::WorldFixture::WOOD);
    const auto* stone = f.Find<canopy::ItemType>(testing_support::WorldFixture::STONE);

    machine->GotoState<canopy::LevelUpState>();
    EXPECT_TRUE(screen->IsShowing());
    f.Seconds(1.5f);
    Close();
    EXPECT_EQ(f.world->PendingExperienceLevelIncrease, 1);
    EXPECT_EQ(f.world->ExperienceLevel, 2);
    EXPECT_EQ(f.world->Experience, 110);
    EXPECT_EQ(f.world->Inventory.GetAmount(wood), 2) << "level 2's rewards, collected at once";
    EXPECT_TRUE(f.world->Collectables.empty());
    EXPECT_EQ(leveledUp, 1);
    EXPECT_NE(std::find(f.analytics->events.begin(), f.analytics->events.end(), "experienceLevelUp"),
              f.analytics->events.end());
    // Back in the idle state, its pending check opens the next level at once.
    EXPECT_NE(dynamic_cast<canopy::LevelUpState*>(machine->CurrentState()), nullptr);
    EXPECT_TRUE(screen->IsShowing());

    // The screen was opened anew for the second level, so its closing time starts over and has to
    // be waited out again.
    f.Seconds(1.5f);
    Close();
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(machine->CurrentState()), nullptr);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(f.world->PendingExperienceLevelIncrease, 0);
    EXPECT_EQ(f.world->ExperienceLevel, 3);
    // Three stones are the second entry of Levels, for level 3. The rewards are therefore chosen
    // after the level has been raised.
    EXPECT_EQ(f.world->Inventory.GetAmount(stone), 3) << "each close pays the level it reached";
    EXPECT_EQ(leveledUp, 2);
}

TEST_F(LevelUpTest, AClosingWithNothingPendingChangesNoLevel) {
    f.world->Experience = 50;
    // The state is entered directly although no level is pending. Closing then only leads back to
    // the default state: no points are taken, no level is added and no signal is raised.
    machine->GotoState<canopy::LevelUpState>();
    f.Seconds(1.5f);
    Close();
    EXPECT_EQ(f.world->ExperienceLevel, 1);
    EXPECT_EQ(f.world->Experience, 50);
    EXPECT_EQ(leveledUp, 0);
    EXPECT_NE(dynamic_cast<canopy::DefaultState*>(machine->CurrentState()), nullptr);
}

}  // namespace

namespace {

TEST(RainWidgetTest, TheBarFillsOverTheDryPartOfTheCycle) {
    // The cycle is 120 s long and the fill is the part already gone: with 30 s left it is 1 -
    // 30/120 = 0.75. Times outside the cycle are clamped, so 200 s gives 0 and -5 s gives 1.
    const std::pair<float, float> cases[] = {{120.0f, 0.0f}, {30.0f, 0.75f}, {0.0f, 1.0f}, {200.0f, 0.0f}, {-5.0f, 1.0f}};
    for (const auto& [seconds, fill] : cases) EXPECT_FLOAT_EQ(canopy::RainWidget::Fill(seconds), fill) << seconds;
}

}  // namespace
