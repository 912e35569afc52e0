// Floating labels, the alert popup, the fade and the pending overlay, built
// from small templates of the test's own.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/services/Localization.h"
#include "game/services/ScreenShowRecorder.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/screens/FadeScreen.h"
#include "engine/render/Camera.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/PendingScreen.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::ScreenCategory;
using canopy::ScreenName;
using nlohmann::json;

// Checks the screens that give the player feedback by building them from JSON trees, stepping time
// and reading back texts, sizes and counters. Node, TextNode and ButtonNode write the trees, and
// Screen registers one under a path and instantiates it on the fixture's canvas. The label tests
// also need the camera made in the constructor, since a label starts from a point in the world and
// is placed on the screen. The alert tests count how often the main and close actions run, and
// they let time pass after a click before they look. Reported reads from the analytics which
// screens were recorded as shown.
json Node(const std::string& name, json components, json children = json::array()) {
    json rect = {{"$type", "RectTransform"}};
    // The rect has to be the first component: Labels replaces entry 0 to stretch its screen over
    // the canvas.
    components.insert(components.begin(), rect);
    return {{"name", name}, {"components", components}, {"children", children}};
}
// Text is plain unless asked for otherwise; the alert's description is the one node here that
// reads markup.
json TextNode(const std::string& name, bool rich = false) {
    return Node(name, {{{"$type", "Text"}, {"text", ""}, {"rich", rich}}});
}
json ButtonNode(const std::string& name, json children = json::array()) {
    return Node(name, {{{"$type", "Image"}}, {{"$type", "AnimatedButton"}}}, children);
}

class FeedbackScreensTest : public ::testing::Test {
protected:
    // The world point a label follows is seen by the main camera, looking along +z.
    FeedbackScreensTest() {
        engine::Scene& world = f.t.runtime->Scenes().CreateScene("World");
        engine::SceneObject* lens = engine::SceneObject::CreateIn(world, "Camera");
        // Twenty units back along z, so the points near the origin used by the tests lie in front
        // of the camera.
        lens->localPosition = engine::Vector3(0.0f, 0.0f, -20.0f);
        lens->AddComponent<engine::Camera>()->nearClipPlane = 0.1f;
    }

    template <class T> T* Screen(const std::string& path, const json& tree) {
        f.t.runtime->Templates().Add(path, tree);
        engine::SceneObject* object = f.t.runtime->Templates().Instantiate(path, f.canvas);
        // A tree that could not be instantiated gives null here instead of a crash, and a caller
        // can assert on it.
        return object ? object->GetComponent<T>() : nullptr;
    }
    canopy::LabelScreen* Labels() {
        json tree = Node("Labels", {{{"$type", "LabelScreen"}}},
                         {Node("Label", {{{"$type", "LabelScreenItem"}}}, {TextNode("Text")})});
        // Over the whole screen, as the game's.
        tree["components"][0] = {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}},
                                 {"sizeDelta", {0, 0}}};
        // The stretched rect matters to the tests at the screen's edge, which take the size of
        // this object as the area a label must stay inside.
        return Screen<canopy::LabelScreen>("Tests/Labels", tree);
    }
    canopy::AlertScreen* Alert() {
        return Screen<canopy::AlertScreen>(
            "Tests/Alert",
            Node("Alert", {{{"$type", "AlertScreen"}}},
                 {ButtonNode("Background"), ButtonNode("CloseButton"),
                  Node("Panel", json::array(),
                       {TextNode("Header"), TextNode("Description", true), ButtonNode("MainButton", {TextNode("Label")})})}));
    }
    static void Click(engine::SceneObject* button) {
        auto* mediator = button->GetComponent<canopy::AnimatedButtonMediator>();
        // The button gets the press before the click, as from a real tap. No time passes in here,
        // so callers step some before they count the actions.
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
    }
    std::vector<std::string> Reported() const {
        std::vector<std::string> names;
        // Keeps the names in the order they were recorded and drops the categories.
        for (const auto& [category, name] : f.t.analytics->screens) names.push_back(name);
        return names;
    }

    ui_game_test::UiGameFixture f;
};

