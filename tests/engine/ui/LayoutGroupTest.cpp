/*
 * Layout groups place the children of a rectangle by padding, spacing and alignment. The tests
 * build a group in code, run the layout at once and compare screen rectangles, whose y grows
 * upwards. Positions given to the children beforehand give way to the group's.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector4;

TEST(LayoutGroupTest, AColumnStacksChildrenFromTheTopWithPaddingAndSpacing) {
    ui_test::UiFixture f;
    engine::SceneObject* canvas = &f.AddCanvas()->GetSceneObject();
    engine::RectTransform* list = f.Rect(canvas, "List", {0, 0}, {200, 500});
    auto* group = list->GetSceneObject().AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 10.0f;
    group->padding = engine::Vector4(5, 5, 20, 0);  // left, right, top, bottom
    group->childAlignment = engine::TextAnchor::UpperCenter;
    engine::RectTransform* a = f.Rect(&list->GetSceneObject(), "A", {999, 999}, {100, 50});
    engine::RectTransform* hidden = f.Rect(&list->GetSceneObject(), "Hidden", {0, 0}, {100, 50});
    hidden->GetSceneObject().SetActive(false);
    engine::RectTransform* b = f.Rect(&list->GetSceneObject(), "B", {0, 0}, {50, 30});
    f.ui().LayoutNow();
    // Width inside the padding is 190: A is centred at x 5 + 45.
    EXPECT_EQ(a->ScreenRect(), Vector4(50, 430, 100, 50));
    // A's top is 500 - 20 = 480, so it starts at 430. B follows at 430 - 10 - 30 = 390, and in x
    // at 5 + (190 - 50) / 2 = 75. The hidden child takes neither height nor spacing.
    EXPECT_EQ(b->ScreenRect(), Vector4(75, 390, 50, 30));
}

TEST(LayoutGroupTest, FitContentSizesTheGroupToItsChildren) {
    ui_test::UiFixture f;
    engine::SceneObject* canvas = &f.AddCanvas()->GetSceneObject();
    engine::RectTransform* row = f.Rect(canvas, "Row", {0, 0}, {10, 40});
    auto* group = row->GetSceneObject().AddComponent<engine::HorizontalLayoutGroup>();
    group->spacing = 4.0f;
    group->fitContent = true;
    for (int i = 0; i < 3; ++i) f.Rect(&row->GetSceneObject(), "Item", {0, 0}, {30, 40});
    f.ui().LayoutNow();
    // Three items and two gaps make 3 * 30 + 2 * 4 = 98, in place of the width of 10 set above.
    EXPECT_EQ(row->ScreenRect(), Vector4(0, 0, 98, 40));
    // The third item starts after two items and two gaps: 2 * (30 + 4) = 68.
    EXPECT_EQ(row->GetSceneObject().Child(2)->GetComponent<engine::RectTransform>()->ScreenRect(), Vector4(68, 0, 30, 40));
}

}  // namespace
