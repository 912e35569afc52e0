// The settings popup: the switches start from what is stored and raise
// nothing doing so, a switch stores its change and raises it once, and the
// logo copies the save in debug builds only; the drop-down form of the
// language choice.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/core/WrenBuilderConfigurations.h"
#include "game/economy/ItemType.h"
#include "game/services/ItemSource.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/services/Clipboard.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/ui/screens/BugReportScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/screens/LanguageDropdown.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/SettingsScreen.h"
#include "engine/ui/Toggle.h"
#include "game/world/World.h"
#include "support/Base64Text.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Image;
using hud_test::Node;
using nlohmann::json;

// The `$type` entry names the component that the node gets, so each switch is an image with an
// AnimatedToggle on it, found by its name under the panel.
json Toggle(const std::string& name) { return Node(name, {Image(), {{"$type", "AnimatedToggle"}}}); }

using testing_support::FromBase64;

// HudFixture is a base class, so it is fully built before this constructor's body runs and
// content_ and prefs can be used there. Tests may still replace a text file afterwards, but then
// have to reset Localization again before making the screen.
class SettingsScreenTest : public ::testing::Test, protected hud_test::HudFixture {
protected:
    SettingsScreenTest() {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        content_.Write("Texts/English.json", {{"UI/Label/NotAvailableYet", "Not available yet"}});
        // Comes after both files are written, so that texts looked up from here on are read from
        // them and not left over from an earlier test.
        Localization::Reset();
        // The clipboard is static state that outlives a test. It is emptied here and again in the
        // destructor, because the logo test takes an empty text as proof that nothing was copied.
        Clipboard::Clear();
    }
    ~SettingsScreenTest() override { Clipboard::Clear(); }

    // Builds a new screen on each call, with the switches and buttons under the Panel node, and
    // runs one frame before handing it over. Preferences that the switches should start from must
    // be stored before the call.
    SettingsScreen* Make() {
        SettingsScreen* screen = Screen<SettingsScreen>(
            "SettingsScreen", {{{"$type", "SettingsScreen"}}},
            {Button("Background"), Button("CloseButton"),
             Node("Panel", json::array(),
                  {Button("Logo"), Toggle("Music"), Toggle("Effects"), Toggle("Ambience"), Toggle("Notifications"),
                   Button("ReplayIntro"), Button("Language"), Button("BugReport"), Button("Reset")})});
        Frames(1);
        return screen;
    }
};

TEST_F(SettingsScreenTest, TheSwitchesStartFromWhatIsStoredAndRaiseNothingDoingSo) {
    // One stored value is written to all four keys, yet the expectations are separate, because
    // sound and notifications differ when nothing is stored.
    struct Case {
        std::optional<int> stored;  // the same for the three sound keys and notifications
        bool soundOn;
        bool notificationsOn;
    };
    // With no key the sounds are on and notifications are off. Among stored values only 1 means
    // on: 2 and -1 count as off just like 0, so a plain test for non-zero would fail here.
    for (const Case c : {Case{std::nullopt, true, false}, Case{1, true, true}, Case{0, false, false},
                         Case{2, false, false}, Case{-1, false, false}}) {
        // Empties the preferences first, so that the nullopt case really runs without keys.
        prefs->DeleteAll();
        if (c.stored)
            for (const char* key : {SettingsScreen::MUSIC_TOGGLE_KEY, SettingsScreen::SFX_TOGGLE_KEY,
                                    SettingsScreen::AMBIENCE_TOGGLE_KEY, Notifications::ENABLED_KEY})
                prefs->SetInt(key, *c.stored);
        SettingsScreen* screen = Make();
        ASSERT_NE(screen, nullptr);
        const std::string label = c.stored ? std::to_string(*c.stored) : "nothing";
        for (AnimatedToggle* toggle : {screen->MusicToggle(), screen->SFXToggle(), screen->AmbienceToggle()}) {
            ASSERT_NE(toggle, nullptr);
            EXPECT_EQ(toggle->ToggleValue(), c.soundOn) << "stored " << label;
        }
        EXPECT_EQ(screen->NotificationsToggle()->ToggleValue(), c.notificationsOn) << "stored " << label;
        if (c.stored) {
            // The fallback 99 is none of the stored values, so a lost key would show. With 2
            // stored the switch is off, and the preference must still read 2 and not have been
            // rewritten to 0.
            EXPECT_EQ(prefs->GetInt(SettingsScreen::MUSIC_TOGGLE_KEY, 99), *c.stored) << "taking a value stores nothing";
        }
        // The old screen is destroyed and a frame run before the next pass builds another one of
        // the same name.
        engine::SceneObject::Destroy(&screen->GetSceneObject());
        Frames(1);
    }
}

TEST_F(SettingsScreenTest, SwitchingMusicOffStoresZeroAndRaisesTheSignalOnce) {
    SettingsScreen* screen = Make();
    // Keeping every value raised checks two things at once: comparing with a list of one false
    // proves both the value and that the signal came a single time.
    std::vector<bool> music;
    int others = 0;
    // The connections are declared after music and others, so they are destroyed before the
    // variables their lambdas hold by reference.
    auto heard = screen->ToggleMusicSignal.Connect([&](bool on) { music.push_back(on); });
    auto effects = screen->ToggleSFXSignal.Connect([&](bool) { ++others; });
    auto ambience = screen->ToggleAmbienceSignal.Connect([&](bool) { ++others; });
    // Nothing is stored, so music starts on. This makes the switch to false below a real change.
    ASSERT_TRUE(screen->MusicToggle()->ToggleValue());

    screen->MusicToggle()->SetToggleValue(false);
    EXPECT_EQ(music, std::vector<bool>{false});
    // The fallback 99 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->GetInt(SettingsScreen::MUSIC_TOGGLE_KEY, 99), 0);
    EXPECT_EQ(others, 0);
    EXPECT_FALSE(prefs->HasKey(SettingsScreen::SFX_TOGGLE_KEY));
}

