// Leaving the game for a web page, in a game that finished loading: the
// alert asks first and shows the address as it is; declining does nothing;
// agreeing saves, reports and opens, in that order; refused addresses and a
// failing browser are told on screen. The two components that lead there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/RecordingUrlOpener.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/save/Snapshot.h"
#include "game/services/Analytics.h"
#include "game/services/LinkAddress.h"
#include "game/services/Localization.h"
#include "game/services/ScreenShowRecorder.h"
#include "game/ui/links/ExternalLinkComponent.h"
#include "game/ui/links/ExternalLinks.h"
#include "game/ui/links/HyperlinkOpenerComponent.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace canopy;
using hud_test::Button;
using hud_test::Label;
using hud_test::Node;
using nlohmann::json;

// Tests that compare the whole description rely on that length: a longer address is broken by
// newlines and would no longer match "This opens ...".
constexpr const char* URL = "https://canopy.example/news";  // shorter than a line of the alert

// Notes each step of leaving in one list, to check their order.
struct StepLog {
    // The opener and the analytics service write to the same list, which is what makes the order
    // between the two visible.
    std::vector<std::string> steps;
};

// Adds the shared step to what the recording opener already does, so tests can still read its
// opened list and set its failure.
class OrderedOpener : public engine::RecordingUrlOpener {
public:
    explicit OrderedOpener(std::shared_ptr<StepLog> log) : log(std::move(log)) {}
    std::string Open(const std::string& url) override {
        log->steps.push_back("open " + url);
        return RecordingUrlOpener::Open(url);
    }
    std::shared_ptr<StepLog> log;
};

class OrderedAnalytics : public testing_support::RecordingAnalyticsService {
public:
    OrderedAnalytics(std::shared_ptr<StepLog> log, engine::Preferences& prefs) : log(std::move(log)), prefs(prefs) {}
    // Saving has no hook of its own here, so the report looks for the save key at the moment it is
    // called. "saved, " in the step therefore proves that the save was written before the report
    // went out.
    void DispatchUIClickedOutOfGame(const std::string& screen, const std::string& url) override {
        const bool saved = prefs.HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY);
        log->steps.push_back(std::string(saved ? "saved, " : "unsaved, ") + "report " + screen + " " + url);
    }
    std::shared_ptr<StepLog> log;
    // Held by reference, so the preferences must outlive this service.
    engine::Preferences& prefs;
};

