// Draws with the real OpenGL backend on SDL's offscreen driver. Skipped where
// no OpenGL 3.3 core context can be had that way.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/ImageStats.h"
#include "engine/render/Material.h"
#include "engine/render/PngFile.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "support/OffscreenGl.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using engine::Image;
using engine::Material;
using engine::PrimitiveShape;
using engine::Vector3;
using engine::Vector4;

// The 9 to 16 shape gives the view width quoted at LookDown: half the height is 10 tan 30, about
// 5.77 units, and 0.5625 of that is about 3.25.
constexpr int WIDTH = 180;
constexpr int HEIGHT = 320;

// Holds an offscreen window and a runtime that draws into it. A test arranges the scene, usually
// through LookDown, calls Draw for one frame's pixels and compares single pixels with colours
// computed by hand. Tests that loop over cases call NewScene to start each one from an empty
// runtime.
class GlRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = gl.Open(WIDTH, HEIGHT);
        // The skip reason is looked at before the pointer, so a machine that can't give a context
        // skips the test and does not fail it. TearDown still runs after a skip, with the fixture
        // pointer empty.
        if (!gl.skip.empty()) GTEST_SKIP() << gl.skip;
        ASSERT_NE(renderer, nullptr) << gl.error;
        fixture = std::make_unique<render_test::RenderFixture>();
        // The fixture starts with its own renderer, which this call replaces; the local pointer is
        // empty afterwards.
        fixture->rendering().SetRenderer(std::move(renderer));
    }

    // A fresh runtime drawing into the same window.
    void NewScene() {
        // The old runtime and its renderer go before the window is opened again, for the same
        // reason as in TearDown.
        fixture.reset();
        auto renderer = gl.Open(WIDTH, HEIGHT);
        ASSERT_NE(renderer, nullptr) << gl.error;
        fixture = std::make_unique<render_test::RenderFixture>();
        fixture->rendering().SetRenderer(std::move(renderer));
    }

    void TearDown() override {
        // The renderer needs the window's context: it goes first.
        fixture.reset();
        gl.window.reset();
    }

    // A camera 10 units above the origin looking straight down (x from -3.2
    // to 3.2 in view), and flat light from straight above so that a top face
    // shows ambient + intensity.
    engine::Camera* LookDown() {
        engine::Camera* camera = fixture->AddCamera({0.0f, 10.0f, 0.0f}, 90.0f);
        camera->backgroundColor = Vector4(0.0f, 0.0f, 0.0f, 1.0f);
        auto& light = fixture->rendering().DefaultLighting();
        // The direction is the way the light travels, not the way to the light, so straight down
        // meets an upward normal head on.
        light.direction = Vector3(0.0f, -1.0f, 0.0f);
        light.color = Vector3(1.0f);
        light.intensity = 0.6f;
        light.ambient = Vector3(0.4f);
        return camera;
    }

    // Runs one frame and reads its pixels back. A failed capture marks the test as failed but does
    // not stop it, so callers still get an image, which PixelAt checks against its bounds.
    Image Draw() {
        fixture->t.Frames(1);
        Image image;
        EXPECT_TRUE(fixture->rendering().CaptureFrame(image));
        return image;
    }

    // The pixel under a world point, in an image whose rows run from the top.
    static std::array<std::uint8_t, 4> PixelAt(const Image& image, const engine::Camera& camera, const Vector3& world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x);
        // Screen y counts from the bottom and image rows from the top: with 320 rows, a screen y
        // of 0.5 is row 319 and one of 319.5 is row 0.
        const int y = image.height - 1 - static_cast<int>(screen.y);
        const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
        EXPECT_TRUE(inside) << "the point " << world.x << ", " << world.z << " is off screen";
        // A point outside the image fails the test and gives black, so Pixel is not called with a
        // bad index.
        return inside ? image.Pixel(x, y) : std::array<std::uint8_t, 4>{0, 0, 0, 0};
    }

    // Compares red, green and blue on the 0 to 255 scale, with 3 steps of slack for rounding.
    // Alpha is not compared.
    static void ExpectColor(const std::array<std::uint8_t, 4>& pixel, const Vector4& expected, const char* what) {
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(pixel[i], expected[i] * 255.0f, 3.0f) << what << ", channel " << i;
    }

    // Declared before the fixture because members are destroyed in reverse order, which lets the
    // renderer go before the window even without TearDown.
    testing_support::OffscreenGl gl;
    std::unique_ptr<render_test::RenderFixture> fixture;
};

