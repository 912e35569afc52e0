// Draws the UI with the real OpenGL backend on SDL's offscreen driver, over
// a world view. Skipped where no OpenGL 3.3 core context can be had.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/FontRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/OffscreenGl.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Image;
using engine::Vector4;

// Half the 540 x 960 reference on both axes, so a layout position is halved to get its pixel: a
// box at 200 with size 100 covers pixels 100 to 150. Other values here would move the pixel
// positions the tests read.
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

class UiGlRenderTest : public ::testing::Test {
protected:
    // The skip is looked at before the renderer, so a machine without a context is skipped while a
    // null renderer elsewhere counts as a failure. Both macros return from SetUp, and googletest
    // then leaves the test body out, so the bodies can use the fixture without a null check.
    void SetUp() override {
        auto renderer = gl.Open(WIDTH, HEIGHT);
        if (!gl.skip.empty()) GTEST_SKIP() << gl.skip;
        ASSERT_NE(renderer, nullptr) << gl.error;
        fixture = std::make_unique<ui_test::UiFixture>(engine::Vector2Int(WIDTH, HEIGHT));
        fixture->t.runtime->Rendering().SetRenderer(std::move(renderer));
    }

    // The fixture goes first: its runtime holds the renderer, whose GL objects can be released
    // only while the window's context exists. This also runs after a skip, when the fixture is
    // still null and the reset does nothing.
    void TearDown() override {
        fixture.reset();
        gl.window.reset();
    }

    // Runs one frame and reads it back. EXPECT stands here because the ASSERT macros need a
    // function returning void; after a failed capture the caller's own checks still run on the
    // returned image.
    Image Draw() {
        fixture->t.Frames(1);
        Image image;
        EXPECT_TRUE(fixture->t.runtime->Rendering().CaptureFrame(image));
        return image;
    }

    // The pixel at screen pixels from the bottom left.
    static std::array<std::uint8_t, 4> At(const Image& image, int x, int y) { return image.Pixel(x, image.height - 1 - y); }

    testing_support::OffscreenGl gl;
    std::unique_ptr<ui_test::UiFixture> fixture;
};

TEST_F(UiGlRenderTest, AnImageAndATextShowAtTheirRectanglesOverTheWorld) {
    // The world: a camera clearing to blue.
    engine::SceneObject* cameraObject = engine::SceneObject::CreateIn(*fixture->scene, "Camera");
    // Blue lets the checks tell the cleared world from the red box and the yellow text by channel.
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = Vector4(0.0f, 0.0f, 1.0f, 1.0f);

    // At 270 x 480 the 540 x 960 reference scales by one half.
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    fixture->Box(canvas, "Red", {40, 40}, {100, 60}, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    engine::RectTransform* label = fixture->Rect(canvas, "Label", {40, 400}, {400, 120});
    auto* text = label->GetSceneObject().AddComponent<engine::Text>();
    text->text = "HELLO";
    text->fontSize = 80.0f;
    text->color = Vector4(1.0f, 1.0f, 0.0f, 1.0f);
    text->alignment = engine::TextAnchor::MiddleCenter;

    const Image image = Draw();
    ASSERT_EQ(image.width, WIDTH);
    // The image covers (20, 20) to (70, 50) in pixels; blue around it.
    const auto inside = At(image, 45, 35);
    EXPECT_GT(inside[0], 240);
    EXPECT_LT(inside[2], 15);
    const auto outside = At(image, 100, 35);
    EXPECT_LT(outside[0], 15);
    EXPECT_GT(outside[2], 240);

    // Placed after the box checks, so those still count where no font is found.
    if (engine::FontRenderer::FontPath().empty()) GTEST_SKIP() << "no DejaVu font installed";
    // The text lies inside (20, 200) to (220, 260): yellow pixels there and
    // nowhere else.
    int yellowInside = 0, yellowOutside = 0;
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const auto p = At(image, x, y);
            // Half-covered glyph edges mix with the blue to about (128, 128, 128) and are not
            // counted; the red box fails on green.
            const bool yellow = p[0] > 200 && p[1] > 200 && p[2] < 60;
            const bool inRect = x >= 20 && x < 220 && y >= 200 && y < 260;
            (inRect ? yellowInside : yellowOutside) += yellow ? 1 : 0;
        }
    // The rectangle holds 200 x 60 = 12000 pixels; asking for 200 yellow ones shows that text was
    // drawn without tying the test to the exact shapes of a font.
    EXPECT_GT(yellowInside, 200);
    EXPECT_EQ(yellowOutside, 0);
}

TEST_F(UiGlRenderTest, AFadedImageBlendsWithWhatLiesBelow) {
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    fixture->Box(canvas, "White", {0, 0}, {540, 960}, Vector4(1.0f));
    fixture->Box(canvas, "HalfBlack", {0, 0}, {200, 200}, Vector4(0.0f, 0.0f, 0.0f, 0.5f));
    const Image image = Draw();
    const auto p = At(image, 50, 50);
    // Half of white 255 and half of black 0 is 127.5; the tolerance of 3 takes in rounding.
    EXPECT_NEAR(p[0], 128, 3);
    // The half black box ends at pixel 100, so the white is unchanged here.
    EXPECT_EQ(At(image, 200, 200)[0], 255);
}

