// What the UI costs in draws: texts and images of a canvas share the atlas,
// so they draw in one call in their order; masks split it; each font size
// is opened once however many texts and frames use it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/FontRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector4;

class UiBatchingTest : public ::testing::Test {
protected:
    // The fixture member is complete before this body runs, so the canvas can be made here; its
    // pointer is then set for each test.
    UiBatchingTest() { canvas = &f.AddCanvas()->GetSceneObject(); }

    engine::Text* AddText(SceneObject* parent, const std::string& text, engine::Vector2 at, float size = 24.0f) {
        auto* label = f.Rect(parent, "Label", at, {300, 60})->GetSceneObject().AddComponent<engine::Text>();
        label->text = text;
        label->fontSize = size;
        return label;
    }

    // Tests that need letters skip without the font, as no glyph quads would be drawn and their
    // counts would fail.
    static bool HasFont() { return !engine::FontRenderer::FontPath().empty(); }

    // Renders a whole frame and reads the count of that frame, so two calls in a test mean two
    // frames.
    std::size_t DrawCalls() {
        f.Frame();
        return f.rendering().LastFrameStats().quadDrawCalls;
    }

    ui_test::UiFixture f;
    SceneObject* canvas = nullptr;
};

TEST_F(UiBatchingTest, ManyTextsAndImagesOfOneCanvasAreOneDrawCall) {
    if (!HasFont()) GTEST_SKIP() << "no DejaVu font installed";
    engine::Image sun(16, 16);
    f.ui().Sprites().Add("Sun", sun);
    for (int i = 0; i < 10; ++i) {
        f.Box(canvas, "Back", {0.0f, 80.0f * i}, {400, 70}, Vector4(0.2f, 0.4f, 0.2f, 1.0f));
        f.Box(canvas, "Icon", {10.0f, 80.0f * i}, {40, 40})->sprite = "Sun";
        // Odd rows use size 24 and even rows 32, so glyphs of two sizes have to fit into the same
        // run as well.
        AddText(canvas, "Row " + std::to_string(i), {60.0f, 80.0f * i}, i % 2 ? 24.0f : 32.0f);
    }
    EXPECT_EQ(DrawCalls(), 1u);
    // Each of the 10 rows has two images and four visible letters, as in "Row 0" without its
    // space: 10 * (2 + 4) = 60.
    EXPECT_GT(f.null->LastFrame().quads.size(), 50u) << "a quad per glyph and per image";
    EXPECT_EQ(DrawCalls(), 1u) << "the next frame counts only its own draw calls";
}

TEST_F(UiBatchingTest, AMaskSplitsTheRunAndTheQuadsAfterItDrawInANewOne) {
    f.Box(canvas, "Before", {0, 0}, {100, 100});
    engine::UiImage* viewport = f.Box(canvas, "Viewport", {0, 200}, {200, 200});
    viewport->GetSceneObject().AddComponent<engine::RectMask>();
    // Wider than the viewport's 200, so the mask has something to cut. Both children lie under the
    // same mask and can share a run.
    f.Box(&viewport->GetSceneObject(), "Inside", {0, 0}, {300, 50});
    f.Box(&viewport->GetSceneObject(), "AlsoInside", {0, 60}, {300, 50});
    f.Box(canvas, "After", {300, 0}, {100, 100});
    // The viewport's own image goes with the quad before it, as the mask applies to its children
    // and not to itself.
    EXPECT_EQ(DrawCalls(), 3u) << "before and the viewport, the masked children, after";
}

