// The record of shown screens: which one is current (popups win) and when a
// change is reported, once, in the frame's late pass.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/services/ScreenShowRecorder.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::ScreenCategory;
using canopy::ScreenName;
using canopy::ScreenShowRecorder;

// An empty component is enough, since the tests hand the recorder only the pointer, as the key by
// which a screen is shown and hidden.
struct Screen : engine::Component {};

class ScreenShowRecording : public ::testing::Test {
protected:
    Screen* Make(const std::string& name) { return engine::SceneObject::Create(name)->AddComponent<Screen>(); }
    void Show(Screen* screen, bool popup, ScreenCategory category, const std::string& name) {
        ScreenShowRecorder::DispatchScreenShow(screen, popup, category, name);
    }
    // The reports of one frame.
    std::vector<std::pair<ScreenCategory, std::string>> Frame() {
        // Old reports are cleared before the frame runs, so the result holds only what this
        // frame's late pass reported. Tests also call this just to use up a pending report before
        // the step they check.
        t.analytics->screens.clear();
        t.Frames(1);
        return t.analytics->screens;
    }
    using Reports = std::vector<std::pair<ScreenCategory, std::string>>;

    // Must stay the first data member: members are initialized in the order of declaration, and
    // Make needs the runtime to create its scene objects.
    testing_support::GameTestRuntime t;
    Screen* hud = Make("HUD");
    Screen* inventory = Make("Inventory");
    Screen* shop = Make("Shop");
    Screen* alert = Make("Alert");
};

// Covers three ways to be ignored: a real name with category NONE, a real category with the text
// "NONE", and the overload that takes the enum value.
TEST_F(ScreenShowRecording, ScreensOfCategoryNoneOrNamedNoneAreNeverRecorded) {
    Show(hud, false, ScreenCategory::NONE, "HARD_CURRENCY");
    Show(shop, true, ScreenCategory::SHOP, "NONE");
    ScreenShowRecorder::DispatchScreenShow(alert, true, ScreenCategory::GENERAL, ScreenName::NONE);
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen(), nullptr);
    EXPECT_TRUE(ScreenShowRecorder::Screens().empty());
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ScreenShowRecording, APopupOverAFullScreenBecomesCurrentAndIsReportedOnce) {
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    EXPECT_EQ(Frame(), (Reports{{ScreenCategory::GENERAL, "INVENTORY"}}));
    // The enum overload must report the same text, "SHOP", as the string form used elsewhere.
    ScreenShowRecorder::DispatchScreenShow(shop, true, ScreenCategory::SHOP, ScreenName::SHOP);
    EXPECT_EQ(Frame(), (Reports{{ScreenCategory::SHOP, "SHOP"}}));
    // The shop is still current in this second frame, so an empty list shows that a report follows
    // a change and not a state.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ScreenShowRecording, AFullScreenUnderAPopupWaitsUntilThePopupHides) {
    Show(shop, true, ScreenCategory::SHOP, "SHOP");
    // Uses up the popup's own report, so that the empty frame below speaks only of the inventory.
    Frame();
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen()->Name, "SHOP");
    EXPECT_TRUE(Frame().empty());
    ScreenShowRecorder::DispatchScreenHide(shop);
    EXPECT_EQ(Frame(), (Reports{{ScreenCategory::GENERAL, "INVENTORY"}}));
}

// Popups and full screens alternate here to tell the two rules apart. Hiding the shop makes
// VISIT_URL current although INVENTORY was shown after it, because a remaining popup wins. Only
// when no popup is left does the last full screen, INVENTORY, come up rather than the older MENU.
TEST_F(ScreenShowRecording, HidingTheCurrentPopupFallsBackToTheLastPopupElseTheLastScreen) {
    Show(hud, false, ScreenCategory::GENERAL, "MENU");
    Show(alert, true, ScreenCategory::GENERAL, "VISIT_URL");
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    Show(shop, true, ScreenCategory::SHOP, "SHOP");
    ScreenShowRecorder::DispatchScreenHide(shop);
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen()->Name, "VISIT_URL");
    ScreenShowRecorder::DispatchScreenHide(alert);
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen()->Name, "INVENTORY");
    ScreenShowRecorder::DispatchScreenHide(inventory);
    ScreenShowRecorder::DispatchScreenHide(hud);
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen(), nullptr);
    // Four screens were shown, but none is left when the late pass runs, so nothing is reported.
    EXPECT_TRUE(Frame().empty());
}