TEST_F(SettingsScreenTest, TheLogoCopiesALoadableSaveInDebugBuildsOnly) {
    SettingsScreen* screen = Make();
    // The same screen is clicked twice, before and after the parameter is set, so the build kind
    // has to be looked at on each click and not once when the screen is made.
    screen->OnLogoClicked();
    EXPECT_EQ(Clipboard::Text(), "") << "a release build copies nothing";

    WrenBuilder::WrenBuilderConfigurations::SetTemporaryParameter("debugBuild", "true");
    // Seven wood gives the save something to recognise: the amount must come back after encoding,
    // decoding and deserializing.
    world->Inventory.Add(Find<ItemType>(WOOD), 7, ItemSource::Clear);
    screen->OnLogoClicked();
    ASSERT_FALSE(Clipboard::Text().empty());
    const std::shared_ptr<Snapshot> read = Serialization::DeserializeSnapshot(FromBase64(Clipboard::Text()));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->World->Inventory.GetAmount(Find<ItemType>(WOOD)), 7);
    // Copying must leave the player's stored save alone, so its key may not even exist afterwards.
    EXPECT_FALSE(prefs->HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY)) << "nothing is stored";
}

TEST_F(SettingsScreenTest, TheBugReportOpensOnlyWithInternetAccessAndSaysWhyNot) {
    content_.Write("Texts/English.json", {{"UI/Label/InternetRequired", "This needs an internet connection"}});
    // The constructor already reset Localization for its own English.json. After the file is
    // replaced a second reset is needed, or the label's text could still come from the earlier
    // one.
    Localization::Reset();
    SettingsScreen* settings = Make();
    auto* report = Screen<BugReportScreen>("BugReportScreen", {{{"$type", "BugReportScreen"}}},
                                           {Button("Background"), Button("CloseButton")});
    auto* labels = Screen<LabelScreen>("LabelScreen", {{{"$type", "LabelScreen"}}},
                                       {Node("Label", {{{"$type", "LabelScreenItem"}}}, {Node("Text", {{{"$type", "Text"}}})})});
    Frames(1);
    // Offline has to come first: that press adds the one label, and the online press must leave
    // the count at one. In the other order the first pass would find no label.
    for (const bool online : {false, true}) {
        SettingsScreen::HasInternet = [online] { return online; };
        settings->GetSceneObject().FindByPath("Panel/BugReport")->GetComponent<AnimatedButton>()->OnClick.Dispatch();
        Frames(1);
        EXPECT_EQ(report->IsShowing(), online);
        ASSERT_EQ(labels->Labels().size(), 1u) << "one label, from the offline press";
        EXPECT_EQ(labels->Labels()[0]->labelText->GetText(), "This needs an internet connection");
    }
    // HasInternet is static, so the lambda would stay in place for later tests if it were not
    // taken out here.
    SettingsScreen::HasInternet = nullptr;
}

TEST_F(SettingsScreenTest, TheDropdownPicksAnyOfTwelveLanguagesByItsTwoDigitIndex) {
    json list = json::array();
    // Names count from 1 and options from 0, so index 10 belongs to Language11.
    for (int i = 1; i <= 12; ++i) list.push_back({{"name", "Language" + std::to_string(i)}, {"code", "l" + std::to_string(i)}});
    content_.Write("Texts/Languages.json", list);
    Localization::Reset();
    // Chosen before the drop-down is made, so that its first option is the current one from the
    // start.
    Localization::SetLanguage("Language1");
    LanguageDropdown* dropdown = Screen<LanguageDropdown>(
        "Dropdown",
        {{{"$type", "LanguageDropdown"}, {"changeLanguageButton", "Open"}, {"backgroundButton", "List/Background"},
          {"dropdownContainer", "List"}, {"itemContainer", "List/Items"}, {"exampleOption", "List/Items/Option"}}},
        {Button("Open"),
         Node("List", json::array(),
              {Button("Background"),
               Node("Items", json::array(), {Node("Option", {Image(), {{"$type", "Toggle"}}}, {hud_test::Label("Label")})})})});
    ASSERT_NE(dropdown, nullptr);
    ASSERT_EQ(dropdown->Options().size(), 12u);
    EXPECT_EQ(dropdown->CurrentToggle(), dropdown->Options()[0].Get());
    // An option's object name is its index, a space and the language name. IndexOfOptionName reads
    // the number back, and has to take both digits: "11 Language12" gives 11, not 1.
    EXPECT_EQ(dropdown->Options()[10]->GetSceneObject().Name(), "10 Language11");
    EXPECT_EQ(LanguageDropdown::IndexOfOptionName("11 Language12"), 11);

    // Both indices begin with the digit 1, so reading a single digit would pick Language2 in both
    // passes.
    for (const int index : {10, 11}) {
        dropdown->Options()[static_cast<std::size_t>(index)]->SetIsOn(true);
        EXPECT_EQ(Localization::CurrentLanguage(), "Language" + std::to_string(index + 1));
        EXPECT_EQ(dropdown->CurrentToggle(), dropdown->Options()[static_cast<std::size_t>(index)].Get());
        // Ticking one option must untick the one before it. In the second pass this covers index
        // 10 giving way to 11.
        int ticked = 0;
        for (const auto& option : dropdown->Options()) ticked += option->IsOn() ? 1 : 0;
        EXPECT_EQ(ticked, 1);
    }
}

}  // namespace