TEST_F(UiBatchingTest, QuadsKeepTheHierarchysOrderWithinTheRun) {
    if (!HasFont()) GTEST_SKIP() << "no DejaVu font installed";
    f.Box(canvas, "Under", {0, 0}, {300, 60}, Vector4(1, 0, 0, 1));
    AddText(canvas, "Over", {0, 0})->color = Vector4(0, 0, 1, 1);
    f.Box(canvas, "Top", {0, 0}, {300, 60}, Vector4(0, 1, 0, 1));
    const auto& quads = f.Frame().quads;
    ASSERT_GT(quads.size(), 2u);
    EXPECT_EQ(quads.front().quad.color, Vector4(1, 0, 0, 1));
    EXPECT_EQ(quads.back().quad.color, Vector4(0, 1, 0, 1));
    // Between the first and last quad there must be nothing but blue glyphs. Sorting by kind to
    // save draw calls would put the two boxes side by side and fail here.
    for (std::size_t i = 1; i + 1 < quads.size(); ++i) EXPECT_EQ(quads[i].quad.color, Vector4(0, 0, 1, 1));
    EXPECT_EQ(f.rendering().LastFrameStats().quadDrawCalls, 1u);
}

TEST_F(UiBatchingTest, AnOutlineDrawsEachGlyphEightTimesBeneathItInItsColourAndFadesWithTheText) {
    if (!HasFont()) GTEST_SKIP() << "no DejaVu font installed";
    engine::Text* text = AddText(canvas, "Hi", {0, 0});
    text->color = Vector4(1, 1, 1, 0.5f);
    // The count is taken as a number before the next frame is drawn, to be compared with the
    // outlined one.
    const std::size_t plain = f.Frame().quads.size();
    ASSERT_GT(plain, 0u);
    text->outlineColor = Vector4(0, 0, 0, 1);
    text->outlineWidth = 2.0f;
    const auto& quads = f.Frame().quads;
    // Eight copies and the glyph itself. If "Hi" gives 2 quads, the outlined text gives 18: the
    // first 16 are outline, the last 2 are the letters. All copies come before the first letter,
    // so no outline covers a neighbouring letter.
    ASSERT_EQ(quads.size(), plain * 9);
    // The outline's alpha of 1 is multiplied by the text's 0.5.
    for (std::size_t i = 0; i < plain * 8; ++i) EXPECT_EQ(quads[i].quad.color, Vector4(0, 0, 0, 0.5f)) << i;
    for (std::size_t i = plain * 8; i < quads.size(); ++i) EXPECT_EQ(quads[i].quad.color, Vector4(1, 1, 1, 0.5f)) << i;
    // Index plain * 8 is the first letter and index 0 its first copy, shifted left and down by the
    // width of 2. The canvas has scale 1 here, so units are pixels.
    const Vector4 glyph = quads[plain * 8].quad.rect, leftBelow = quads[0].quad.rect;
    EXPECT_FLOAT_EQ(leftBelow.x, glyph.x - 2.0f);
    EXPECT_FLOAT_EQ(leftBelow.y, glyph.y - 2.0f);
    EXPECT_EQ(f.rendering().LastFrameStats().quadDrawCalls, 1u);
}

TEST_F(UiBatchingTest, ARepeatedGlyphIsOneAtlasEntryAndEachFontSizeIsOpenedOnce) {
    if (!HasFont()) GTEST_SKIP() << "no DejaVu font installed";
    engine::Text* changing = AddText(canvas, "AAAA", {0, 0});
    AddText(canvas, "A A", {0, 100});
    AddText(canvas, "AB", {0, 200}, 40.0f);
    f.Frame();
    // Quads of the same atlas entry share their uv corners, so the number of different corners is
    // the number of entries in use.
    std::set<std::pair<float, float>> corners;
    // By the bottom right: the box may cut the clear edge of a line's first glyph.
    for (const auto& quad : f.null->LastFrame().quads) corners.insert({quad.quad.uv.z, quad.quad.uv.w});
    EXPECT_EQ(corners.size(), 3u) << "A at 24, A and B at 40";
    for (int frame = 0; frame < 5; ++frame) {
        changing->text = "Count " + std::to_string(frame);
        f.Frame();
    }
    // One open for size 24 and one for 40. The five further frames bring new letters at 24, which
    // must come from the font that is already open.
    EXPECT_EQ(f.ui().Fonts().FontOpens(), 2u);
    EXPECT_EQ(f.ui().Atlas().PageCount(), 1u);
}

}  // namespace