TEST_F(FeedbackScreensTest, ALabelRisesAndFadesAndIsGoneAfterTwoSeconds) {
    canopy::LabelScreen* labels = Labels();
    ASSERT_NE(labels, nullptr);
    f.t.Frames(1);
    labels->SpawnLabel("Not enough resources", engine::Vector3(1.0f, 0.0f, 2.0f), false);
    labels->SpawnLabel("Not enough resources", engine::Vector3(1.0f, 0.0f, 2.0f), false);
    ASSERT_EQ(labels->Labels().size(), 2u) << "two labels at one point float together";
    engine::Text* text = labels->Labels().front()->labelText.Get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "Not enough resources");
    // A fresh label starts at scale 0 and grows from there.
    EXPECT_EQ(text->GetSceneObject().localScale, engine::Vector3(0.0f));
    f.Seconds(1.0f);
    // Still fully opaque after one second, so the fading falls in the later part of the two
    // seconds.
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    EXPECT_GT(text->GetSceneObject().localPosition.y, 0.0f) << "rising";
    // The steps add up: 1.0 + 0.9 = 1.9 s, when both labels are still there, and 0.2 more makes
    // 2.1 s, past their end. The text pointer taken above is not used beyond this point, as it
    // goes with its label.
    f.Seconds(0.9f);
    EXPECT_EQ(labels->Labels().size(), 2u) << "still fading at 1.9 s";
    f.Seconds(0.2f);
    EXPECT_TRUE(labels->Labels().empty());
}

TEST_F(FeedbackScreensTest, LabelsAtOnePlaceReadOneAboveTheOtherAndStayOnTheScreenWithTheirRise) {
    canopy::LabelScreen* labels = Labels();
    f.t.Frames(1);
    const engine::Vector3 place(1.0f, 0.0f, 2.0f);
    labels->SpawnLabel("Not enough resources", place, false);
    labels->SpawnLabel("Inventory full", place, false);
    labels->SpawnLabel("Locked", place, false);
    // The steps add up to 0.1, 0.5 and 1.5 s, which covers the growing, the rising and the later
    // part while the three labels still exist.
    for (float seconds : {0.1f, 0.4f, 1.0f}) {
        f.Seconds(seconds);
        std::vector<engine::Vector4> rects;
        for (canopy::LabelScreenItem* item : labels->Labels()) rects.push_back(item->ShownRect());
        ASSERT_EQ(rects.size(), 3u);
        // In a shown rect, y is the bottom edge and w the height. With a bottom at 100 and a
        // height of 30, the next label has to start at 130 or higher, less 0.01 for rounding.
        // Later labels are expected above earlier ones.
        for (std::size_t i = 1; i < rects.size(); ++i)
            EXPECT_GE(rects[i].y, rects[i - 1].y + rects[i - 1].w - 0.01f) << "label " << i << " at " << seconds << " s";
    }
}

TEST_F(FeedbackScreensTest, ALabelAtTheScreensEdgeIsMovedOntoItWithRoomForItsRise) {
    canopy::LabelScreen* labels = Labels();
    f.t.Frames(1);
    auto* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const auto* area = labels->GetSceneObject().GetComponent<engine::RectTransform>();
    // One point beyond the lower left, one beyond the upper right and one far above near the left
    // edge, so both directions are pushed back from both sides.
    const engine::Vector2 corners[] = {{-50.0f, -50.0f}, {2000.0f, 3000.0f}, {10.0f, 5000.0f}};
    for (const engine::Vector2& corner : corners) {
        // A label takes a world point, so the wanted screen point is turned into a ray and a point
        // 50 units along it is used, which the camera sees at that same screen position.
        const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(corner, 0.0f));
        labels->SpawnLabel("Far out", ray.origin + ray.direction * 50.0f, false);
        f.t.Frames(1);
        // Labels from the earlier corners are still floating, and the newest one is last in the
        // list.
        canopy::LabelScreenItem* label = labels->Labels().back();
        const engine::Vector4 rect = label->ShownRect();
        // the rest of its rise still has room above it
        const float rise = canopy::LabelScreenItem::RISE - label->labelText->GetSceneObject().localPosition.y;
        EXPECT_GE(rect.x, 0.0f) << corner.x;
        EXPECT_GE(rect.y, 0.0f) << corner.y;
        EXPECT_LE(rect.x + rect.z, area->Size().x + 0.01f) << corner.x;
        // The rise counted here is what remains: the full RISE less the height the text has
        // already gained. A label that fits now but would leave the top later therefore fails.
        EXPECT_LE(rect.y + rect.w + rise, area->Size().y + 0.01f) << corner.y;
    }
}