TEST_F(GlRenderTest, TheTilesColourShowsAtItsProjectedCentre) {
    // FromHex returns an optional; it is read unchecked because this text is a valid colour.
    const Vector4 ochre = *engine::Color::FromHex("#C8A165");
    struct Case {
        const char* what;
        const char* material;
        std::string shader;
        Vector4 expected;
    };
    // Lit: the top faces the light, so ambient 0.4 + 0.6 of the light: the colour itself.
    const Case cases[] = {
        {"lit from above", "LitGround", std::string(Material::LIT), ochre},
        {"unlit", "FlatGround", std::string(Material::UNLIT), ochre},
    };
    for (const Case& c : cases) {
        NewScene();
        engine::Camera* camera = LookDown();
        // Get makes the material if the library has none of that name, so the shader can be set
        // before a renderer uses it.
        fixture->rendering().Materials().Get(c.material)->SetShader(c.shader);
        // Placed off centre along both x and z: a tile in the middle would look right even with an
        // image axis flipped.
        auto* tile = fixture->AddRenderer(PrimitiveShape::Hex, {1.0f, 0.0f, 0.5f}, c.material, ochre);
        const Image image = Draw();
        ASSERT_EQ(image.width, WIDTH);
        ASSERT_EQ(image.height, HEIGHT);
        ExpectColor(PixelAt(image, *camera, tile->GetSceneObject().localPosition), c.expected, c.what);
        // Off the tile the background shows.
        ExpectColor(PixelAt(image, *camera, {-2.0f, 0.0f, -3.0f}), Vector4(0.0f, 0.0f, 0.0f, 1.0f), c.what);
    }
}

TEST_F(GlRenderTest, LightAndMaterialValuesShadeTheTile) {
    engine::Camera* camera = LookDown();
    // Light at 60 degrees from the normal: half its strength on the top face.
    auto& light = fixture->rendering().DefaultLighting();
    // The vector normalises to about (0.866, -0.5, 0); reversed and dotted with the upward normal
    // it gives 0.5.
    light.direction = glm::normalize(Vector3(std::sqrt(3.0f), -1.0f, 0.0f));
    light.intensity = 1.0f;
    light.ambient = Vector3(0.1f);
    auto& material = *fixture->rendering().Materials().Get("Tinted");
    // The material colour multiplies the renderer's own, so green becomes 0.8 times 0.5, or 0.4,
    // while red and blue stay as they were.
    material.SetColor(Material::COLOR, Vector4(1.0f, 0.5f, 1.0f, 1.0f));
    fixture->AddRenderer(PrimitiveShape::Hex, {0.0f, 0.0f, 0.0f}, "Tinted", Vector4(0.8f, 0.8f, 0.4f, 1.0f));
    // Half opaque white over the black background: half grey.
    auto* glass = fixture->AddRenderer(PrimitiveShape::Hex, {2.0f, 0.0f, 0.0f}, "Unlit");
    // Writing through the renderer gives it a material copy of its own, and an opacity below one
    // is enough to have it blended.
    glass->SetFloat(Material::OPACITY, 0.5f);

    const Image image = Draw();
    // Ambient plus intensity 1 times the 0.5 above makes 0.6, so the tile should show 0.48, 0.24,
    // 0.24.
    const float shade = 0.1f + 0.5f;
    ExpectColor(PixelAt(image, *camera, {0.0f, 0.0f, 0.0f}), Vector4(0.8f * shade, 0.4f * shade, 0.4f * shade, 1.0f),
                "lit and tinted");
    ExpectColor(PixelAt(image, *camera, {2.0f, 0.0f, 0.0f}), Vector4(0.5f, 0.5f, 0.5f, 1.0f), "blended");
}

TEST_F(GlRenderTest, TheWorldTintSoftnessAndShadowStrengthShadeTheTile) {
    struct Case {
        const char* what;
        // Moves the point where light fades out past the edge: (0.5 + softness) / (1 + softness),
        // so softness 0.5 gives 1 / 1.5, about 0.667, and 0 leaves the plain 0.5.
        float softness;
        // Blends from full light at 0 to the lambert term at 1, so one half gives the middle of 1
        // and 0.5, which is 0.75.
        float shadowStrength;
        Vector4 tint;
        float shade;  // of the white tile, before the tint
    };
    // Light at 60 degrees from the normal: a lambert term of 0.5.
    const Case cases[] = {
        {"plain lambert", 0.0f, 1.0f, Vector4(1.0f), 0.1f + 0.5f},
        {"wrapped past the terminator", 0.5f, 1.0f, Vector4(1.0f), 0.1f + 1.0f / 1.5f},
        {"no shadow: the full light", 0.0f, 0.0f, Vector4(1.0f), 0.1f + 1.0f},
        {"half the shadow", 0.0f, 0.5f, Vector4(1.0f), 0.1f + 0.75f},
        {"tinted by the hour and the weather", 0.0f, 1.0f, Vector4(0.5f, 1.0f, 0.25f, 1.0f), 0.1f + 0.5f},
    };
    for (const Case& c : cases) {
        NewScene();
        engine::Camera* camera = LookDown();
        auto& light = fixture->rendering().DefaultLighting();
        light.direction = glm::normalize(Vector3(std::sqrt(3.0f), -1.0f, 0.0f));
        light.intensity = 1.0f;
        light.ambient = Vector3(0.1f);
        light.softness = c.softness;
        light.shadowStrength = c.shadowStrength;
        // Despite its name this value multiplies the finished colour, not just the ambient part:
        // the last row goes from 0.48 grey to 0.24, 0.48, 0.12.
        fixture->rendering().SetGlobalColor("AmbientColor", c.tint);
        fixture->AddRenderer(PrimitiveShape::Hex, {0.0f, 0.0f, 0.0f}, "Default", Vector4(0.8f, 0.8f, 0.8f, 1.0f));
        // The limit to 1 comes before the tint. The brightest row reaches 0.8 times 1.1, or 0.88,
        // so it takes effect only if a row's shade goes above 1.25.
        const Vector4 expected = glm::min(Vector4(0.8f * c.shade), Vector4(1.0f)) * c.tint;
        ExpectColor(PixelAt(Draw(), *camera, {0.0f, 0.0f, 0.0f}), Vector4(Vector3(expected), 1.0f), c.what);
    }
}

