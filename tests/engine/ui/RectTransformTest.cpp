/*
 * Checks how a rectangle gets its place on the screen from anchors, pivot, position, size and the
 * scale of its parents, and when it is worked out again. Each layout test sets fields, runs
 * LayoutNow and only then reads ScreenRect, since the fields take effect in the layout. Revision
 * numbers tell whether a node was laid out anew. The last tests cover the canvas's scale factor,
 * by which those rectangles are multiplied.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector2;
using engine::Vector4;

// The cases fill this by position, so the order of the fields matters: five vectors of the same
// type follow one another, and a swapped pair would still compile.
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

// The size is added to the span between the anchors. Pinned at the centre, the span is 0 and x is
// 540 / 2 - 100 / 2 = 220. Stretched with a size of -20, the width is 540 - 20 = 520 and a pivot
// of 0.5 shares the margin, 10 on each side. Across the top, the pivot's y of 1 hangs the strip
// down from 960, so it starts at 860.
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
    // Unscaled, the parent's centre is (200, 200); halved about (100, 100) it is (150, 150). The
    // child's 100 shrinks to 50 around that point, so its corner is at 125.
    EXPECT_EQ(child->ScreenRect(), Vector4(125, 125, 50, 50));
}

TEST(RectTransformTest, LocalPositionMovesTheElementForTweens) {
    ui_test::UiFixture f;
    engine::Canvas* canvas = f.AddCanvas();
    engine::RectTransform* rect = f.Rect(&canvas->GetSceneObject(), "R", {10, 10}, {20, 20});
    rect->GetSceneObject().localPosition = engine::Vector3(5.0f, -5.0f, 0.0f);
    f.ui().LayoutNow();
    // The local position is added to the anchored one: 10 + 5 = 15 and 10 - 5 = 5. A tween can
    // thus move an element without touching its layout fields.
    EXPECT_EQ(rect->ScreenRect(), Vector4(15, 5, 20, 20));
}

// A panel with a child stretched over it, and a sibling beside it.
struct PlacedTree {
    engine::RectTransform* panel;
    engine::RectTransform* inner;
    engine::RectTransform* sibling;
};

// The tree comes back already laid out, so revisions read from it are a settled starting point.
// The pointers lead into the fixture's scene and must not be used once the fixture is gone.
PlacedTree MakeTree(ui_test::UiFixture& f) {
    engine::Canvas* canvas = f.AddCanvas();
    PlacedTree tree{};
    tree.panel = f.Rect(&canvas->GetSceneObject(), "Panel", {10, 10}, {200, 100});
    tree.inner = f.Rect(&tree.panel->GetSceneObject(), "Inner", {0, 0}, {-20, -20}, {0, 0}, {0.5f, 0.5f});
    // Rect pins both anchors to one point, so the stretch is set afterwards. The inner size is
    // then 200 - 20 by 100 - 20, which is 180 x 80 at (20, 20).
    tree.inner->anchorMin = Vector2(0.0f);
    tree.inner->anchorMax = Vector2(1.0f);
    tree.sibling = f.Rect(&canvas->GetSceneObject(), "Sibling", {300, 10}, {50, 50});
    f.ui().LayoutNow();
    return tree;
}

TEST(RectTransformTest, AnUnchangedTreeKeepsItsRects) {
    ui_test::UiFixture f;
    const PlacedTree tree = MakeTree(f);
    const std::uint64_t panel = tree.panel->Revision(), inner = tree.inner->Revision();
    // Guards against treating a write as a change: what counts is whether the value differs from
    // the one last laid out.
    tree.panel->sizeDelta = tree.panel->sizeDelta;  // written, not changed
    f.ui().LayoutNow();
    f.ui().LayoutNow();
    EXPECT_EQ(tree.panel->Revision(), panel);
    EXPECT_EQ(tree.inner->Revision(), inner);
    EXPECT_EQ(tree.inner->ScreenRect(), Vector4(20, 20, 180, 80));
}

TEST(RectTransformTest, AChangeLaysOutTheNodeAndItsChildrenOnly) {
    struct Change {
        const char* what;
        // A plain function pointer will do because the lambdas below capture nothing. The const
        // covers the tree's pointers, not the rectangles they lead to, so a change can still be
        // applied.
        void (*apply)(const PlacedTree&);
        Vector4 panel, inner;
    };
    // For the anchors case, the middle of the canvas is (270, 480) and the position of 10 is kept,
    // which gives (280, 490). For the scaled case, the panel grows about its corner (10, 10), so
    // the inner corner goes from 20 to 10 + 2 * 10 = 30 and its width from 180 to 360.
    const Change changes[] = {
        {"size", [](const PlacedTree& t) { t.panel->sizeDelta = Vector2(300, 200); }, {10, 10, 300, 200},
         {20, 20, 280, 180}},
        {"anchors", [](const PlacedTree& t) { t.panel->SetAnchor(Vector2(0.5f)); }, {280, 490, 200, 100},
         {290, 500, 180, 80}},
        {"position", [](const PlacedTree& t) { t.panel->anchoredPosition = Vector2(30, 40); }, {30, 40, 200, 100},
         {40, 50, 180, 80}},
        {"object moved", [](const PlacedTree& t) { t.panel->GetSceneObject().localPosition.x = 5.0f; },
         {15, 10, 200, 100}, {25, 20, 180, 80}},
        {"object scaled", [](const PlacedTree& t) { t.panel->GetSceneObject().localScale = engine::Vector3(2.0f); },
         {10, 10, 400, 200}, {30, 30, 360, 160}},
    };
    for (const Change& change : changes) {
        // A fresh fixture for each case, so that one change cannot add to the next.
        ui_test::UiFixture f;
        const PlacedTree tree = MakeTree(f);
        const std::uint64_t panel = tree.panel->Revision(), inner = tree.inner->Revision();
        const std::uint64_t sibling = tree.sibling->Revision();
        change.apply(tree);
        f.ui().LayoutNow();
        EXPECT_GT(tree.panel->Revision(), panel) << change.what;
        EXPECT_GT(tree.inner->Revision(), inner) << change.what;
        // An equal revision shows that the sibling was left alone; its rectangle would be the same
        // even after a needless layout.
        EXPECT_EQ(tree.sibling->Revision(), sibling) << change.what;
        EXPECT_EQ(tree.panel->ScreenRect(), change.panel) << change.what;
        EXPECT_EQ(tree.inner->ScreenRect(), change.inner) << change.what;
    }
}

TEST(CanvasTest, ScaleFactorBlendsWidthAndHeightRatios) {
    // ScaleFactorFor needs neither a scene nor a layout, so a canvas on its own will do. The
    // expected ratios fit a reference of 540 x 960: 1080 / 540 is 2 and 270 / 540 is 0.5.
    engine::Canvas canvas;
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({1080, 1920}), 2.0f);
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 0.5f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 2.0f);
    canvas.matchWidthOrHeight = 0.5f;
    // Geometric middle of 0.5 and 2.
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({270, 1920}), 1.0f);
    // A screen without a size gives 1, not 0, so nothing collapses or is divided by zero.
    EXPECT_FLOAT_EQ(canvas.ScaleFactorFor({0, 0}), 1.0f);
}

TEST(CanvasTest, ReferenceUnitsScaleToTheScreen) {
    ui_test::UiFixture f(engine::Vector2Int(1080, 1920));
    engine::Canvas* canvas = f.AddCanvas();
    engine::RectTransform* rect = f.Rect(&canvas->GetSceneObject(), "R", {10, 20}, {100, 50});
    f.ui().LayoutNow();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    // Position and size are both multiplied by the factor of 2.
    EXPECT_EQ(rect->ScreenRect(), Vector4(20, 40, 200, 100));
}

}  // namespace
