/*
 * Checks how screens and popups built on the framework's base classes live: they hide at creation,
 * show once, are found through their class, bind their template's nodes and are reported to
 * analytics. Small screen classes count their show and hide hooks or keep what they bound, and the
 * fixture turns the recorded reports into strings to compare. Reports are made as frames pass, so
 * a test runs a frame after a change before it reads them. Lookups and binding report trouble in
 * the log, which a memory sink catches for counting.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "game/services/ScreenShowRecorder.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::ScreenCategory;

class JobScreen : public canopy::AbstractScreen<JobScreen> {
public:
    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    // Built from subject at each call, so a test can change the name while the screen is up and
    // see which one is reported.
    std::string GetScreenName() const override { return "JOB_PROGRESS_" + subject; }
    std::string subject = "Hut";
    int shows = 0, hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};

// Leaves the category at the base class's default, which is NONE, so it is not reported.
class PendingScreen : public canopy::AbstractScreen<PendingScreen> {
public:
    std::string GetScreenName() const override { return "PENDING"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

class QuitPopup : public canopy::AbstractPopup<QuitPopup> {
public:
    ScreenCategory GetScreenCategory() const override { return ScreenCategory::SETTINGS; }
    std::string GetScreenName() const override { return "SETTINGS"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

// A screen whose parts come from its template by path.
class WelcomeScreen : public canopy::AbstractScreen<WelcomeScreen> {
public:
    std::string GetScreenName() const override { return "NONE"; }
    engine::Text* title = nullptr;
    engine::Text* subtitle = nullptr;
    // Filled during the hide that runs at creation, it proves that the nodes were bound before
    // that hide.
    std::string titleAtFirstHide;

protected:
    void BindNodes(engine::UiBinder& bind) override {
        title = bind.Get<engine::Text>("Panel/Title");
        subtitle = bind.Get<engine::Text>("Panel/Subtitle");
    }
    void OnShow() override {}
    void OnHide() override {
        if (titleAtFirstHide.empty() && title) titleAtFirstHide = title->GetText();
    }
};

class AbstractScreenTest : public ::testing::Test {
protected:
    template <class T> T* Screen(const std::string& name) { return f.Make<T>(name); }
    // The screen reports, as "uiScreenShow:<category>:<screen>".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& [category, name] : f.t.analytics->screens)
            events.push_back("uiScreenShow:" + std::string(canopy::ToString(category)) + ":" + name);
        return events;
    }

    ui_game_test::UiGameFixture f;
};

TEST_F(AbstractScreenTest, AScreenHidesWhenCreatedAndShowsOnlyOnce) {
    JobScreen* screen = Screen<JobScreen>("Job");
    EXPECT_EQ(screen->hides, 1) << "hidden when created";
    EXPECT_FALSE(screen->IsShowing());
    screen->Show();
    screen->Show();
    f.t.Frames(1);
    EXPECT_EQ(screen->shows, 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"uiScreenShow:GENERAL:JOB_PROGRESS_Hut"});
    screen->Hide();
    screen->Hide();
    // One hide at creation and two here make 3, while the second Show above added nothing: showing
    // depends on the current state, hiding does not.
    EXPECT_EQ(screen->hides, 3) << "hiding a hidden screen runs its hide again";
    EXPECT_FALSE(screen->IsShowing());
}

TEST_F(AbstractScreenTest, ScreensOfCategoryNoneAreNeverReported) {
    PendingScreen* pending = Screen<PendingScreen>("Pending");
    pending->Show();
    f.t.Frames(2);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(canopy::ScreenShowRecorder::CurrentScreen(), nullptr);
}

TEST_F(AbstractScreenTest, APopupOutranksAScreenUntilItIsHidden) {
    JobScreen* job = Screen<JobScreen>("Job");
    QuitPopup* popup = Screen<QuitPopup>("Popup");
    job->Show();
    f.t.Frames(1);
    popup->Show();
    // Changed while the popup covers the screen. The last report still says Hut, so the name is
    // taken when the screen is shown and not asked for again.
    job->subject = "Mill";
    f.t.Frames(1);
    popup->Hide();
    f.t.Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"uiScreenShow:GENERAL:JOB_PROGRESS_Hut", "uiScreenShow:SETTINGS:SETTINGS",
                                                  "uiScreenShow:GENERAL:JOB_PROGRESS_Hut"}));
    // Shown and hidden within one frame: never reported.
    popup->Show();
    popup->Hide();
    f.t.Frames(1);
    // Still 3: the job screen under the popup is not reported a second time either.
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(AbstractScreenTest, InstanceFindsTheLiveScreenAndSaysWhenThereIsNone) {
    engine::MemoryLogSink log;
    EXPECT_EQ(JobScreen::Instance(), nullptr);
    EXPECT_EQ(JobScreen::Instance(), nullptr);
    // Two calls, two errors: each failed lookup logs again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("An instance of JobScreen is needed in the scene, but there is none."));
    JobScreen* screen = Screen<JobScreen>("Job");
    EXPECT_EQ(JobScreen::Instance(), screen);
    engine::SceneObject::Destroy(&screen->GetSceneObject());
    f.t.Frames(1);
    // Emptied so that the count below is that of the one lookup after the screen is gone.
    log.Clear();
    EXPECT_EQ(JobScreen::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Existing suits callers for whom a missing screen is normal: null comes back without the error
// that Instance logs.
TEST_F(AbstractScreenTest, ExistingFindsTheSameScreenQuietly) {
    engine::MemoryLogSink log;
    EXPECT_EQ(JobScreen::Existing(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    JobScreen* screen = Screen<JobScreen>("Job");
    EXPECT_EQ(JobScreen::Existing(), screen);
    engine::SceneObject::Destroy(&screen->GetSceneObject());
    f.t.Frames(1);
    EXPECT_EQ(JobScreen::Existing(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AbstractScreenTest, APopupsTwoButtonsRaiseOneCloseSignal) {
    engine::SceneObject* object = f.Element("Popup");
    // The buttons are in place before QuitPopup is added, because a popup looks up its nodes as it
    // is created.
    engine::SceneObject* close = f.Element("CloseButton", {0, 0}, {50, 50}, object);
    close->AddComponent<canopy::AnimatedButton>();
    close->SetActive(true);
    engine::SceneObject* background = f.Element("Background", {0, 0}, {50, 50}, object);
    background->AddComponent<canopy::AnimatedButton>();
    background->SetActive(true);
    auto* popup = object->AddComponent<QuitPopup>();
    int closes = 0;
    popup->CloseSignal.AddListener([&] { ++closes; });
    object->SetActive(true);
    ASSERT_EQ(popup->closeButton.Get(), close->GetComponent<canopy::AnimatedButton>());
    for (engine::SceneObject* button : {close, background}) {
        auto* mediator = button->GetComponent<canopy::AnimatedButtonMediator>();
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
        // Lets time pass after each press before the closes are counted; one from each button
        // makes 2.
        f.Seconds(0.3f);
    }
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(popup->IsShowing()) << "the framework never hides a popup by itself";
}

TEST_F(AbstractScreenTest, AScreenBindsItsTemplatesNodesWhenCreatedAndLogsEachMissingOne) {
    std::ifstream file(std::string(CANOPY_TEST_DATA_DIR) + "/Templates/Tests/UiTestPanel.json");
    f.t.runtime->Templates().Add("Tests/UiTestPanel", nlohmann::json::parse(file));
    engine::SceneObject* panel = f.t.runtime->Templates().Instantiate("Tests/UiTestPanel", nullptr);
    // Starts listening after the template is instantiated, so the single error counted is the one
    // from binding.
    engine::MemoryLogSink log;
    auto* screen = panel->AddComponent<WelcomeScreen>();
    EXPECT_EQ(screen->titleAtFirstHide, "Welcome") << "bound before the hide at creation";
    EXPECT_EQ(screen->subtitle, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'UiTestPanel' has no node 'Panel/Subtitle'"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// Both missing buttons are logged, so the first one not found does not stop the binding.
TEST_F(AbstractScreenTest, APopupWithoutItsButtonsSaysWhichAreMissing) {
    engine::MemoryLogSink log;
    Screen<QuitPopup>("Bare");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'Bare' has no node 'CloseButton'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "UI: 'Bare' has no node 'Background'"));
}

}  // namespace
