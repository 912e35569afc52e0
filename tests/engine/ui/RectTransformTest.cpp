#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;
using engine::Vector4;

struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Vector4 expected;  // screen x, y, w, h in a 540 x 960 canvas at scale 1
};

class RectLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(RectLayout, PlacesTheRectangleByAnchorsPivotAndSize) {
    ui_test::UiFixture f;
    engine::Canvas* canvas = f.AddCanvas();
    const LayoutCase& c = GetParam();
    engine::RectTransform* rect = f.Rect(&canvas->GetSceneObject(), "R", c.position, c.size);
    rect->anchorMin = c.anchorMin;
    rect->anchorMax = c.anchorMax;
    rect->pivot = c.pivot;
    f.ui().LayoutNow();
    const Vector4 r = rect->ScreenRect();
    EXPECT_NEAR(r.x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(r.y, c.expected.y, 1e-3f) << c.what;
    EXPECT_NEAR(r.z, c.expected.z, 1e-3f) << c.what;
    EXPECT_NEAR(r.w, c.expected.w, 1e-3f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    ::testing::Values(
        LayoutCase{"bottom left pinned", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"centre pinned, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        LayoutCase{"top right pinned, top right pivot", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {495, 925, 40, 30}},
        LayoutCase{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 520, 920}},
        LayoutCase{"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 860, 540, 100}}));

TEST(RectTransformTest, ChildrenFollowTheParentsRectangleAndScale) {
    ui_test::UiFixture f;
    engine::Canvas* canvas = f.AddCanvas();
    engine::RectTransform* parent = f.Rect(&canvas->GetSceneObject(), "Parent", {100, 100}, {200, 200});
    parent->GetSceneObject().localScale = engine::Vector3(0.5f, 0.5f, 1.0f);
    // Centre of the parent, pivot at the child's centre.
    engine::RectTransform* child = f.Rect(&parent->GetSceneObject(), "Child", {0, 0}, {100, 100}, {0.5f, 0.5f},
                                          {0.5f, 0.5f});
    f.ui().LayoutNow();
    // The parent's pivot is its bottom left: it scales about (100, 100).
    EXPECT_EQ(parent->ScreenRect(), Vector4(100, 100, 100, 100));
    EXPECT_EQ(child->ScreenRect(), Vector4(125, 125, 50, 50));
}

TEST(RectTransformTest, LocalPositionMovesTheElementForTweens) {
    ui_test::UiFixture f;
    engine::Canvas* canvas = f.AddCanvas();
    engine::RectTransform* rect = f.Rect(&canvas->GetSceneObject(), "R", {10, 10}, {20, 20});
    rect->GetSceneObject().localPosition = engine::Vector3(5.0f, -5.0f, 0.0f);
    f.ui().LayoutNow();
    EXPECT_EQ(rect->ScreenRect(), Vector4(15, 5, 20, 20));
}

TEST(CanvasTest, ScaleFactorBlendsWidthAndHeightRatios) {
    engine::Canvas canvas;
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({1080, 1920}), 2.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 0.5f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 2.0f);
    canvas.matchWidthOrHeight = 0.5f;
    // Geometric middle of 0.5 and 2.
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 1.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({0, 0}), 1.0f);
}

TEST(CanvasTest, ReferenceUnitsScaleToTheScreen) {
    ui_test::UiFixture f(engine::Vector2Int(1080, 1920));
    engine::Canvas* canvas = f.AddCanvas();
    engine::RectTransform* rect = f.Rect(&canvas->GetSceneObject(), "R", {10, 20}, {100, 50});
    f.ui().LayoutNow();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(rect->ScreenRect(), Vector4(20, 40, 200, 100));
}

}  // namespace
