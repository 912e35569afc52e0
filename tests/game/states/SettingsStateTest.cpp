// The settings state: the sound switches set the audio's volumes while it
// is active, declining either reset question changes nothing, and the
// popup's language choice is the language of the next run.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "game/core/startup/PlayVideoComponent.h"
#include "game/core/startup/SceneObjectLinker.h"
#include "game/goals/Quest.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/states/DefaultState.h"
#include "game/states/SettingsState.h"
#include "game/states/StatesFixture.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LanguagesScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Image;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;
using Channel = SoundSettings::Channel;

json Toggle(const std::string& name) { return Node(name, {Image(), {{"$type", "AnimatedToggle"}}}); }

class SettingsStateTest : public ::testing::Test, protected states_test::StatesFixture {
protected:
    // Writes the language files before any localized node is made, then builds the three screens
    // under one canvas. The names given to the nodes matter, as the tests reach buttons and texts
    // by their paths.
    SettingsStateTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}, {{"name", "German"}, {"code", "de"}}}));
        content_.Write("Texts/English.json", {{"UI/Screen/Settings/Title", "Settings"}});
        content_.Write("Texts/German.json", {{"UI/Screen/Settings/Title", "Optionen"}});
        Localization::Reset();
        // The locale's "en" matches the code of the first language, so each test starts in
        // English.
        Localization::SetSystemLocale("en_GB.UTF-8");
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // The scene "Game" was made by the base fixture's constructor, which has already run here,
        // so the pointer can be dereferenced.
        canvas = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = Make<SettingsScreen>(
            "SettingsScreen",
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Node("Title", {hud_test::Text(), {{"$type", "LocalizedText"}, {"term", "UI/Screen/Settings/Title"}}}),
                   Button("Logo"), Toggle("Music"), Toggle("Effects"), Toggle("Ambience"), Toggle("Notifications"),
                   Button("ReplayIntro"), Button("Language"), Button("BugReport"), Button("Reset")})});
        // The single Item is the pattern for the entries: two languages in the file give two
        // buttons, each reached by its language's name, as in Languages/German.
        languages = Make<LanguagesScreen>(
            "LanguagesScreen",
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Node("Languages", json::array(),
                        {Node("Item", {Image(), {{"$type", "AnimatedButton"}}, {{"$type", "LanguageButtonItem"}}},
                              {Label("Label"), Node("Selected", {Image()}), Node("Deselected", {Image()})}, false)})})});
        alert = Make<AlertScreen>("AlertScreen",
                                  {Button("Background"), Button("CloseButton"),
                                   Node("Panel", json::array(),
                                        {Label("Header"), Label("Description"), Button("MainButton", {Label("Label")})})});
        // What a reset would take away: the save, the mark of the intro and the one quest. The
        // save is a plain sentence, so a real save written over it would show as a difference too.
        prefs->SetString(Snapshot::SAVEFILE_PREFERENCES_KEY, "the player's save");
        prefs->SetInt(PlayVideoComponent::VIDEO_PREFIX, 1);
        world->Quests.push_back(std::make_shared<Quest>());
        // As the start-up's linking leaves them.
        SoundSettings::ApplyStored();
    }

    // The name serves both as the node's name and as its component's type, so it has to be the
    // registered name of T and is also the first part of every path into that screen.
    template <class T> T* Make(const std::string& name, json children) {
        return MakeScreen<T>(canvas, Node(name, {{{"$type", name}}}, std::move(children)));
    }
    void Press(const std::string& path) { Click(canvas, path); }
    // Enters the settings and runs one frame, so the screen is up before a test touches it.
    void Open() {
        fsm->GotoState<SettingsState>();
        Frames(1);
    }
    // The fallback of -1 lies outside the 0 to 1 the tests expect, so a parameter that was not set
    // fails the comparison instead of passing as silent or full.
    float Volume(Channel channel) const { return AudioMiddleware::GlobalParameter(SoundSettings::ParameterOf(channel), -1.0f); }
    AnimatedToggle* ToggleOf(Channel channel) const {
        switch (channel) {
            case Channel::Music: return screen->MusicToggle();
            case Channel::SFX: return screen->SFXToggle();
            case Channel::Ambience: return screen->AmbienceToggle();
        }
        // Reached only with a value outside the three channels. The callers use the result
        // unchecked, so a new channel needs its own case above.
        return nullptr;
    }

    engine::SceneObject* canvas = nullptr;
    SettingsScreen* screen = nullptr;
    LanguagesScreen* languages = nullptr;
    AlertScreen* alert = nullptr;
};

