/*
 * Drives buttons, toggles and tabs with pointer events and checks when a click arrives, what the
 * visual does and who holds the animation lock. The helpers call a button's mediator directly, and
 * the fixture then runs frames so that the bounce can play and deliver a delayed click. The lock
 * is shared by all animated widgets, so a tap during another button's bounce can be ignored. Tests
 * that tap twice therefore let the first bounce end, unless the overlap is what they test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/widgets/AnimatedTab.h"
#include "game/ui/widgets/AnimatedToggle.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using canopy::AnimatedButton;
using canopy::AnimatedWidget;

constexpr float FRAME = testing_support::TestRuntime::FRAME;

class AnimatedButtonTest : public ::testing::Test {
protected:
    // The setup sets flags and adds listeners; listeners count as input too, since a button
    // without them may not animate.
    AnimatedButton* Button(const std::string& name, const std::function<void(AnimatedButton&)>& setup = {}) {
        return f.Make<AnimatedButton>(name, setup);
    }
    // Calling the mediator skips the hit test and the gesture recognizer. The test of
    // interactability feeds real input events instead.
    static void Press(AnimatedButton* b) { b->Mediator()->OnPointerDown({}); }
    // Up comes before click, as when a finger lifts over the button. A lift outside is written as
    // Exit and a lone OnPointerUp.
    static void Release(AnimatedButton* b) {
        b->Mediator()->OnPointerUp({});
        b->Mediator()->OnPointerClick({});
    }
    static void Exit(AnimatedButton* b) { b->Mediator()->OnPointerExit({}); }
    static void Tap(AnimatedButton* b) {
        Press(b);
        Release(b);
    }
    float Scale(AnimatedButton* b) const { return b->Visual().localScale.x; }

    ui_game_test::UiGameFixture f;
};

// The first five flags set the button up; the last four are what is expected of it.
struct FlagCase {
    const char* what;
    bool animate;
    bool ignoreClickDelay;
    bool animateWithoutListeners;
    bool listenClick;
    bool listenRelease;
    // after the release, before any frame
    bool clickedAtOnce;
    bool lockedAtOnce;
    // the press squashed the visual after a few frames
    bool squashedOnPress;
    bool clickedInTheEnd;
};

class ButtonFlags : public AnimatedButtonTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(ButtonFlags, DecideWhenTheClickArrivesAndWhetherTheLockIsTaken) {
    const FlagCase& c = GetParam();
    int clicks = 0, releases = 0;
    AnimatedButton* button = Button("Button", [&](AnimatedButton& b) {
        b.animate = c.animate;
        b.IgnoreClickDelay = c.ignoreClickDelay;
        b.animateWithoutListeners = c.animateWithoutListeners;
        // Listeners are added only where the case asks for them, because their presence decides
        // whether the button animates.
        if (c.listenClick) b.OnClick.AddListener([&] { ++clicks; });
        if (c.listenRelease) b.OnRelease.AddListener([&] { ++releases; });
    });
    Press(button);
    f.t.Frames(10);
    EXPECT_EQ(Scale(button) < 0.9f, c.squashedOnPress) << c.what;
    Release(button);
    // No frame has run since the release, so a click counted here came from within the release
    // call itself.
    EXPECT_EQ(clicks > 0, c.clickedAtOnce) << c.what;
    EXPECT_EQ(AnimatedWidget::IsAnimating(), c.lockedAtOnce) << c.what;
    // Half a second is well past the bounce of about 0.12 s, so a delayed click has come by then.
    // The exact count below also catches a click that came at once and then a second time after
    // the bounce.
    f.Seconds(0.5f);
    EXPECT_EQ(clicks, c.clickedInTheEnd ? 1 : 0) << c.what;
    EXPECT_EQ(releases, c.listenRelease ? 1 : 0) << c.what;
    EXPECT_FALSE(AnimatedWidget::IsAnimating()) << c.what;
    EXPECT_NEAR(Scale(button), 1.0f, 1e-4f) << c.what;
}

// A normal click waits for the bounce and holds the lock meanwhile. Without the delay, or without
// animation, it comes in the release and no lock is taken. A release listener alone takes the lock
// on release but does not squash the visual on press, while animateWithoutListeners gives both.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonFlags,
    ::testing::Values(
        //        what                          anim   delay  wo.l.  click  rel.   atOnce locked squash end
        FlagCase{"normal click", true, false, false, true, false, false, true, true, true},
        FlagCase{"no click delay", true, true, false, true, false, true, false, true, true},
        FlagCase{"not animated", false, false, false, true, false, true, false, false, true},
        FlagCase{"release listener only", true, false, false, false, true, false, true, false, false},
        FlagCase{"no listener at all", true, false, false, false, false, false, false, false, false},
        FlagCase{"no listener, animated anyway", true, false, true, false, false, false, true, true, false}));

TEST_F(AnimatedButtonTest, TheClickArrivesAfterTheBounceAndLocksOtherButtonsMeanwhile) {
    std::vector<std::string> clicks;
    AnimatedButton* first = Button("First", [&](AnimatedButton& b) { b.OnClick.AddListener([&] { clicks.push_back("First"); }); });
    AnimatedButton* second = Button("Second", [&](AnimatedButton& b) { b.OnClick.AddListener([&] { clicks.push_back("Second"); }); });
    // One flag lets the tap in while another button holds the lock, and the other makes its click
    // arrive within the tap, before the first button's.
    AnimatedButton* urgent = Button("Urgent", [&](AnimatedButton& b) {
        b.IgnoreOtherAnimatedWidgets = true;
        b.IgnoreClickDelay = true;
        b.OnClick.AddListener([&] { clicks.push_back("Urgent"); });
    });
    Tap(first);
    // Three frames into the bounce the first button still holds the lock, and its click is still
    // pending.
    f.t.Frames(3);
    Tap(second);
    Tap(urgent);
    EXPECT_EQ(clicks, std::vector<std::string>{"Urgent"}) << "the second is ignored, the urgent one is not";
    int frames = 0;
    // The limit of 60 frames turns a click that never comes into a failed check instead of an
    // endless loop.
    while (clicks.size() < 2 && frames < 60) {
        f.t.Frames(1);
        ++frames;
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"Urgent", "First"}));
    // About 0.12 s after the release (three frames were already run).
    EXPECT_NEAR((frames + 3) * FRAME, 0.12f, 2.5f * FRAME);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
}

TEST_F(AnimatedButtonTest, PressingThenLeavingReleasesTheVisualWithoutAClick) {
    int clicks = 0;
    AnimatedButton* button = Button("Button", [&](AnimatedButton& b) { b.OnClick.AddListener([&] { ++clicks; }); });
    Press(button);
    // Long enough for the press to squash the visual to within 0.02 of its full depth.
    f.Seconds(0.1f);
    EXPECT_NEAR(Scale(button), AnimatedButton::PRESS_SCALE, 0.02f);
    // The finger leaves before it lifts, so the up event is not followed by a click.
    Exit(button);
    button->Mediator()->OnPointerUp({});
    f.Seconds(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(Scale(button), 1.0f, 1e-4f);
}

TEST_F(AnimatedButtonTest, DestroyingABouncingButtonFreesTheLockAndClicksNothing) {
    int clicks = 0;
    AnimatedButton* button = Button("Button", [&](AnimatedButton& b) { b.OnClick.AddListener([&] { ++clicks; }); });
    Tap(button);
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    // The button pointer must not be used after this; the checks read only the lock and the
    // counter.
    engine::SceneObject::Destroy(&button->GetSceneObject());
    // Runs past the moment at which the pending click would have come.
    f.Seconds(0.3f);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, ANewPressDuringTheBounceEndsItAndItsLock) {
    int clicks = 0;
    AnimatedButton* button = Button("Button", [&](AnimatedButton& b) {
        // The flag lets a press in while the lock is held, here by this button's own bounce.
        b.IgnoreOtherAnimatedWidgets = true;
        b.OnClick.AddListener([&] { ++clicks; });
    });
    Tap(button);
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    Press(button);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
    f.Seconds(0.3f);
    // The new press drops the pending click, and as it is never released it brings none of its
    // own.
    EXPECT_EQ(clicks, 0);
}

TEST_F(AnimatedButtonTest, AButtonThatIsNotInteractableHearsNoPointer) {
    int clicks = 0;
    AnimatedButton* button = Button("Button", [&](AnimatedButton& b) { b.OnClick.AddListener([&] { ++clicks; }); });
    button->SetIsInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(button->Mediator()->InteractableSelf());
    engine::InputEvent down;
    down.type = engine::InputEventType::FingerDown;
    down.position = engine::Vector2(50.0f);
    // Copying the down event keeps the position, so both events land on the same spot.
    engine::InputEvent up = down;
    up.type = engine::InputEventType::FingerUp;
    f.t.runtime->Gestures().Feed(down);
    f.t.runtime->Gestures().Feed(up);
    f.Seconds(0.3f);
    EXPECT_EQ(clicks, 0);
    button->SetIsInteractable(true);
    // The same two events now give a click, which shows that the position hits the button and that
    // only the flag stopped the first tap.
    f.t.runtime->Gestures().Feed(down);
    f.t.runtime->Gestures().Feed(up);
    f.Seconds(0.3f);
    EXPECT_EQ(clicks, 1) << "a tap through the UI reaches it once it is interactable again";
}

TEST_F(AnimatedButtonTest, ATogglesValueIsAnnouncedOnEveryWrite) {
    std::vector<bool> values;
    auto* toggle = f.Make<canopy::AnimatedToggle>("Toggle", [&](canopy::AnimatedToggle& t) {
        t.OnValueChange.AddListener([&](bool v) { values.push_back(v); });
    });
    engine::SceneObject* on = engine::SceneObject::Create("On", &toggle->GetSceneObject());
    toggle->activeVisuals.emplace_back(on);
    toggle->SetToggleValue(true);
    // Writing the value it already has is announced as well, hence two entries of true.
    toggle->SetToggleValue(true);
    EXPECT_EQ(values, (std::vector<bool>{true, true}));
    EXPECT_TRUE(on->ActiveSelf());
    Tap(toggle);
    EXPECT_FALSE(toggle->ToggleValue()) << "a release flips it";
    EXPECT_FALSE(on->ActiveSelf());
    // The bounce must end first: while the lock is held the next tap would be ignored anyway, and
    // the check of IsToggleable would prove nothing.
    f.Seconds(0.3f);
    toggle->IsToggleable = false;
    Tap(toggle);
    EXPECT_FALSE(toggle->ToggleValue());
}

TEST_F(AnimatedButtonTest, TabsKeepOneSelectedAndTheSelectedOneIgnoresClicks) {
    auto makeTab = [&](const std::string& name) {
        engine::SceneObject* object = f.Element(name);
        // The button goes on before the tab, and both before the object is activated, so the tab
        // starts with its button in place.
        object->AddComponent<AnimatedButton>();
        auto* tab = object->AddComponent<canopy::AnimatedTab>();
        object->SetActive(true);
        return tab;
    };
    canopy::AnimatedTab* a = makeTab("A");
    canopy::AnimatedTab* b = makeTab("B");
    engine::SceneObject* groupObject = engine::SceneObject::Create("Tabs", f.canvas);
    // The group stays inactive until its tabs, default and listener are set, since activating it
    // selects the default tab and announces it.
    groupObject->SetActive(false);
    auto* group = groupObject->AddComponent<canopy::AnimatedTabGroup>();
    group->tabs = {a, b};
    group->defaultTab = a;
    std::vector<std::string> selected;
    group->OnTabSelect.AddListener([&](canopy::AnimatedTab* t) { selected.push_back(t ? t->Id() : "none"); });
    groupObject->SetActive(true);
    EXPECT_EQ(selected, std::vector<std::string>{"A"});
    EXPECT_TRUE(a->IsSelected());

    Tap(a->GetComponent<AnimatedButton>());
    // The wait frees the lock, so that the tap on the other tab is not ignored.
    f.Seconds(0.3f);
    EXPECT_EQ(selected.size(), 1u) << "the selected tab ignores clicks";
    Tap(b->GetComponent<AnimatedButton>());
    f.Seconds(0.3f);
    EXPECT_EQ(selected, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected());

    // The sink is made before the call so that it catches the message. With two tabs, index 2 is
    // the first out of range, and the selection stays as it was.
    engine::MemoryLogSink log;
    group->SetSelectedTab(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tried to select tab at index 2 but index is out of bounds"));
    EXPECT_EQ(selected.size(), 2u);
}

}  // namespace
