/*
 * Drives the intro screen through a small JSON scene and checks how it hands over to the next
 * scene. A clip that ends, a clip already seen and a completed hold lead into the same transition:
 * the seen flag is stored, the overlay fades in and the next scene loads. Tests call Open first,
 * which loads the intro and fills the `intro` pointer, then move time on in frames of a sixtieth
 * of a second. The pointer is good only while the intro scene stays loaded.
 */
#include "game/core/startup/PlayVideoComponent.h"

#include <gtest/gtest.h>

#include "engine/input/InputEvent.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/core/startup/GameInitializer.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::GameInitializer;
using canopy::PlayVideoComponent;
using engine::InputEvent;
using engine::InputEventType;

nlohmann::json Full() {
    return {{"$type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// A clip of two half-second pictures under an intro screen that holds to skip in one second.
nlohmann::json IntroScene() {
    // Two pictures of 0.5 s each make a clip of one second, or 60 frames.
    nlohmann::json clip = {{"name", "Clip"},
                           {"components", {{{"$type", "VideoPlayer"}, {"frameSeconds", {0.5, 0.5}}}}},
                           {"children", {{{"name", "One"}}, {{"name", "Two"}, {"active", false}}}}};
    // The fill takes no raycasts, so a press goes through to the hold area behind it.
    nlohmann::json fill = {{"name", "Fill"},
                           {"components", {Full(), {{"$type", "Image"}, {"fillMethod", "Horizontal"}, {"raycastTarget", false}}}}};
    // The fully transparent image gives the stretched hold area a surface to press without hiding
    // the clip. The component finds the clip, overlay, fill and text by the paths given here, so
    // renaming an object means changing its path too.
    nlohmann::json hold = {
        {"name", "HoldArea"},
        {"components",
         {Full(),
          {{"$type", "Image"}, {"color", "#00000000"}},
          {{"$type", "PlayVideoComponent"}, {"videoPlayer", "Clip"}, {"sceneToLoad", "Startup"},
           {"canvasGroup", "Screen/HoldArea/Overlay"}, {"skippable", true}, {"holdToSkipTime", 1.0},
           {"skipFillImage", "Screen/HoldArea/Overlay/Fill"}, {"skipText", "Screen/HoldArea/SkipText"}}}},
        {"children",
         {{{"name", "Overlay"},
           {"components", {Full(), {{"$type", "CanvasGroup"}, {"alpha", 1}}}},
           {"children", {fill}}},
          {{"name", "SkipText"}, {"components", {Full()}}}}}};
    nlohmann::json screen = {{"name", "Screen"},
                             {"components", {{{"$type", "RectTransform"}}, {{"$type", "Canvas"}}}},
                             {"children", {hold}}};
    return {clip, screen};
}

class PlayVideoComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.AddStartupScenes();
        t.AddScene("Intro", IntroScene());
    }
    // Call this before anything that reads `intro`. The ASSERT leaves only this method when it
    // fails, not the test that called it.
    void Open() {
        t.runtime->Scenes().LoadSceneAsync("Intro");
        t.Frames(2);
        intro = t.runtime->FindObjectOfType<PlayVideoComponent>();
        ASSERT_NE(intro, nullptr);
    }
    void Press(InputEventType type) {
        InputEvent event;
        event.type = type;
        // Press and release carry the same finger number so that they belong together; mouse
        // events keep the default.
        if (type == InputEventType::FingerDown || type == InputEventType::FingerUp) event.finger = 7;
        event.position = {270, 480};
        t.runtime->Gestures().Feed(event);
    }
    float Overlay() const { return intro->canvasGroup->alpha; }
    bool SkipTextShown() const { return intro->skipText->ActiveSelf(); }
    bool Seen() const { return t.prefs->GetInt(PlayVideoComponent::VIDEO_PREFIX) == 1; }
    // Each comparison adds 0 or 1, so loading a scene twice shows as a count of 2.
    int ScenesNamed(const std::string& name) const {
        int count = 0;
        for (const auto& scene : t.runtime->Scenes().Scenes()) count += scene->Name() == name;
        return count;
    }

    testing_support::GameTestRuntime t;
    PlayVideoComponent* intro = nullptr;
};

TEST_F(PlayVideoComponentTest, TheFirstStartPlaysTheClipMarksItSeenAndLoadsTheGameUnderTheOverlay) {
    Open();
    EXPECT_TRUE(intro->videoPlayer->IsPlaying());
    EXPECT_FLOAT_EQ(Overlay(), 0.0f) << "the clip shows";
    EXPECT_FALSE(Seen());
    t.Frames(60);
    EXPECT_TRUE(Seen());
    EXPECT_TRUE(intro->IsTransitioning());
    // The fade takes 45 frames, so 50 see it finished.
    t.Frames(50);  // the 0.75 s fade
    EXPECT_FLOAT_EQ(Overlay(), 1.0f);
    ASSERT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
    t.Frames(2);
    EXPECT_FALSE(t.runtime->Scenes().IsLoaded("Intro")) << "the overlay goes once the game has loaded";
    ASSERT_NE(t.runtime->Scenes().ActiveScene(), nullptr);
    EXPECT_EQ(t.runtime->Scenes().ActiveScene()->Name(), "Startup") << "the game's new roots never went with the intro";
    EXPECT_EQ(ScenesNamed("Startup"), 1);
}

// With the flag stored beforehand the transition is already running after Open, with no clip
// played.
TEST_F(PlayVideoComponentTest, ASecondStartSkipsTheClip) {
    t.prefs->SetInt(PlayVideoComponent::VIDEO_PREFIX, 1);
    Open();
    EXPECT_FALSE(intro->videoPlayer->IsPlaying());
    EXPECT_TRUE(intro->IsTransitioning());
    EXPECT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
}

TEST_F(PlayVideoComponentTest, ReleasingBeforeTheHoldTimeResetsTheFillAndTheClipGoesOn) {
    Open();
    Press(InputEventType::MouseDown);
    EXPECT_TRUE(SkipTextShown());
    t.Frames(20);
    // The fill starts at 0.1 and gains 20/60 of the one-second hold, so it stands near 0.43.
    EXPECT_GT(intro->skipFillImage->FillAmount(), 0.2f);
    Press(InputEventType::MouseUp);
    EXPECT_FALSE(SkipTextShown());
    EXPECT_FLOAT_EQ(intro->skipFillImage->FillAmount(), 0.0f);
    EXPECT_TRUE(intro->videoPlayer->IsPlaying());
    EXPECT_FALSE(Seen());
}

// The same hold with the mouse's button and with a finger.
class HoldToSkipTest : public PlayVideoComponentTest,
                       public ::testing::WithParamInterface<std::pair<InputEventType, InputEventType>> {};

TEST_P(HoldToSkipTest, HoldingSkipsAndCountsAsSeen) {
    const auto [down, up] = GetParam();
    Open();
    // Stretches the clip to 20 s. At its usual one second it would end at about the same time as
    // the hold, and the test could not tell which of them caused the skip.
    intro->videoPlayer->frameSeconds = {10.0f, 10.0f};
    Press(down);
    t.Frames(40);  // from 0.1, a second's hold fills in 54 frames
    EXPECT_FALSE(Seen());
    // After 40 frames the fill is near 0.77; 20 more take it past 1 and complete the hold.
    t.Frames(20);
    EXPECT_TRUE(Seen());
    EXPECT_TRUE(intro->IsTransitioning());
    Press(up);
    EXPECT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, HoldToSkipTest,
                         ::testing::Values(std::pair(InputEventType::MouseDown, InputEventType::MouseUp),
                                           std::pair(InputEventType::FingerDown, InputEventType::FingerUp)));

TEST_F(PlayVideoComponentTest, TheClipEndingWhileASkipIsHeldTransitionsOnce) {
    // A next scene that loads no game, so the intro stays to be asked again.
    t.AddScene("Elsewhere");
    Open();
    // Changed after Open but before the clip ends, so the transition picks up the new name.
    intro->sceneToLoad = "Elsewhere";
    intro->holdToSkipTime = 2.0f;
    t.Frames(30);
    Press(InputEventType::FingerDown);
    // With a two-second hold, the remaining 0.9 of the fill needs 1.8 s. Pressed at 0.5 s, it is
    // still incomplete when the clip ends.
    t.Frames(45);  // the clip ends at 1 s; the hold would end at 2.3 s
    EXPECT_TRUE(Seen());
    EXPECT_FALSE(SkipTextShown()) << "the hold stops with the transition";
    t.Frames(60);  // the fade is over and the next scene asked for
    EXPECT_FLOAT_EQ(Overlay(), 1.0f);
    // Asks for the transition again by direct calls and by a new press. The 90 frames that follow
    // would be enough for another 45-frame fade and a second load, which the count at the end
    // would reveal.
    intro->Skip();
    intro->TransitionToNextScene();
    Press(InputEventType::FingerDown);
    t.Frames(90);
    Press(InputEventType::FingerUp);
    EXPECT_FALSE(intro->IsHolding());
    EXPECT_EQ(ScenesNamed("Elsewhere"), 1) << "one load of the next scene";
}

}  // namespace
