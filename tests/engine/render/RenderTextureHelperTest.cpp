// Render-texture utilities: made cleared, drawn through a material's pass
// with the active target put back, blurred between two buffers, and a
// brush turned into a texture of one colour.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/RenderTextureHelper.h"

namespace {

using engine::Image;
using engine::RenderTexture;
using engine::RenderTextureHelper;
using engine::Texture;
using engine::Vector2Int;
using engine::Vector4;

// A picture whose top half is one grey level and bottom half another.
std::shared_ptr<Texture> Halves(int size, std::uint8_t top, std::uint8_t bottom) {
    // Row 0 is the top. With size 4, rows 0 and 1 get the top level and rows 2 and 3 the bottom;
    // an odd size gives its middle row to the bottom.
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int k = 0; k < 4; ++k)
                image.rgba[(static_cast<std::size_t>(y) * size + x) * 4 + k] = k == 3 ? 255 : (y < size / 2 ? top : bottom);
    return std::make_shared<Texture>(std::move(image));
}

// The active target is static state shared between tests. Clearing it in a destructor also covers
// a test that returns early from a failed ASSERT.
struct ActiveReset {
    ~ActiveReset() { RenderTexture::SetActive(nullptr); }
};

TEST(RenderTextureHelperTest, ANewTextureIsDescribedNamedAndTransparentBlack) {
    const auto texture = RenderTextureHelper::CreateRenderTexture({8, 4}, "Minimap");
    const engine::RenderTextureDescription& d = texture->Description();
    EXPECT_EQ(d.size, Vector2Int(8, 4));
    // The caller gives only a size and a name, so the values from here on are the helper's own
    // choices.
    EXPECT_EQ(d.depthBits, 16);
    EXPECT_EQ(d.colorBits, 32);
    EXPECT_EQ(d.antiAliasing, 4);
    EXPECT_FALSE(d.mipMaps);
    EXPECT_FALSE(d.dynamicScaling);
    EXPECT_EQ(d.filter, engine::TextureFilter::Trilinear);
    EXPECT_EQ(texture->Wrap(), engine::TextureWrap::Clamp);
    EXPECT_EQ(texture->Name(), "Minimap");
    EXPECT_EQ(texture->Pixels().width, 8);
    for (std::uint8_t byte : texture->Pixels().rgba) EXPECT_EQ(byte, 0);
    EXPECT_EQ(RenderTextureHelper::CreateRenderTexture({2, 2}, "")->Name(), "");
}

