/*
 * Checks how a widget moves between its shown and hidden poses, and when it holds the animation
 * lock that all widgets share. A tweened show first waits a frame and takes the lock after it,
 * while a tweened hide takes it at once; instant calls and zero durations set the pose within the
 * call. Each test makes its own widget, changes the hidden pose where the result has to be
 * visible, and runs frames to let a tween finish. Stopping, deactivating or destroying a tweening
 * widget must give the lock back.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::AnimatedWidget;
using engine::Vector3;

constexpr float FRAME = testing_support::TestRuntime::FRAME;

class AnimatedWidgetTest : public ::testing::Test {
protected:
    // Showing on enable is turned off before the test's setup runs, so nothing moves until the
    // test calls Show or Hide, and a setup may still turn it on.
    AnimatedWidget* Widget(const std::function<void(AnimatedWidget&)>& setup = {}) {
        return f.Make<AnimatedWidget>("Widget", [&](AnimatedWidget& w) {
            w.ShowOnEnable = false;
            if (setup) setup(w);
        });
    }
    // Frames until the lock is free; the seconds it took.
    float SecondsLocked() {
        int frames = 0;
        // The limit of 600 frames ends the loop if the lock is never given back; the time returned
        // is then far off and the check fails.
        while (AnimatedWidget::IsAnimating() && frames < 600) {
            f.t.Frames(1);
            ++frames;
        }
        return static_cast<float>(frames) * FRAME;
    }

    ui_game_test::UiGameFixture f;
};

TEST_F(AnimatedWidgetTest, ADefaultShowHoldsTheLockForItsDurationAfterAFrame) {
    AnimatedWidget* widget = Widget();
    widget->Show();
    EXPECT_TRUE(widget->IsShowing());
    EXPECT_FALSE(AnimatedWidget::IsAnimating()) << "the show waits a frame first";
    f.t.Frames(1);
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
    // The 2.5 frames of tolerance allow for time being counted in whole frames.
    EXPECT_NEAR(SecondsLocked(), 0.2f, 2.5f * FRAME);
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(1.0f)) << "defaults change nothing visible";
}

TEST_F(AnimatedWidgetTest, ADefaultHideHoldsTheLockAtOnceForItsDuration) {
    AnimatedWidget* widget = Widget();
    widget->Hide();
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
    EXPECT_NEAR(SecondsLocked(), 0.1f, 2.5f * FRAME);
    EXPECT_FALSE(widget->IsShowing());
    EXPECT_TRUE(widget->GetSceneObject().ActiveSelf()) << "hiding never deactivates";
}

TEST_F(AnimatedWidgetTest, AHideInTheSameFrameAsAShowCancelsTheShowTween) {
    // A hidden scale of 0 tells the outcomes apart: a show that still ran after its frame of
    // waiting would end at scale 1.
    AnimatedWidget* widget = Widget([](AnimatedWidget& w) { w.HideScale = 0.0f; });
    widget->Show();
    widget->Hide();
    f.Seconds(0.5f);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(0.0f));
}

TEST_F(AnimatedWidgetTest, AnInstantHideStopsAShowMidwayAndFreesTheLock) {
    AnimatedWidget* widget = Widget([](AnimatedWidget& w) {
        w.HideScale = 0.0f;
        w.HideOpacity = 0.0f;
    });
    // Starts from the hidden pose, so that the show has a way to go and can be caught midway.
    widget->Hide(true);
    widget->Show();
    // The first of these frames is the wait before the show; the others are in the tween.
    f.t.Frames(4);
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    widget->Hide(true);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(0.0f));
    EXPECT_FLOAT_EQ(widget->GetComponent<engine::UiImage>()->color.a, 0.0f);
    // Enough time for the stopped show to have finished, had it gone on.
    f.Seconds(0.3f);
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(0.0f)) << "the stopped tween does not come back";
}

TEST_F(AnimatedWidgetTest, ZeroDurationsShowAndHideAtOnce) {
    AnimatedWidget* widget = Widget([](AnimatedWidget& w) {
        w.ShowDuration = 0.0f;
        w.HideDuration = 0.0f;
        w.HideScale = 0.25f;
        w.HideOffset = Vector3(0.0f, -50.0f, 0.0f);
    });
    // The instant argument is not given: the duration of 0 alone makes the hide immediate, and it
    // takes no lock.
    widget->Hide();
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(0.25f));
    EXPECT_EQ(widget->GetSceneObject().localPosition, Vector3(0.0f, -50.0f, 0.0f));
    // No frame runs before the checks, so a show without duration also skips the frame of waiting.
    widget->Show();
    EXPECT_EQ(widget->GetSceneObject().localScale, Vector3(1.0f));
    EXPECT_EQ(widget->GetSceneObject().localPosition, Vector3(0.0f));
}

TEST_F(AnimatedWidgetTest, ATweenedShowReturnsToTheStartPose) {
    AnimatedWidget* widget = Widget([](AnimatedWidget& w) {
        w.HideScale = 0.0f;
        w.HideOpacity = 0.0f;
        w.HideFill = 0.0f;
        w.HideAnchoredOffset = engine::Vector2(0.0f, 100.0f);
    });
    auto* rect = widget->GetComponent<engine::RectTransform>();
    widget->Hide(true);
    // The hidden offset is added to the start position, here 0 + 100.
    EXPECT_EQ(rect->anchoredPosition, engine::Vector2(0.0f, 100.0f));
    EXPECT_FLOAT_EQ(widget->GetComponent<engine::UiImage>()->fillAmount, 0.0f);
    widget->Show();
    // Covers the frame of waiting and the default show of 0.2 s.
    f.Seconds(0.4f);
    EXPECT_NEAR(widget->GetSceneObject().localScale.x, 1.0f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_NEAR(widget->GetComponent<engine::UiImage>()->color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(widget->GetComponent<engine::UiImage>()->fillAmount, 1.0f, 1e-4f);
}

TEST_F(AnimatedWidgetTest, AFastReenableShowsAtOnceAndALaterOneTweens) {
    // Made without the Widget helper, because that turns off the showing on enable that is tested
    // here.
    AnimatedWidget* widget = f.Make<AnimatedWidget>("Widget", [](AnimatedWidget& w) {
        w.PreventShowAnimationOnFastReenable = true;
        w.HideScale = 0.0f;
    });
    // Lets the first show end, so that the lock is free and the scale is 1 before the object is
    // switched off.
    f.Seconds(0.5f);
    engine::SceneObject& object = widget->GetSceneObject();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(object.localScale, Vector3(1.0f)) << "back within the frame: shown at once";
    EXPECT_FALSE(AnimatedWidget::IsAnimating());

    object.SetActive(false);
    // Two frames pass while the object is off, so this no longer counts as a fast return.
    f.t.Frames(2);
    object.SetActive(true);
    // The hidden pose is set within the activation itself; the tween follows after its frame of
    // waiting.
    EXPECT_EQ(object.localScale, Vector3(0.0f)) << "later: hidden, then tweened in";
    f.t.Frames(2);
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
}

TEST_F(AnimatedWidgetTest, DeactivatingOrDestroyingATweeningWidgetFreesTheLock) {
    AnimatedWidget* first = Widget();
    first->Hide();
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    first->GetSceneObject().SetActive(false);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());

    AnimatedWidget* second = Widget();
    second->Hide();
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    engine::SceneObject::Destroy(&second->GetSceneObject());
    // After the destroy one frame runs before the lock is checked.
    f.t.Frames(1);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
}

TEST_F(AnimatedWidgetTest, KeysAreHeldOnceWhateverHowOftenAdded) {
    AnimatedWidget::AddAnimating(std::string("CompletingOrder"));
    // Holders are kept as a set and not as a count: after two adds a single remove frees the lock.
    AnimatedWidget::AddAnimating(std::string("CompletingOrder"));
    EXPECT_EQ(AnimatedWidget::OtherAnimators().size(), 1u);
    AnimatedWidget::RemoveAnimating(std::string("CompletingOrder"));
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    // Removing a key that is no longer held changes nothing.
    AnimatedWidget::RemoveAnimating(std::string("CompletingOrder"));
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
}

}  // namespace