TEST_F(GlRenderTest, GlobalValuesReachEveryShader) {
    engine::Camera* camera = LookDown();
    // Fog fully on from 1 unit away: the tile 10 units down takes the fog colour.
    fixture->rendering().SetGlobalFloat("_FogStart", 0.0f);
    fixture->rendering().SetGlobalFloat("_FogEnd", 1.0f);
    fixture->rendering().SetGlobalColor("_FogColor", Vector4(0.2f, 0.4f, 0.6f, 1.0f));
    // Red tiles under a fog colour with little red: fog that is only partly applied would leave
    // too much red in the pixel.
    fixture->AddRenderer(PrimitiveShape::Hex, {0.0f, 0.0f, 0.0f}, "Default", Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    fixture->AddRenderer(PrimitiveShape::Hex, {2.0f, 0.0f, 0.0f}, "Unlit", Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // A material's own value comes before the global one.
    auto* clear = fixture->AddRenderer(PrimitiveShape::Hex, {-2.0f, 0.0f, 0.0f}, "Unlit", Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // An end no farther than the start leaves the fog off, so this tile stays red. The value sits
    // in this renderer's own copy, and the other "Unlit" tile keeps the global fog.
    clear->SetFloat("_FogEnd", 0.0f);

    const Image image = Draw();
    ExpectColor(PixelAt(image, *camera, {0.0f, 0.0f, 0.0f}), Vector4(0.2f, 0.4f, 0.6f, 1.0f), "lit");
    ExpectColor(PixelAt(image, *camera, {2.0f, 0.0f, 0.0f}), Vector4(0.2f, 0.4f, 0.6f, 1.0f), "unlit");
    ExpectColor(PixelAt(image, *camera, {-2.0f, 0.0f, 0.0f}), Vector4(1.0f, 0.0f, 0.0f, 1.0f), "own value");
}

TEST_F(GlRenderTest, TheScreenshotIsTheLastFrame) {
    LookDown();
    // Five tiles from x -2 to 2, alternating shapes, with red rising from 0 to 0.8 in steps of
    // 0.2.
    for (int i = 0; i < 5; ++i)
        fixture->AddRenderer(i % 2 ? PrimitiveShape::Sphere : PrimitiveShape::Hex,
                             {static_cast<float>(i) - 2.0f, 0.0f, 0.0f}, "Default",
                             Vector4(0.2f * static_cast<float>(i), 0.8f, 0.3f, 1.0f));
    const Image image = Draw();
    const engine::ImageStats stats = engine::ImageStats::Of(image);
    // A blank or one-coloured frame would fail here; otherwise the file comparison below could
    // pass on an empty picture.
    EXPECT_GT(stats.distinctColors, 4u);
    EXPECT_LT(stats.dominantShare, 0.99);

    testing_support::TempFolder folder;
    ASSERT_TRUE(fixture->rendering().SaveScreenshot(folder.Path() / "frame.png"));
    const auto read = engine::PngFile::Read(folder.Path() / "frame.png");
    ASSERT_TRUE(read.has_value());
    // PNG is lossless and no frame runs between the capture and the screenshot, so the bytes must
    // match exactly.
    EXPECT_EQ(read->rgba, image.rgba);
    EXPECT_EQ(fixture->rendering().GetRenderer()->Features().readsPixels, true);
    EXPECT_EQ(fixture->rendering().GetRenderer()->Features().presents, false) << "offscreen shows nothing";
}

}  // namespace
