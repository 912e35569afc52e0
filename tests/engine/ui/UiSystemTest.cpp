/*
 * Builds small canvases on a UiFixture and checks what the UI system draws and which element a
 * point or a finger reaches. Raycast asks directly what lies at a point, finger events fed to the
 * runtime's gesture recognizer travel on to buttons, toggles, sliders and scroll views, and
 * Frame() gives the recorded quads in drawing order. Layout units and screen positions coincide
 * here, so the numbers given to a box are also where it is touched. Click handlers append names to
 * a list owned by the test, which shows both who heard a tap and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/GestureRecognizer.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::InputEvent;
using engine::InputEventType;
using engine::SceneObject;
using engine::Vector2;

// Events without an id share finger 1, so a down, its motions and its up make one touch; a second
// finger needs an id of its own.
InputEvent Finger(InputEventType type, Vector2 at, std::int64_t id = 1) {
    InputEvent event;
    event.type = type;
    event.position = at;
    event.finger = id;
    return event;
}

// Feeds down and up at one point with no frame in between. The tests read the result right after,
// so a click has to be delivered within Feed.
void Tap(engine::Runtime& runtime, Vector2 at) {
    runtime.Gestures().Feed(Finger(InputEventType::FingerDown, at));
    runtime.Gestures().Feed(Finger(InputEventType::FingerUp, at));
}

class UiSystemTest : public ::testing::Test {
protected:
    UiSystemTest() { canvas = &f.AddCanvas()->GetSceneObject(); }

    // The handler keeps the clicks pointer and a copy of the name, so the list must outlive the
    // last tap fed to the button.
    engine::Button* AddButton(SceneObject* parent, const std::string& name, Vector2 at, Vector2 size,
                              std::vector<std::string>* clicks) {
        engine::UiImage* image = f.Box(parent, name, at, size);
        auto* button = image->GetSceneObject().AddComponent<engine::Button>();
        button->onClick.Add([clicks, name] { clicks->push_back(name); });
        return button;
    }

    ui_test::UiFixture f;
    SceneObject* canvas = nullptr;
};

TEST_F(UiSystemTest, TheLastDrawnElementIsHitFirst) {
    f.Box(canvas, "Under", {0, 0}, {200, 200});
    engine::UiImage* over = f.Box(canvas, "Over", {50, 50}, {100, 100});
    EXPECT_EQ(f.ui().Raycast({60, 60})->Name(), "Over");
    EXPECT_EQ(f.ui().Raycast({10, 10})->Name(), "Under");
    EXPECT_EQ(f.ui().Raycast({300, 300}), nullptr);

    over->raycastTarget = false;
    EXPECT_EQ(f.ui().Raycast({60, 60})->Name(), "Under") << "what does not catch the pointer lets it through";
    // Back on before the group is added, so the second fall-through can come only from
    // blocksRaycasts.
    over->raycastTarget = true;
    over->GetSceneObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(f.ui().Raycast({60, 60})->Name(), "Under");
}

TEST_F(UiSystemTest, ChildrenDrawAfterParentsAndCanvasesBySortingOrder) {
    engine::UiImage* parent = f.Box(canvas, "Parent", {0, 0}, {100, 100});
    f.Box(&parent->GetSceneObject(), "Child", {0, 0}, {50, 50});
    SceneObject* top = &f.AddCanvas("Top", 5)->GetSceneObject();
    f.Box(top, "TopBox", {0, 0}, {20, 20});
    // The canvas made last but sorted first draws below.
    SceneObject* bottom = &f.AddCanvas("Bottom", -1)->GetSceneObject();
    f.Box(bottom, "BottomBox", {0, 0}, {300, 300});

    // (10, 10) lies in the four boxes at once, and each further point leaves the topmost one
    // behind: TopBox ends at 20, Child at 50, Parent at 100.
    EXPECT_EQ(f.ui().Raycast({10, 10})->Name(), "TopBox");
    EXPECT_EQ(f.ui().Raycast({30, 30})->Name(), "Child");
    EXPECT_EQ(f.ui().Raycast({80, 80})->Name(), "Parent");
    EXPECT_EQ(f.ui().Raycast({200, 200})->Name(), "BottomBox");
    EXPECT_EQ(f.Frame().quads.size(), 4u);
}

TEST_F(UiSystemTest, InactiveObjectsAndDisabledCanvasesAreNeitherDrawnNorHit) {
    engine::UiImage* box = f.Box(canvas, "Box", {0, 0}, {100, 100});
    box->GetSceneObject().SetActive(false);
    EXPECT_EQ(f.ui().Raycast({10, 10}), nullptr);
    // Made active again, so that the disabled canvas alone has to hide the box.
    box->GetSceneObject().SetActive(true);
    canvas->GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_EQ(f.ui().Raycast({10, 10}), nullptr);
    EXPECT_TRUE(f.Frame().quads.empty());
}

TEST_F(UiSystemTest, TheNullRendererRecordsTheQuadsDrawnAfterTheWorld) {
    f.Box(canvas, "Box", {10, 20}, {30, 40}, engine::Vector4(1.0f, 0.0f, 0.0f, 0.5f));
    const auto& frame = f.Frame();
    ASSERT_EQ(frame.quads.size(), 1u);
    // The rectangle is packed as x, y, width, height, and a box without a sprite carries texture
    // id 0.
    EXPECT_EQ(frame.quads[0].quad.rect, engine::Vector4(10, 20, 30, 40));
    EXPECT_EQ(frame.quads[0].quad.color, engine::Vector4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(frame.quads[0].textureId, 0u);
}

TEST_F(UiSystemTest, AnImageTurnsWithItsParentAboutItsOwnPivot) {
    engine::UiImage* wheel = f.Box(canvas, "Wheel", {100, 100}, {10, 10});
    engine::UiImage* ray = f.Box(&wheel->GetSceneObject(), "Ray", {0, 0}, {4, 40});
    ray->GetSceneObject().localRotation = engine::FromEulerDegrees({0.0f, 0.0f, 30.0f});
    // Quad 0 is the wheel, which must stay upright though its child is turned by 30 degrees.
    EXPECT_EQ(f.Frame().quads[0].quad.angle, 0.0f) << "nothing turned draws upright";

    wheel->GetSceneObject().localRotation = engine::FromEulerDegrees({0.0f, 0.0f, 60.0f});
    const auto& frame = f.Frame();
    // With the wheel at 60 degrees and the ray at 30 within it, the ray is drawn at 90. Its base
    // at (0, 0) in the wheel is (100, 100) on screen.
    ASSERT_EQ(frame.quads.size(), 2u);
    EXPECT_NEAR(frame.quads[0].quad.angle, glm::radians(60.0f), 1e-4f);
    EXPECT_NEAR(frame.quads[1].quad.angle, glm::radians(90.0f), 1e-4f) << "the ray's own turn adds to its parent's";
    EXPECT_EQ(frame.quads[1].quad.pivot, engine::Vector2(100, 100)) << "the ray turns about its base";
}

TEST_F(UiSystemTest, AClickNeedsTheReleaseOverThePressedButton) {
    std::vector<std::string> clicks;
    AddButton(canvas, "A", {0, 0}, {100, 100}, &clicks);
    AddButton(canvas, "B", {200, 0}, {100, 100}, &clicks);
    engine::Runtime& runtime = *f.t.runtime;

    Tap(runtime, {50, 50});
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});

    // Down on A, up on B: nobody clicks.
    runtime.Gestures().Feed(Finger(InputEventType::FingerDown, {50, 50}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerMotion, {250, 50}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerUp, {250, 50}));
    // The list still holds the one A from the tap before, so neither the pressed button nor the
    // one under the release was told.
    EXPECT_EQ(clicks, std::vector<std::string>{"A"});
}

TEST_F(UiSystemTest, AButtonThatIsNotInteractableHearsNothingButStillCoversWhatIsBehind) {
    std::vector<std::string> clicks;
    AddButton(canvas, "Behind", {0, 0}, {100, 100}, &clicks);
    engine::Button* front = AddButton(canvas, "Front", {0, 0}, {100, 100}, &clicks);
    front->SetInteractable(false);
    Tap(*f.t.runtime, {50, 50});
    EXPECT_TRUE(clicks.empty());
    // Enabled again, so that the second tap is stopped by the group alone. The list was empty up
    // to here, so a click from either button would show.
    front->SetInteractable(true);
    canvas->AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap(*f.t.runtime, {50, 50});
    EXPECT_TRUE(clicks.empty()) << "a group that is not interactable locks what lies below it";
}

TEST_F(UiSystemTest, ADragInAScrollViewTakesOverFromTheButtonUnderIt) {
    engine::UiImage* view = f.Box(canvas, "View", {0, 0}, {200, 200});
    auto* scroll = view->GetSceneObject().AddComponent<engine::ScrollView>();
    // Anchored at the top left, the 600 tall content hangs from the view's top; its y grows from 0
    // as it is pulled up.
    engine::RectTransform* content = f.Rect(&view->GetSceneObject(), "Content", {0, 0}, {200, 600}, {0, 1}, {0, 1});
    scroll->content = content;
    std::vector<std::string> clicks;
    // The content's bottom lies 400 below the view's: the row is its top 100.
    AddButton(&content->GetSceneObject(), "Row", {0, 500}, {200, 100}, &clicks);
    engine::Runtime& runtime = *f.t.runtime;

    // The press at y 150 is on the row, which spans 100 to 200 in the view. The drag travels 230 -
    // 150 = 80, the first step to 180 included, and the release after it is no click.
    runtime.Gestures().Feed(Finger(InputEventType::FingerDown, {100, 150}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerMotion, {100, 180}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerMotion, {100, 230}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerUp, {100, 230}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80.0f);
    // The row now reaches above the view, where it is clipped.
    EXPECT_EQ(f.ui().Raycast({100, 190})->Name(), "Row");
    EXPECT_EQ(f.ui().Raycast({100, 250}), nullptr);

    // Never past the content's end: 600 tall in a 200 view travels 400.
    runtime.Gestures().Feed(Finger(InputEventType::FingerDown, {100, 10}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerMotion, {100, 190}));
    // Without a limit, this drag of 890 from a position of 80 would end at 970.
    runtime.Gestures().Feed(Finger(InputEventType::FingerMotion, {100, 900}));
    runtime.Gestures().Feed(Finger(InputEventType::FingerUp, {100, 900}));
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 400.0f);
}

TEST_F(UiSystemTest, ToggleAndSliderFollowThePointer) {
    engine::UiImage* switchImage = f.Box(canvas, "Switch", {0, 0}, {50, 50});
    auto* toggle = switchImage->GetSceneObject().AddComponent<engine::Toggle>();
    std::vector<bool> values;
    toggle->onValueChanged.Add([&](bool on) { values.push_back(on); });
    engine::UiImage* bar = f.Box(canvas, "Bar", {100, 0}, {200, 20});
    auto* slider = bar->GetSceneObject().AddComponent<engine::Slider>();
    slider->maxValue = 10.0f;
    slider->wholeNumbers = true;

    Tap(*f.t.runtime, {25, 25});
    Tap(*f.t.runtime, {25, 25});
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // x 160 is 60 along a bar of 200 that starts at 100: 0.3 of the maximum 10 gives 3.
    Tap(*f.t.runtime, {160, 10});
    EXPECT_FLOAT_EQ(slider->Value(), 3.0f);
}

TEST_F(UiSystemTest, TouchesOnTheUiReachNoWorldObject) {
    f.Box(canvas, "Panel", {0, 0}, {100, 100});
    SceneObject* world = SceneObject::CreateIn(*f.scene, "Tree");
    engine::GestureRecognizer& gestures = f.t.runtime->Gestures();
    // The picker answers with the tree for any point, so a null pick below means the touch was
    // kept from the world, not that nothing stood there.
    gestures.SetPicker([world](Vector2) { return world; });
    std::vector<engine::Gesture> downs;
    gestures.Subscribe(engine::GestureKind::TouchDown, [&](const engine::Gesture& g) { downs.push_back(g); });

    gestures.Feed(Finger(InputEventType::FingerDown, {50, 50}, 1));
    gestures.Feed(Finger(InputEventType::FingerDown, {300, 300}, 2));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_TRUE(downs[0].overUI);
    EXPECT_EQ(downs[0].PickedObject(), nullptr);
    EXPECT_FALSE(downs[1].overUI);
    EXPECT_EQ(downs[1].PickedObject(), world);
    EXPECT_TRUE(f.ui().IsPointerOverUI());
    EXPECT_TRUE(f.ui().IsPointerOverUI({50, 50}));
    EXPECT_FALSE(f.ui().IsPointerOverUI({300, 300}));
}

TEST_F(UiSystemTest, AScriptedTapOnAUiObjectPressesTheCentreOfItsRectangle) {
    std::vector<std::string> clicks;
    AddButton(canvas, "Play", {100, 100}, {80, 40}, &clicks);
    engine::ScriptedInput script(f.t.runtime->Gestures(), f.t.runtime->Scenes());
    script.Tap("Canvas/Play");
    // The script moves on by one step per frame; the bound of 60 keeps a tap that does not finish
    // from hanging the test.
    for (int i = 0; i < 60 && !script.IsDone(); ++i) {
        script.Step(testing_support::TestRuntime::FRAME);
        f.t.Frames(1);
    }
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});

    // With a locator, the tap goes to the rectangle's place on screen, and
    // whatever lies on top of it takes it.
    f.Box(canvas, "Cover", {0, 0}, {540, 960});
    script.SetScreenLocator([this](SceneObject& object) { return f.ui().ScreenPointOf(object); });
    script.Tap("Canvas/Play");
    for (int i = 0; i < 60 && !script.IsDone(); ++i) {
        script.Step(testing_support::TestRuntime::FRAME);
        f.t.Frames(1);
    }
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(f.ui().ScreenPointOf(*f.scene->FindByPath("Canvas/Play")), Vector2(140, 120));
}

}  // namespace