TEST_F(FeedbackScreensTest, ALabelShowsOutsideTextAsWrittenAndNeverAsMarkup) {
    canopy::LabelScreen* labels = Labels();
    f.t.Frames(1);
    const std::string outside = "<color=red>Server</color> <link=\"x\">down</link>";
    labels->SpawnLabel(outside, engine::Vector3(0.0f), false);
    const engine::Text* text = labels->Labels().front()->labelText.Get();
    // The flag is checked as well as the string, because GetText would return the same characters
    // even if the tags were being read as markup.
    EXPECT_FALSE(text->rich);
    EXPECT_EQ(text->GetText(), outside);
}

TEST_F(FeedbackScreensTest, AnAlertRunsItsCloseActionOnceAndNeverTheMainOne) {
    canopy::AlertScreen* alert = Alert();
    ASSERT_NE(alert, nullptr);
    int mains = 0, closes = 0;
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "Title", "Text", "", [&] { ++mains; }, [&] { ++closes; });
    engine::SceneObject& object = alert->GetSceneObject();
    EXPECT_FALSE(object.FindByPath("Panel/MainButton")->ActiveSelf()) << "no main text, no main button";
    Click(object.FindByPath("CloseButton"));
    // The alert takes some time to close; after 0.3 s its object is switched off, as checked
    // below.
    f.Seconds(0.3f);
    // This tap comes after the alert has closed. The close action was used up by the first tap, so
    // the count has to stay at 1.
    Click(object.FindByPath("Background"));
    f.Seconds(0.3f);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(mains, 0);
    EXPECT_FALSE(alert->IsShowing());
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_TRUE(Reported().empty()) << "GENERAL / NONE is never reported";
}

TEST_F(FeedbackScreensTest, TheMainActionRunsOnceAndHidingForgetsBothActions) {
    canopy::AlertScreen* alert = Alert();
    int mains = 0, closes = 0;
    alert->Show(ScreenCategory::GENERAL, ScreenName::ERROR_NO_INTERNET, "Title", "Text", "Retry", [&] { ++mains; },
                [&] { ++closes; });
    // The screen is recorded by name once a frame has passed after Show.
    f.t.Frames(1);
    EXPECT_EQ(Reported(), std::vector<std::string>{"ERROR_NO_INTERNET"});
    engine::SceneObject& object = alert->GetSceneObject();
    EXPECT_TRUE(object.FindByPath("Panel/MainButton")->ActiveSelf());
    Click(object.FindByPath("Panel/MainButton"));
    f.Seconds(0.3f);
    EXPECT_EQ(mains, 1);
    EXPECT_EQ(closes, 0);
    // Running one action drops the other too, so a later tap on the background cannot run a close
    // action that belongs to an alert already answered.
    EXPECT_FALSE(alert->HasMainAction());
    EXPECT_FALSE(alert->HasCloseAction());

    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "T", "D", "Go", [&] { ++mains; }, [&] { ++closes; });
    // Hidden from code and not by a tap: both actions are forgotten at once, with no time needed.
    alert->Hide();
    EXPECT_FALSE(alert->HasMainAction());
    EXPECT_FALSE(alert->HasCloseAction());
}