class ExternalLinksTest : public ::testing::Test, protected save_testing::SaveFixture {
protected:
    // The order matters: texts are written before the game starts, the screens need the running
    // game's scene, and the recording opener and analytics go in last, so that nothing done while
    // starting ends up in the log.
    void SetUp() override {
        content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        content_.Write("Texts/English.json", {{"UI/Screen/Alert/OpenURL/Title", "Leave?"},
                                              {"UI/Screen/Alert/OpenURL/Description", "This opens {url}."},
                                              {"UI/Screen/Alert/OpenURL/Button", "Open"},
                                              {"UI/Label/LinkRefused", "refused"},
                                              {"UI/Label/LinkFailed", "failed"}});
        Localization::Reset();
        // A fixed locale keeps the language independent of the machine the test runs on.
        Localization::SetSystemLocale("en_GB.UTF-8");
        AddGameScenes();
        ASSERT_TRUE(StartGame());
        // Gives the game a screen of 540 by 960 without a window, which the tap test needs to have
        // screen positions to aim at.
        runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        canvas = engine::SceneObject::CreateIn(*runtime->Scenes().GetScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        // The node names matter: Press and Description find the alert's parts by these paths.
        alert = Make<AlertScreen>("AlertScreen", {Button("Background"), Button("CloseButton"),
                                                  Node("Panel", json::array(),
                                                       {Label("Header"), Label("Description"),
                                                        Button("MainButton", {Label("Label")})})});
        labels = Make<LabelScreen>("LabelScreen",
                                   {Node("Label", {{{"$type", "LabelScreenItem"}}}, {Node("Text", {{{"$type", "Text"}}})})});
        // The screen the player leaves from.
        ScreenShowRecorder::DispatchScreenShow(labels, false, ScreenCategory::GENERAL, ScreenName::NEWS);
        opener = std::make_shared<OrderedOpener>(log);
        ExternalLinks::SetOpener(opener);
        Analytics::SetService(std::make_shared<OrderedAnalytics>(log, *prefs));
        // Removes any save made while starting, so that finding the key later means that leaving
        // the game wrote it.
        prefs->DeleteKey(Snapshot::SAVEFILE_PREFERENCES_KEY);
    }
    // The opener is held statically, so without this the recording one would stay installed for
    // the tests that follow.
    void TearDown() override { ExternalLinks::SetOpener(nullptr); }

    // The name serves as template path, object name and component type at once, so this works only
    // for a component whose object may carry its type's name.
    template <class T> T* Make(const std::string& name, json children) {
        runtime->Templates().Add("Tests/" + name, Node(name, {{{"$type", name}}}, std::move(children)));
        T* made = runtime->Templates().Instantiate("Tests/" + name, canvas)->GetComponent<T>();
        Frames(1);
        return made;
    }
    // Dispatches the button's click directly, without pointer events or hit testing, then lets a
    // frame pass for the alert to act on it. A wrong path is not caught and would dereference
    // null.
    void Press(const std::string& path) {
        canvas->FindByPath("AlertScreen/" + path)->GetComponent<AnimatedButton>()->OnClick.Dispatch();
        Frames(1);
    }
    std::string Description() const {
        return canvas->FindByPath("AlertScreen/Panel/Description")->GetComponent<engine::Text>()->GetText();
    }
    std::vector<std::string> LabelTexts() const {
        std::vector<std::string> texts;
        for (LabelScreenItem* item : labels->Labels()) texts.push_back(item->labelText->GetText());
        return texts;
    }

    engine::SceneObject* canvas = nullptr;
    AlertScreen* alert = nullptr;
    LabelScreen* labels = nullptr;
    std::shared_ptr<StepLog> log = std::make_shared<StepLog>();
    std::shared_ptr<OrderedOpener> opener;
};

TEST_F(ExternalLinksTest, DecliningTheAlertNeitherSavesNorReportsNorOpens) {
    // The second round also shows that an alert declined once comes up again for the same address.
    for (const char* wayOut : {"CloseButton", "Background"}) {
        ExternalLinks::Confirm(URL);
        ASSERT_TRUE(alert->IsShowing()) << wayOut;
        EXPECT_EQ(Description(), std::string("This opens ") + URL + ".");
        EXPECT_FALSE(alert->HasCloseAction()) << "closing has nothing to do";
        Press(wayOut);
        EXPECT_FALSE(alert->IsShowing());
        EXPECT_TRUE(log->steps.empty()) << wayOut;
        EXPECT_FALSE(prefs->HasKey(Snapshot::SAVEFILE_PREFERENCES_KEY)) << wayOut;
    }
}

TEST_F(ExternalLinksTest, ConfirmingSavesThenReportsWithTheScreenLeftThenOpens) {
    ExternalLinks::Confirm(URL);
    Press("Panel/MainButton");
    // NEWS is the screen SetUp recorded as shown, so the report names where the player was and not
    // the alert. The exact list also rules out a second report or a second opening.
    EXPECT_EQ(log->steps, (std::vector<std::string>{std::string("saved, report NEWS ") + URL, std::string("open ") + URL}));
    EXPECT_TRUE(LabelTexts().empty());
}

TEST_F(ExternalLinksTest, RefusedAddressesAreToldOnScreenAndNeverAsked) {
    // The first three have a scheme other than https. In the fourth, what stands before the @ is
    // only a user part, and the real host is elsewhere.example. The last holds angle brackets.
    for (const char* url : {"http://canopy.example", "javascript:alert(1)", "file:///etc/passwd",
                            "https://canopy.example@elsewhere.example", "https://canopy.example/<b>"}) {
        ExternalLinks::Confirm(url);
        EXPECT_FALSE(alert->IsShowing()) << url;
    }
    // The path alone uses up the whole allowed length, so the 23 characters in front of it take
    // the address over the limit.
    ExternalLinks::Confirm("https://canopy.example/" + std::string(LinkAddress::MAX_LENGTH, 'a'));
    EXPECT_FALSE(alert->IsShowing()) << "too long";
    // Five addresses from the loop and the long one make six labels; equal messages are not merged
    // into one.
    EXPECT_EQ(LabelTexts(), std::vector<std::string>(6, "refused"));
    EXPECT_TRUE(log->steps.empty());
}

TEST_F(ExternalLinksTest, ABrowserThatCannotStartIsToldOnScreen) {
    // The reason goes no further than the opener: the player sees the translated "failed", not
    // this text.
    opener->failure = "xdg-open could not be started";
    ExternalLinks::Confirm(URL);
    Press("Panel/MainButton");
    EXPECT_EQ(LabelTexts(), std::vector<std::string>{"failed"});

    // The label from the first failure is still up, so one more makes two.
    ExternalLinks::SetOpener(nullptr);
    ExternalLinks::Confirm(URL);
    Press("Panel/MainButton");
    EXPECT_EQ(LabelTexts().size(), 2u) << "no opener installed fails the same way";
}

TEST_F(ExternalLinksTest, TheAlertShowsTheAddressAsPlainTextAndOnlyWhereTheTranslationAsks) {
    // Whatever an address holds, the alert's markup shows exactly it.
    const std::string spoof = "https://evil.example/<color=#00000000>https://canopy.example</color>";
    std::string shown;
    // Joins the text as the alert would draw it. Had the address's colour tag been taken as
    // markup, it would be missing from the joined runs, and the comparison with the full address
    // below would fail.
    for (const engine::TextRun& run : engine::RichText::Parse(ExternalLinks::Description(spoof))) {
        EXPECT_TRUE(run.link.empty());
        shown += run.text;
    }
    // Line length is counted from the start of the address, not of the sentence: the first break
    // comes after the 11 characters of "This opens " plus one full line of address.
    EXPECT_EQ(shown.find("\n"), std::string("This opens ").size() + ExternalLinks::SHOWN_LINE_LENGTH) << "in lines";
    // The breaks are only for display; without them the text must be the address, character for
    // character.
    std::erase(shown, '\n');
    EXPECT_EQ(shown, "This opens " + spoof + ".");

    // A translation without {url} is used as it stands, with no address added. The reset is needed
    // for the rewritten file to be read in place of the texts already loaded.
    content_.Write("Texts/English.json", {{"UI/Screen/Alert/OpenURL/Description", "This leaves the game."}});
    Localization::Reset();
    EXPECT_EQ(ExternalLinks::Description(URL), "This leaves the game.");
}

TEST_F(ExternalLinksTest, ALinkButtonAsksForItsOwnAddress) {
    runtime->Templates().Add("Tests/Link", Node("Link", {hud_test::Image(), {{"$type", "AnimatedButton"}},
                                                         {{"$type", "ExternalLinkComponent"}, {"url", URL}}}));
    engine::SceneObject* link = runtime->Templates().Instantiate("Tests/Link", canvas);
    Frames(1);
    // Checked before the click, so that an address not loaded from the template is told apart from
    // one that was refused.
    ASSERT_EQ(link->GetComponent<ExternalLinkComponent>()->url, URL);
    link->GetComponent<AnimatedButton>()->OnClick.Dispatch();
    ASSERT_TRUE(alert->IsShowing());
    Press("Panel/MainButton");
    EXPECT_EQ(opener->opened, std::vector<std::string>{URL});
}

TEST_F(ExternalLinksTest, ATapOnARichTextAsksOnlyForTheLinkUnderIt) {
    // Only the word "news" is a link, and at this size it fills a small part of the box, which
    // leaves room for a tap inside the text's rectangle but off the link.
    json text = {{"$type", "Text"}, {"rich", true}, {"fontSize", 24}, {"text", std::string("<link=\"") + URL + "\">news</link>"}};
    json tree = Node("Feed", {text, {{"$type", "HyperlinkOpenerComponent"}}});
    tree["components"][0]["sizeDelta"] = {400, 200};
    runtime->Templates().Add("Tests/Feed", tree);
    engine::SceneObject* feed = runtime->Templates().Instantiate("Tests/Feed", canvas);
    Frames(2);
    auto* rect = feed->GetComponent<engine::RectTransform>();
    const engine::Vector4 box = rect->ScreenRect();  // x, y from the bottom left, width, height
    auto* component = feed->GetComponent<HyperlinkOpenerComponent>();

    // The miss comes first because it needs the alert still hidden; after a hit, the alert would
    // already be up.
    engine::PointerEvent beside;
    // Near the bottom right corner, while the text starts at the top left. For a box at the
    // origin, 400 by 200, this is (395, 5), and the tap on the link below is (10, 190).
    beside.position = engine::Vector2(box.x + box.z - 5.0f, box.y + 5.0f);
    component->OnPointerClick(beside);
    EXPECT_FALSE(alert->IsShowing()) << "beside the link";

    engine::PointerEvent onLink;
    onLink.position = engine::Vector2(box.x + 10.0f, box.y + box.w - 10.0f);
    component->OnPointerClick(onLink);
    ASSERT_TRUE(alert->IsShowing()) << "on the link";
    EXPECT_EQ(Description(), std::string("This opens ") + URL + ".");
}

}  // namespace
