// The cloud pictures made at load: seamless, the same for the same seed,
// clouded by the authored share, and pushed to the shaders.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "game/views/weather/CloudTexture.h"
#include "game/views/weather/GlobalWorldVisuals.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::CloudTexture;
using canopy::CloudTextureSettings;

// Checks generated cloud images first through the static functions of CloudTexture and then
// through a component loaded from a template. The share helper reduces a mask to one number, the
// fraction of pixels whose first channel is above 127, and the cover test compares those
// fractions. The last test follows the textures from authored settings to the component and on to
// a set of shader properties.
float CloudShare(const engine::Image& image) {
    int clouded = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) clouded += image.rgba[i] > 127 ? 1 : 0;
    return static_cast<float>(clouded) / static_cast<float>(image.width * image.height);
}

TEST(CloudTextureTest, TheNoiseTilesAcrossTheEdges) {
    const CloudTextureSettings settings{.size = 32, .cells = 3, .octaves = 3, .seed = 5};
    // Column 32 lies one past the last column of a 32 wide picture, so it must match column 0. The
    // loop samples 0, 7, 14, 21 and 28, and the second check reuses the same number as the column
    // to test the rows.
    for (int y = 0; y < 32; y += 7) {
        EXPECT_NEAR(CloudTexture::Noise(settings, 32, y, 5), CloudTexture::Noise(settings, 0, y, 5), 1e-5f);
        EXPECT_NEAR(CloudTexture::Noise(settings, y, 32, 5), CloudTexture::Noise(settings, y, 0, 5), 1e-5f);
    }
}

TEST(CloudTextureTest, TheSameSeedGivesTheSameClouds) {
    const CloudTextureSettings a{.size = 16, .seed = 3};
    CloudTextureSettings b = a;
    b.seed = 4;
    // Two separate calls, compared byte for byte, so no state may carry over from one to the next.
    EXPECT_EQ(CloudTexture::Mask(a).rgba, CloudTexture::Mask(a).rgba);
    EXPECT_NE(CloudTexture::Mask(a).rgba, CloudTexture::Mask(b).rgba);
    const engine::Image bend = CloudTexture::Distortion(a);
    EXPECT_NE(bend.Pixel(3, 3)[0], bend.Pixel(3, 3)[1]) << "two independent channels";
}

TEST(CloudTextureTest, MoreCoverCloudsMoreOfTheSky) {
    // Below any possible share, so the first cover value passes. Later ones may equal the one
    // before but not fall under it.
    float last = -1.0f;
    for (const float cover : {0.0f, 0.3f, 0.6f, 1.0f}) {
        const float share = CloudShare(CloudTexture::Mask({.size = 64, .cover = cover, .softness = 0.05f}));
        EXPECT_GE(share, last) << cover;
        last = share;
    }
    // Exact comparison works at the ends: 0 of 4096 pixels divides to 0 and 4096 of 4096 to 1,
    // even with a soft edge.
    EXPECT_EQ(CloudShare(CloudTexture::Mask({.size = 64, .cover = 0.0f, .softness = 0.05f})), 0.0f);
    EXPECT_EQ(CloudShare(CloudTexture::Mask({.size = 64, .cover = 1.0f, .softness = 0.05f})), 1.0f);
}

TEST(CloudTextureTest, TheAuthoredTexturesRepeatAndReachTheShadersUnderTheirNames) {
    testing_support::GameTestRuntime t;
    // The template has to be written before Instantiate asks for it by name.
    t.content_.Write("Templates/Sky.json",
                     {{"name", "Sky"},
                      {"components",
                       {{{"$type", "GlobalWorldVisuals"},
                         {"CloudsMask", {{"size", 16}, {"seed", 2}}},
                         {"CloudsDistortion", {{"size", 8}}}}}}});
    t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* sky = t.runtime->Templates().Instantiate("Sky", nullptr);
    auto* visuals = sky->GetComponent<canopy::GlobalWorldVisuals>();
    ASSERT_NE(visuals->CloudsMask, nullptr);
    EXPECT_EQ(visuals->CloudsMask->Pixels().width, 16);
    EXPECT_EQ(visuals->CloudsDistortion->Pixels().width, 8);
    EXPECT_EQ(visuals->CloudsMask->Wrap(), engine::TextureWrap::Repeat);
    engine::ShaderProperties globals;
    visuals->Push(globals, 0.1f);
    // Compares pointers: the shaders get the component's own texture, not an equal copy.
    EXPECT_EQ(globals.FindTexture("_CloudsMask"), visuals->CloudsMask.get());
    EXPECT_EQ(globals.FindTexture("_CloudsDistortion"), visuals->CloudsDistortion.get());
}

}  // namespace