TEST(RenderTextureHelperTest, ClearingFillsTheTextureAndPutsTheActiveTargetBack) {
    ActiveReset reset;
    const auto screenSide = RenderTextureHelper::CreateRenderTexture({2, 2}, "Before");
    const auto texture = RenderTextureHelper::CreateRenderTexture({2, 2}, "Cleared");
    // Another texture is made active first, so that putting it back can be told from leaving the
    // cleared texture or nothing active.
    RenderTexture::SetActive(screenSide.get());
    RenderTextureHelper::ClearRenderTexture(*texture, Vector4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(RenderTexture::Active(), screenSide.get());
    const auto p = texture->Pixels().Pixel(1, 1);
    EXPECT_EQ(p[0], 255);
    EXPECT_EQ(p[1], 0);
    // 0.5 * 255 is 127.5, which rounds up to 128; cutting the fraction off would give 127.
    EXPECT_EQ(p[3], 128);
}

TEST(RenderTextureHelperTest, ChannelsComeFromTheRedOfEachTextureWithTheQuadUpsideDown) {
    ActiveReset reset;
    const auto target = RenderTextureHelper::CreateRenderTexture({4, 4}, "Packed");
    engine::Material material("Pack", "Hidden/ChannelCombine");
    // Only the red source differs between its halves, so red alone shows which way up the quad was
    // drawn. Green and blue come from flat pictures of 128 and 0.
    RenderTextureHelper::CombineChannels(*target, material, Halves(4, 255, 0), Halves(4, 128, 128), Halves(4, 0, 0));
    // Nothing was active before the call, so null is the target that was put back.
    EXPECT_EQ(RenderTexture::Active(), nullptr);
    EXPECT_NE(material.Properties().FindTexture("_ChannelR"), nullptr);
    // v runs against y: the target's top row reads the source's bottom.
    const auto top = target->Pixels().Pixel(1, 0);
    const auto bottom = target->Pixels().Pixel(1, 3);
    // Target row 0 reads source row 3, which is 0, and target row 3 reads source row 0, which is
    // 255.
    EXPECT_EQ(top[0], 0);
    EXPECT_EQ(bottom[0], 255);
    EXPECT_EQ(top[1], 128);
    EXPECT_EQ(top[2], 0);
    EXPECT_EQ(top[3], 255);
}

TEST(RenderTextureHelperTest, BlurringSpreadsALightAndLeavesTheLastResultInBufferB) {
    ActiveReset reset;
    Image dot(5, 5);
    // One white pixel at the centre, (2, 2), of the 5x5 picture.
    for (int k = 0; k < 4; ++k) dot.rgba[(2 * 5 + 2) * 4 + k] = 255;
    const auto source = std::make_shared<Texture>(std::move(dot));
    auto a = RenderTextureHelper::CreateRenderTexture({5, 5}, "A");
    auto b = RenderTextureHelper::CreateRenderTexture({5, 5}, "B");
    // The call takes a and b by reference and may exchange them, so the address is kept to tell
    // which buffer ends up where.
    const RenderTexture* firstA = a.get();
    engine::Material blur("Blur", "Hidden/Blur");

    RenderTextureHelper::BlurRenderTexture(source, a, b, {5, 5}, 1, blur);
    EXPECT_EQ(b.get(), firstA) << "swapped";
    // The pixel touches the centre diagonally, so an average over 3x3 pixels holds the light once:
    // 255 / 9 is 28. The corner is two pixels away and one pass does not reach it.
    EXPECT_NEAR(b->Pixels().Pixel(1, 1)[0], 255 / 9, 1);
    EXPECT_EQ(b->Pixels().Pixel(0, 0)[0], 0);

    RenderTextureHelper::BlurRenderTexture(source, a, b, {5, 5}, 2, blur);
    // The second pass averages the 28 at (1, 1) into the corner, about 28 / 9 = 3, which is small
    // but above 0.
    EXPECT_GT(b->Pixels().Pixel(0, 0)[0], 0) << "a second pass spreads it further";
    EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST(RenderTextureHelperTest, ACircleTextureHasTheColourAndTheBrushAlpha) {
    Image brush(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) brush.rgba[(static_cast<std::size_t>(y) * 3 + x) * 4 + 3] = static_cast<std::uint8_t>(25 * (y * 3 + x));
    const Texture brushTexture(std::move(brush));
    // The size of 4 is one more than the brush, to reach past its edge. The colour's own alpha of
    // 0.1 must not show in the result.
    const auto circle = RenderTextureHelper::CreateCircleTexture(brushTexture, Vector4(1.0f, 0.5f, 0.0f, 0.1f), 4);
    ASSERT_EQ(circle->Pixels().width, 4);
    struct Case {
        int x, y;
        int alpha;
    };
    // (2, 1) is brush pixel 5, so 5 * 25 = 125, and (1, 2) is pixel 7, so 175. (3, 3) lies outside
    // the brush and falls back to (2, 2), pixel 8, so 200.
    for (const Case c : {Case{0, 0, 0}, Case{2, 1, 125}, Case{1, 2, 175}, Case{3, 3, 200}}) {
        const auto p = circle->Pixels().Pixel(c.x, c.y);
        EXPECT_EQ(p[0], 255);
        EXPECT_EQ(p[1], 128);
        EXPECT_EQ(p[2], 0);
        EXPECT_EQ(p[3], c.alpha) << c.x << "," << c.y << ": past the brush's edge its edge pixel";
    }
}

TEST(RenderTextureHelperTest, CombiningRenderTexturesIsNotMade) {
    EXPECT_THROW(RenderTextureHelper::CombineRenderTextures(), std::logic_error);
}

}  // namespace