TEST_F(FeedbackScreensTest, AnAlertShownOverAnotherReplacesItsActionsWithoutRunningThem) {
    canopy::AlertScreen* alert = Alert();
    int first = 0, second = 0;
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "A", "a", "Go", [&] { ++first; }, [&] { ++first; });
    // Shown without hiding the first, whose two actions share one counter, so a run of either
    // would be seen. A null close action is accepted.
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "B", "b", "Go", [&] { ++second; }, nullptr);
    Click(alert->GetSceneObject().FindByPath("Panel/MainButton"));
    f.Seconds(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(FeedbackScreensTest, AnActionThatOpensANewAlertKeepsTheNewOne) {
    canopy::AlertScreen* alert = Alert();
    int followUps = 0;
    // The main action shows the same alert again while its own tap is still being handled. The old
    // actions must be let go before this one runs; clearing them afterwards would wipe out the new
    // ones.
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "A", "a", "Next",
                [&] { alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, "B", "b", "OK", [&] { ++followUps; }, nullptr); },
                nullptr);
    Click(alert->GetSceneObject().FindByPath("Panel/MainButton"));
    f.Seconds(0.3f);
    // After the 0.3 s in which a tapped alert would have closed, the new one still stands, so
    // closing the first did not take it along.
    EXPECT_TRUE(alert->IsShowing());
    Click(alert->GetSceneObject().FindByPath("Panel/MainButton"));
    f.Seconds(0.3f);
    EXPECT_EQ(followUps, 1);
}

TEST_F(FeedbackScreensTest, OutsideTextInAnAlertShowsAsWrittenWhileTermsKeepTheirColours) {
    canopy::AlertScreen* alert = Alert();
    // Stands for text from outside, with a colour and a link that would take effect if they were
    // read as markup.
    const std::string server = "<color=#FF0000>failed</color> <link=\"evil\">tap</link>";
    alert->Show(ScreenCategory::GENERAL, ScreenName::ERROR_NO_INTERNET, "No connection",
                "<color=#2E5E3A>Try again.</color> " + canopy::Localization::PlainText(server), "", nullptr, nullptr);
    const auto* description = alert->GetSceneObject().FindByPath("Panel/Description")->GetComponent<engine::Text>();
    ASSERT_TRUE(description->rich);
    // Strip removes real markup. The colour around "Try again." disappears while the tags in the
    // server's text remain, which shows that PlainText turned them into ordinary characters.
    EXPECT_EQ(engine::RichText::Strip(description->GetText()), "Try again. " + server);
    // No part of the parsed text carries a link, so nothing from the outside text can be tapped.
    for (const engine::TextRun& run : engine::RichText::Parse(description->GetText())) EXPECT_TRUE(run.link.empty());
}

TEST_F(FeedbackScreensTest, TheFadeStartsOpaqueAndFadingTwiceStartsOver) {
    auto* fade = Screen<canopy::FadeScreen>("Tests/Fade", Node("Fade", {{{"$type", "Image"}}, {{"$type", "FadeScreen"}}}));
    ASSERT_NE(fade->FadeImage(), nullptr);
    // Opaque before any fade is asked for, so what lies behind is covered from the start.
    EXPECT_FLOAT_EQ(fade->FadeImage()->Alpha(), 1.0f);
    fade->FadeFromWhite();
    f.Seconds(0.5f);
    // Half of a one-second fade leaves about half the opacity; the margin of 0.05 allows for the
    // length of a frame.
    EXPECT_NEAR(fade->FadeImage()->Alpha(), 0.5f, 0.05f);
    // Started again halfway. The opacity must jump back to 1 at once, without carrying on from
    // 0.5.
    fade->FadeFromWhite();
    EXPECT_FLOAT_EQ(fade->FadeImage()->Alpha(), 1.0f);
    // Slightly longer than the full second, counted from the second start, so the fade has surely
    // ended.
    f.Seconds(1.1f);
    EXPECT_FLOAT_EQ(fade->FadeImage()->Alpha(), 0.0f);
    EXPECT_FALSE(fade->FadeImage()->raycastTarget) << "a faded screen lets taps through";
}

TEST_F(FeedbackScreensTest, ThePendingOverlayCoversWhileShownAndIsNeverReported) {
    auto* pending = Screen<canopy::PendingScreen>("Tests/Pending", Node("Pending", {{{"$type", "PendingScreen"}}}));
    // The overlay is off as soon as it is built, without a call to Hide.
    EXPECT_FALSE(pending->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pending->GetScreenName(), "PENDING");
    pending->Show();
    // A frame passes so that a report would have had its chance, as it does for an alert with a
    // name.
    f.t.Frames(1);
    EXPECT_TRUE(pending->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Reported().empty());
    pending->Hide();
    // Hidden at once, with no frame in between, unlike the alert, which is given time to close.
    EXPECT_FALSE(pending->GetSceneObject().ActiveSelf());
}

}  // namespace
