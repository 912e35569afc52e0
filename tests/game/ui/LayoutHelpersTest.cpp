/*
 * Checks small layout and input widgets, most of which act on objects around them: they scale a
 * canvas or a child, put a title into a dropdown, scroll a list, swap sprites, pass on clicks or
 * move a dragged panel. The scene tests build a tree on a fixture, set the component up and then
 * activate its object, because several widgets do their work on waking. Results are then read from
 * the neighbouring objects. Dragging is tested through the runtime's gesture input instead of
 * direct calls to the handler.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/ui/widgets/CanvasScaleToDevice.h"
#include "game/ui/widgets/DragHandler.h"
#include "game/ui/widgets/DropdownWithTitle.h"
#include "game/ui/widgets/ImageSpriteSwitchComponent.h"
#include "game/ui/widgets/ScaleToFit.h"
#include "game/ui/widgets/TabComponent.h"
#include "game/ui/widgets/TextStyleLibrary.h"
#include "game/ui/widgets/UIExtension.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using engine::Vector2;

TEST(CanvasScaleToDeviceTest, SmallAndDenseScreensUseTheMinimumResolution) {
    ui_game_test::UiGameFixture f;
    auto* scaler = f.Make<canopy::CanvasScaleToDevice>("Scaler", [](canopy::CanvasScaleToDevice& s) {
        s.minReferenceResolution = Vector2(1024, 768);
    });
    struct Case {
        int width, height;
        float dpi;
        Vector2 expected;
    };
    // 800 x 600 is below the minimum of 1024 x 768 and is raised to it. 1920 x 1080 is large
    // enough, but at 400 dpi its parts would be tiny, so it gets the minimum as well. At 200 dpi
    // the same size is kept.
    for (const Case& c : {Case{800, 600, 100, {1024, 768}}, Case{1920, 1080, 400, {1024, 768}},
                          Case{1920, 1080, 200, {1920, 1080}}}) {
        scaler->ScaleCanvasToDeviceSize(c.width, c.height, c.dpi);
        EXPECT_EQ(scaler->CachedScreenSize(), c.expected) << c.width << " x " << c.height << " at " << c.dpi;
    }
}

// The factor is the parent's width over the child's, 100 / 200 = 0.5. It is applied to the height
// too, although 100 would have fitted, so the shape is kept.
TEST(ScaleToFitTest, AWideRectangleShrinksToItsParentsWidth) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* parent = f.Element("Parent", {0, 0}, {100, 100});
    parent->SetActive(true);
    engine::SceneObject* child = f.Element("Child", {0, 0}, {200, 100}, parent);
    child->AddComponent<canopy::ScaleToFit>();
    child->SetActive(true);
    // No frame has run, so the fitting must have happened during activation.
    EXPECT_FLOAT_EQ(child->localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(child->localScale.y, 0.5f);
}

TEST(DropdownWithTitleTest, TheTitleStandsAtTheCurrentValueUntilTheFirstOpening) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* object = f.Element("Dropdown", {0, 0}, {200, 40});
    engine::SceneObject* label = f.Element("Label", {0, 0}, {200, 40}, object);
    auto* caption = label->AddComponent<engine::Text>();
    label->SetActive(true);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->options = {{"Small", ""}, {"Medium", ""}, {"Large", ""}};
    dropdown->captionText = caption;
    // The value has to be set before the title component wakes, since the title is inserted at the
    // current index. With value 1 the options become Small, Pick a size, Medium, Large, and index
    // 1 now shows the title.
    dropdown->SetValue(1);
    auto* titled = object->AddComponent<canopy::DropdownWithTitle>();
    titled->title = {"Pick a size", ""};
    object->SetActive(true);
    f.t.Frames(1);
    EXPECT_EQ(caption->GetText(), "Pick a size");
    ASSERT_EQ(dropdown->options.size(), 4u);
    EXPECT_EQ(dropdown->options[2].text, "Medium") << "the title is put in before the current option";

    // Opening takes the title out again. The value is still 1, and that index means "Medium" once
    // more, so the original choice is restored without being changed.
    dropdown->OnPointerClick({});
    EXPECT_FALSE(titled->WasNeverSelected());
    EXPECT_EQ(caption->GetText(), "Medium");
    EXPECT_EQ(dropdown->options.size(), 3u);
    // A second removal at the same index would delete "Medium", a real option.
    dropdown->OnPointerClick({});
    EXPECT_EQ(dropdown->options.size(), 3u) << "only the first opening takes the title out";
}

TEST(TextStyleLibraryTest, StylesReadTheirLooksAndRefuseAnUnknownFontStyle) {
    testing_support::GameTestRuntime t;
    // The sink is made after the runtime, so messages from starting up are not in the count.
    engine::MemoryLogSink sink;
    t.AddResource("Tests/Styles", {{"$type", "TextStyleLibrary"},
                                   {"guid", "cccccccc-0000-4000-8000-0000000007a1"},
                                   {"Styles",
                                    {{{"Name", "Title"}, {"FontStyle", {"Bold", "Italic"}}, {"Color", "#1F4D2B"},
                                      {"Size", 30}, {"AutoSize", true}, {"SizeMin", 20}, {"SizeMax", 30}},
                                     {{"Name", "Hint"}, {"FontStyle", {"Shiny"}}, {"WordWrapping", true}}}}});
    const auto* library = t.runtime->Assets().Load<canopy::TextStyleLibrary>("Tests/Styles");
    ASSERT_NE(library, nullptr);
    const auto* title = library->Find("Title");
    ASSERT_NE(title, nullptr);
    using Flag = canopy::TextStyleLibrary::FontStyles;
    EXPECT_TRUE(title->Has(Flag::Bold) && title->Has(Flag::Italic) && !title->Has(Flag::Underline));
    EXPECT_EQ(title->Size, 30);
    EXPECT_EQ(title->SizeMin, 20);
    // The green byte of the colour is 0x4D, or 77, which gives 77 / 255, about 0.302.
    EXPECT_NEAR(title->Color.g, 0x4D / 255.0f, 1e-3f);
    EXPECT_TRUE(library->Find("Hint")->WordWrapping);
    // An unknown flag is dropped and reported, and the style itself stays usable with its other
    // fields.
    EXPECT_EQ(library->Find("Hint")->FontStyle, 0u);
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 1u) << "the unknown style flag";
    EXPECT_EQ(library->Find("Body"), nullptr);
}

// The view is 200 high and the content 1000, so the vertical offset can run from 0 to 800. A
// target is centred by taking half the view, 100, from its distance to the content's top.
TEST(UIExtensionTest, ScrollingAtOnceMovesOnlyTheListsAxisToCentreTheTarget) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* view = f.Element("View", {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    view->SetActive(true);
    engine::SceneObject* content = f.Element("Content", {0, 0}, {200, 1000}, view);
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetAnchor({0, 1});
    contentRect->pivot = {0, 1};
    // The odd x value is there to show that a vertical list leaves the other axis alone.
    contentRect->anchoredPosition = {7, 0};
    content->SetActive(true);
    scroll->content = contentRect;
    // A row whose pivot lies 500 below the content's top.
    engine::SceneObject* row = f.Element("Row", {0, 500}, {200, 50}, content);
    row->SetActive(true);

    // The row lies 500 down, so the offset is 500 - 100 = 400. With a duration of 0 it is there as
    // soon as the call returns.
    canopy::UIExtension::ScrollTo(*scroll, *row->GetComponent<engine::RectTransform>(), true, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 400.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, 7.0f);

    // Tweened, and never past the end.
    engine::SceneObject* last = f.Element("Last", {0, 0}, {200, 50}, content);
    last->SetActive(true);
    // This row stands at the content's lower end, 1000 down. Centring it would need 1000 - 100 =
    // 900, which is held at the limit of 800.
    canopy::UIExtension::ScrollTo(*scroll, *last->GetComponent<engine::RectTransform>(), true, 0.5f);
    // The wait is longer than the tween's 0.5 seconds, so the end value is read and not one on the
    // way.
    f.Seconds(0.6f);
    EXPECT_NEAR(contentRect->anchoredPosition.y, 800.0f, 1e-3f);
}

TEST(TabComponentTest, AClickRaisesTheSignalOnceAndADestroyedTabNoLonger) {
    ui_game_test::UiGameFixture f;
    // Without this flag the click would be raised later, and the count is read straight after it.
    auto* button = f.Make<canopy::AnimatedButton>("Button", [](canopy::AnimatedButton& b) { b.IgnoreClickDelay = true; });
    engine::SceneObject* tabObject = f.Element("Tab");
    auto* tab = tabObject->AddComponent<canopy::TabComponent>();
    tab->button = button;
    tabObject->SetActive(true);
    int clicks = 0;
    tab->TabClickedSignal.AddListener([&](canopy::TabComponent*) { ++clicks; });
    auto click = [&] {
        button->Mediator()->OnPointerDown({});
        button->Mediator()->OnPointerClick({});
    };
    click();
    EXPECT_EQ(clicks, 1);
    // The button is an object of its own and outlives the tab. The tab must therefore stop
    // listening to it when destroyed, or the next click would reach a dead component.
    engine::SceneObject::Destroy(tabObject);
    f.t.Frames(1);
    click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

// In each pair the sprite comes first and the key second. For "day" the first image matches A1 and
// then A2, and the later one stays. The second image has an entry for "night" only and keeps B0.
TEST(ImageSpriteSwitchComponentTest, TheLastMatchingMapOfEachImageWinsAndOthersKeepTheirSprite) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* first = f.Element("First");
    engine::SceneObject* second = f.Element("Second");
    auto* a = first->GetComponent<engine::UiImage>();
    auto* b = second->GetComponent<engine::UiImage>();
    a->sprite = "A0";
    b->sprite = "B0";
    canopy::ImageSpriteSwitchComponent switcher;
    switcher.imageMaps = {{a, {{"A1", "day"}, {"A2", "day"}, {"A3", "night"}}}, {b, {{"B1", "night"}}}};
    switcher.SetActiveKey("day");
    EXPECT_EQ(a->sprite, "A2");
    EXPECT_EQ(b->sprite, "B0");
    // A key without a match changes nothing: the image keeps A2 and does not go back to A0.
    switcher.SetActiveKey("dusk");
    EXPECT_EQ(a->sprite, "A2");
}

}  // namespace

namespace {

// The panel is a child of a window and not of the canvas itself, so a test can see it change
// parents during a drag and return afterwards. The frame at the end of the constructor lets the
// panel be laid out before the first pointer event has to find it.
class DragHandlerTest : public ::testing::Test {
protected:
    DragHandlerTest() {
        window = engine::SceneObject::Create("Window", f.canvas);
        engine::SceneObject* object = f.Element("Panel", {100, 100}, {100, 100}, window);
        handler = object->AddComponent<canopy::DragHandler>();
        object->SetActive(true);
        handler->DragStartedSignal.AddListener([this] { ++started; });
        handler->DragEndedSignal.AddListener([this](engine::Vector2 at) { endedAt.push_back(at); });
        f.t.Frames(1);
    }
    // Events go in where real input would, so finding the panel under the pointer and recognising
    // the drag are part of the test.
    void Feed(engine::InputEventType type, engine::Vector2 at) {
        engine::InputEvent event;
        event.type = type;
        event.position = at;
        f.t.runtime->Gestures().Feed(event);
    }
    // No frame runs between an event and its check, so the layout is brought up to date here.
    // Otherwise the rectangle could be the one from before the move.
    engine::Vector4 PanelRect() {
        f.t.runtime->Ui().LayoutNow();
        return handler->GetComponent<engine::RectTransform>()->ScreenRect();
    }

    ui_game_test::UiGameFixture f;
    engine::SceneObject* window = nullptr;
    canopy::DragHandler* handler = nullptr;
    int started = 0;
    std::vector<engine::Vector2> endedAt;
};

// The pointer goes down at 150. At 180 it is 30 away, equal to the threshold, and nothing has
// started; at 200 it has.
TEST_F(DragHandlerTest, ThePanelFollowsThePointerPastTheThresholdAndStopsAtTheCanvasEdge) {
    handler->threshold = 30.0f;
    Feed(engine::InputEventType::FingerDown, {150, 150});
    Feed(engine::InputEventType::FingerMotion, {165, 150});
    Feed(engine::InputEventType::FingerMotion, {180, 150});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(PanelRect(), engine::Vector4(100, 100, 100, 100));
    Feed(engine::InputEventType::FingerMotion, {200, 150});
    EXPECT_EQ(started, 1);
    EXPECT_EQ(handler->GetSceneObject().Parent(), f.canvas) << "on top of the canvas while dragged";
    EXPECT_EQ(PanelRect(), engine::Vector4(100, 100, 100, 100)) << "no jump where it is grabbed";
    // Movement is counted from 200, where the drag started, and not from the press at 150. The
    // pointer is 100 further on, so the panel goes from 100 to 200.
    Feed(engine::InputEventType::FingerMotion, {300, 150});
    EXPECT_EQ(PanelRect(), engine::Vector4(200, 100, 100, 100));

    engine::MemoryLogSink log;
    // Following the pointer freely would put the panel at 800. It stops at 440, where its right
    // edge is at 540.
    Feed(engine::InputEventType::FingerMotion, {900, 150});
    EXPECT_EQ(PanelRect(), engine::Vector4(440, 100, 100, 100));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Panel is to the right of canvas limits"));

    // Letting go returns the panel to its window and its old place. The signal carries the
    // pointer's position, 900, and not the place where the panel was stopped.
    Feed(engine::InputEventType::FingerUp, {900, 150});
    EXPECT_EQ(handler->GetSceneObject().Parent(), window);
    EXPECT_EQ(PanelRect(), engine::Vector4(100, 100, 100, 100));
    EXPECT_EQ(endedAt, std::vector<engine::Vector2>{engine::Vector2(900, 150)});
    EXPECT_FALSE(handler->HasCrossedThreshold());
}

// The move of 150 by 250 is about 292 long, far below 1000. The end is signalled although no start
// was, so a listener must not count on the two coming in pairs.
TEST_F(DragHandlerTest, ADragShorterThanTheThresholdNeverMovesThePanelButStillEnds) {
    handler->threshold = 1000.0f;
    Feed(engine::InputEventType::FingerDown, {150, 150});
    Feed(engine::InputEventType::FingerMotion, {300, 400});
    Feed(engine::InputEventType::FingerUp, {300, 400});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(PanelRect(), engine::Vector4(100, 100, 100, 100));
    EXPECT_EQ(endedAt.size(), 1u);
}

}  // namespace