TEST_F(SettingsStateTest, EachSoundSwitchSetsOnlyItsOwnVolumeWhileTheSettingsAreOpen) {
    Open();
    ASSERT_TRUE(screen->IsShowing());
    for (Channel channel : SoundSettings::CHANNELS) {
        // Off comes before on, so every channel is back at 1 when the next one is tried. That is
        // why the others can be expected at 1 in each pass.
        for (bool on : {false, true}) {
            // The events pile up over the whole test, so each switch is measured against the count
            // just before it and has to add exactly one.
            const int reportsBefore = static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(), "settingSet"));
            ToggleOf(channel)->SetToggleValue(on);
            EXPECT_EQ(Volume(channel), on ? 1.0f : 0.0f) << SoundSettings::ParameterOf(channel);
            for (Channel other : SoundSettings::CHANNELS)
                if (other != channel) {
                    EXPECT_EQ(Volume(other), 1.0f) << "untouched: " << SoundSettings::ParameterOf(other);
                }
            EXPECT_EQ(std::count(analytics->events.begin(), analytics->events.end(), "settingSet"), reportsBefore + 1);
        }
    }

    Press("SettingsScreen/CloseButton");
    EXPECT_NE(dynamic_cast<DefaultState*>(fsm->CurrentState()), nullptr);
    EXPECT_FALSE(screen->IsShowing());
    // The toggle still exists and takes the value although its screen is hidden. The volume stays
    // at the 1 the loop left, which shows that the state stopped listening when it was left.
    screen->MusicToggle()->SetToggleValue(false);
    EXPECT_EQ(Volume(Channel::Music), 1.0f) << "heard no more once left";
}

TEST_F(SettingsStateTest, ASwitchIsKeptAndTheNextStartHearsItSo) {
    Open();
    ToggleOf(Channel::Music)->SetToggleValue(false);
    // The fallback of 99 is neither on nor off, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(prefs->GetInt(SoundSettings::MUSIC_KEY, 99), 0);
    // Turns all three channels up without touching the stored switches; the 0 expected for the
    // music below can then come only from the preference.
    for (Channel channel : SoundSettings::CHANNELS) SoundSettings::Apply(channel, true);  // a fresh start's mix
    SceneObjectLinker(*world).ApplyAudioSettings();
    EXPECT_EQ(Volume(Channel::Music), 0.0f);
    EXPECT_EQ(Volume(Channel::SFX), 1.0f);
    EXPECT_EQ(Volume(Channel::Ambience), 1.0f);
}

TEST_F(SettingsStateTest, DecliningEitherResetQuestionChangesNothing) {
    // The first pass declines the first question; the second pass accepts that one and declines
    // the next. Both run on the same world, so a change made by the first would also fail the
    // second.
    for (const bool declineSecond : {false, true}) {
        Open();
        screen->ResetProgressionSignal.Dispatch();
        ASSERT_TRUE(alert->IsShowing());
        if (declineSecond) {
            Press("AlertScreen/Panel/MainButton");
            Frames(12);  // the pause between the questions
            ASSERT_TRUE(alert->IsShowing()) << "the second question";
        }
        Press("AlertScreen/CloseButton");
        // Waits as long as the pause between the questions, so that a question or a reset that was
        // merely delayed would have appeared by now.
        Frames(12);
        const std::string which = declineSecond ? "the second" : "the first";
        EXPECT_FALSE(alert->IsShowing()) << which;
        EXPECT_EQ(world->Quests.size(), 1u) << which;
        EXPECT_EQ(prefs->GetString(Snapshot::SAVEFILE_PREFERENCES_KEY), "the player's save") << which;
        EXPECT_TRUE(prefs->HasKey(PlayVideoComponent::VIDEO_PREFIX)) << which;
        EXPECT_FALSE(Serialization::IsSavingBlocked()) << which;
        // Recorded compares the beginnings of the events, so a reset reported with more text after
        // its name would be found as well.
        EXPECT_FALSE(Recorded("progressReset")) << which;
        EXPECT_TRUE(runtime->Scenes().IsLoaded("Game")) << which;
        EXPECT_NE(dynamic_cast<SettingsState*>(fsm->CurrentState()), nullptr) << which;
        // Leaves the settings, so the second pass opens them afresh.
        Press("SettingsScreen/CloseButton");
    }
}

TEST_F(SettingsStateTest, TheLanguageChosenInThePopupIsUsedAtOnceAndIsTheNextRunsLanguage) {
    Open();
    Press("SettingsScreen/Panel/Language");
    ASSERT_TRUE(languages->IsShowing());
    ASSERT_EQ(languages->Buttons().size(), 2u);
    // The buttons keep the order of the language file: 0 is English, the language at the start,
    // and 1 is German.
    EXPECT_TRUE(languages->Buttons()[0]->ShowsSelected());

    Press("LanguagesScreen/Panel/Languages/German");
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
    EXPECT_TRUE(languages->Buttons()[1]->ShowsSelected());
    EXPECT_FALSE(languages->Buttons()[0]->ShowsSelected());
    // The title belongs to the settings screen, open since before the choice, so its text has to
    // change in place.
    EXPECT_EQ(canvas->FindByPath("SettingsScreen/Panel/Title")->GetComponent<engine::Text>()->text, "Optionen");

    Localization::Reset();  // what a new run knows: the preferences
    EXPECT_EQ(Localization::CurrentLanguage(), "German");
}

}  // namespace