TEST_F(ScreenShowRecording, HidingAScreenThatIsNotCurrentOnlyDropsIt) {
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    Show(shop, true, ScreenCategory::SHOP, "SHOP");
    Frame();
    ScreenShowRecorder::DispatchScreenHide(inventory);
    // The one entry left is the shop, which stayed current throughout; hence no new report.
    EXPECT_EQ(ScreenShowRecorder::Screens().size(), 1u);
    EXPECT_TRUE(Frame().empty());
}

// The current screen goes from VISIT_URL to SHOP and back before the late pass, which then finds
// the screen it has already reported.
TEST_F(ScreenShowRecording, APopupShownAndHiddenWithinAFrameReportsNothing) {
    Show(alert, true, ScreenCategory::GENERAL, "VISIT_URL");
    Frame();
    Show(shop, true, ScreenCategory::SHOP, "SHOP");
    ScreenShowRecorder::DispatchScreenHide(shop);
    EXPECT_TRUE(Frame().empty());
}

// Differs from the case above in that the current screen's own record is dropped and made anew, so
// the same name counts as a change and is reported a second time.
TEST_F(ScreenShowRecording, HidingAndShowingTheCurrentScreenWithinAFrameReportsItAgain) {
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    Frame();
    ScreenShowRecorder::DispatchScreenHide(inventory);
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    EXPECT_EQ(Frame(), (Reports{{ScreenCategory::GENERAL, "INVENTORY"}}));
}

TEST_F(ScreenShowRecording, ShowingARecordedScreenAgainMovesItToTheEndWithoutAReport) {
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    Show(hud, false, ScreenCategory::GENERAL, "MENU");
    Frame();
    // The address is compared, not only the name: showing the current screen again must keep its
    // entry instead of replacing it.
    const auto* current = ScreenShowRecorder::CurrentScreen();
    Show(hud, false, ScreenCategory::GENERAL, "MENU");
    EXPECT_EQ(ScreenShowRecorder::CurrentScreen(), current);
    EXPECT_TRUE(Frame().empty());
    // INVENTORY was recorded before MENU, so finding it last shows that the entry moved.
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    EXPECT_EQ(ScreenShowRecorder::Screens().back()->Name, "INVENTORY");
}

// The action takes the report's place, so the frame's list stays empty while the counter reaches
// exactly one.
TEST_F(ScreenShowRecording, AnOverrideActionRunsInPlaceOfTheReport) {
    int runs = 0;
    ScreenShowRecorder::DispatchScreenShow(shop, true, ScreenCategory::SHOP, "SHOP", [&] { ++runs; });
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(runs, 1);
}

TEST_F(ScreenShowRecording, TheReporterComesBackAfterItsSceneObjectIsGone) {
    Show(inventory, false, ScreenCategory::GENERAL, "INVENTORY");
    Frame();
    auto* recorderObject = t.runtime->FindObjectOfType<ScreenShowRecorder>();
    ASSERT_NE(recorderObject, nullptr);
    engine::SceneObject::Destroy(recorderObject);
    // Gives the destruction a frame to finish, so the next show finds no reporter and has to bring
    // one back for its report to arrive.
    Frame();
    Show(shop, true, ScreenCategory::SHOP, "SHOP");
    EXPECT_EQ(Frame(), (Reports{{ScreenCategory::SHOP, "SHOP"}}));
}

}  // namespace