TEST_F(UiGlRenderTest, ALaterQuadCoversAnEarlierOneInTheSameDraw) {
    if (engine::FontRenderer::FontPath().empty()) GTEST_SKIP() << "no DejaVu font installed";
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    fixture->Box(canvas, "Red", {0, 0}, {540, 200}, Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    auto* text = fixture->Rect(canvas, "Label", {0, 0}, {540, 200})->GetSceneObject().AddComponent<engine::Text>();
    text->text = "WWWW";
    text->fontSize = 160.0f;
    text->color = Vector4(1.0f, 1.0f, 0.0f, 1.0f);
    // Blue over the right half of the text.
    fixture->Box(canvas, "Blue", {270, 0}, {270, 200}, Vector4(0.0f, 0.0f, 1.0f, 1.0f));
    const Image image = Draw();
    // One draw call holds the red, the text and the blue, so what covers what depends on the order
    // of the quads inside it, not on the order of draws.
    EXPECT_EQ(fixture->t.runtime->Rendering().LastFrameStats().quadDrawCalls, 1u);
    int yellowLeft = 0, yellowRight = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < WIDTH; ++x) {
            const auto p = At(image, x, y);
            const bool yellow = p[0] > 200 && p[1] > 200 && p[2] < 60;
            (x < 135 ? yellowLeft : yellowRight) += yellow ? 1 : 0;
        }
    EXPECT_GT(yellowLeft, 200) << "the text shows over the red";
    EXPECT_EQ(yellowRight, 0) << "the blue drawn after it hides it";
    EXPECT_GT(At(image, 200, 50)[2], 240);
}

TEST_F(UiGlRenderTest, AMaskCutsItsChildrenToItsRectangle) {
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    // Fully transparent, so the white read below comes from the child.
    engine::UiImage* viewport = fixture->Box(canvas, "Viewport", {100, 100}, {200, 200}, Vector4(0.0f));
    viewport->GetSceneObject().AddComponent<engine::RectMask>();
    // The child starts 100 left of the viewport and is 400 wide, pixels 0 to 200, so x 45 and x
    // 151 would be white if the mask did not cut it.
    fixture->Box(&viewport->GetSceneObject(), "Wide", {-100, 0}, {400, 200}, Vector4(1.0f));
    const Image image = Draw();
    // At half scale the viewport covers (50, 50) to (150, 150) in pixels.
    EXPECT_EQ(At(image, 60, 100)[0], 255);
    EXPECT_EQ(At(image, 149, 100)[0], 255);
    EXPECT_EQ(At(image, 45, 100)[0], 0);
    EXPECT_EQ(At(image, 151, 100)[0], 0);
    EXPECT_EQ(At(image, 100, 151)[0], 0);
}

TEST_F(UiGlRenderTest, APictureAddedToAnUploadedAtlasPageShowsNextFrame) {
    auto filled = [](std::uint8_t r, std::uint8_t g) {
        Image image(8, 8);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            image.rgba[i] = r;
            image.rgba[i + 1] = g;
            image.rgba[i + 3] = 255;
        }
        return image;
    };
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    fixture->ui().Sprites().Add("Red", filled(255, 0));
    fixture->Box(canvas, "First", {0, 0}, {100, 100})->sprite = "Red";
    EXPECT_EQ(At(Draw(), 25, 25)[0], 255);

    // Added after a frame has drawn the red sprite, so the new picture has to reach the texture in
    // a later upload; the red check below shows that the old one survives it.
    fixture->ui().Sprites().Add("Green", filled(0, 255));
    fixture->Box(canvas, "Second", {200, 0}, {100, 100})->sprite = "Green";
    const Image image = Draw();
    EXPECT_EQ(At(image, 25, 25)[0], 255);
    EXPECT_EQ(At(image, 125, 25)[1], 255);
    EXPECT_EQ(At(image, 125, 25)[0], 0);
}

TEST_F(UiGlRenderTest, AColourGlyphShowsInItsOwnColoursOverItsTile) {
    if (engine::ColorGlyphs::FontPath().empty()) GTEST_SKIP() << "no colour emoji font installed (fonts-noto-color-emoji)";
    engine::SceneObject* canvas = &fixture->AddCanvas()->GetSceneObject();
    // A white tile at (20, 20) to (120, 120) in pixels with a banana on it.
    fixture->Box(canvas, "Tile", {40, 40}, {200, 200})->glyph = "\xF0\x9F\x8D\x8C";
    const Image image = Draw();
    int yellow = 0, white = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 120; ++x) {
            const auto p = At(image, x, y);
            // Looser than the yellow of the text tests, since a glyph picture is shaded. This test
            // wants blue below 120 and the white one above 250, so no pixel counts twice.
            if (p[0] > 200 && p[1] > 150 && p[2] < 120) ++yellow;
            if (p[0] > 250 && p[1] > 250 && p[2] > 250) ++white;
        }
    EXPECT_GT(yellow, 500) << "the banana keeps its yellow";
    EXPECT_GT(white, 500) << "the tile shows around it";
}

}  // namespace
