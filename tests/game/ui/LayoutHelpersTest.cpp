#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/AnimatedButton.h"
#include "game/ui/AnimatedButtonMediator.h"
#include "game/ui/CanvasScaleToDevice.h"
#include "game/ui/ImageSpriteSwitchComponent.h"
#include "game/ui/ScaleToFit.h"
#include "game/ui/TabComponent.h"
#include "game/ui/UIExtension.h"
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
    for (const Case& c : {Case{800, 600, 100, {1024, 768}}, Case{1920, 1080, 400, {1024, 768}},
                          Case{1920, 1080, 200, {1920, 1080}}}) {
        scaler->ScaleCanvasToDeviceSize(c.width, c.height, c.dpi);
        EXPECT_EQ(scaler->CachedScreenSize(), c.expected) << c.width << " x " << c.height << " at " << c.dpi;
    }
}

TEST(ScaleToFitTest, AWideRectangleShrinksToItsParentsWidth) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* parent = f.Element("Parent", {0, 0}, {100, 100});
    parent->SetActive(true);
    engine::SceneObject* child = f.Element("Child", {0, 0}, {200, 100}, parent);
    child->AddComponent<canopy::ScaleToFit>();
    child->SetActive(true);
    EXPECT_FLOAT_EQ(child->localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(child->localScale.y, 0.5f);
}

TEST(UIExtensionTest, ScrollingAtOnceMovesOnlyTheListsAxisToCentreTheTarget) {
    ui_game_test::UiGameFixture f;
    engine::SceneObject* view = f.Element("View", {0, 0}, {200, 200});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    view->SetActive(true);
    engine::SceneObject* content = f.Element("Content", {0, 0}, {200, 1000}, view);
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    contentRect->SetAnchor({0, 1});
    contentRect->pivot = {0, 1};
    contentRect->anchoredPosition = {7, 0};
    content->SetActive(true);
    scroll->content = contentRect;
    // A row whose pivot lies 500 below the content's top.
    engine::SceneObject* row = f.Element("Row", {0, 500}, {200, 50}, content);
    row->SetActive(true);

    canopy::UIExtension::ScrollTo(*scroll, *row->GetComponent<engine::RectTransform>(), true, 0.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.y, 400.0f);
    EXPECT_FLOAT_EQ(contentRect->anchoredPosition.x, 7.0f);

    // Tweened, and never past the end.
    engine::SceneObject* last = f.Element("Last", {0, 0}, {200, 50}, content);
    last->SetActive(true);
    canopy::UIExtension::ScrollTo(*scroll, *last->GetComponent<engine::RectTransform>(), true, 0.5f);
    f.Seconds(0.6f);
    EXPECT_NEAR(contentRect->anchoredPosition.y, 800.0f, 1e-3f);
}

TEST(TabComponentTest, AClickRaisesTheSignalOnceAndADestroyedTabNoLonger) {
    ui_game_test::UiGameFixture f;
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
    engine::SceneObject::Destroy(tabObject);
    f.t.Frames(1);
    click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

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
    switcher.SetActiveKey("dusk");
    EXPECT_EQ(a->sprite, "A2");
}

}  // namespace
