/*
 * Compares small grey images that differ in a known number of bytes, to check the tolerance, the
 * share of changed pixels, and how alpha and unequal sizes are treated.
 */
#include <gtest/gtest.h>

#include "engine/render/ImageDifference.h"

namespace {

engine::Image Filled(int width, int height, std::uint8_t grey) {
    engine::Image image(width, height);
    // Four bytes per pixel, the last being alpha, kept opaque.
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = (i % 4 == 3) ? 255 : grey;
    return image;
}

TEST(ImageDifferenceTest, CountsThePixelsThatMoveBeyondTheTolerance) {
    struct Case {
        int changed;
        std::uint8_t to;
        double share;
    };
    const Case cases[] = {{0, 100, 0.0}, {1, 104, 0.0}, {1, 120, 0.25}, {4, 0, 1.0}};
    for (const Case& c : cases) {
        const engine::Image a = Filled(2, 2, 100);
        engine::Image b = a;
        // Changes the green byte of the first pixels. One of four is a share of 0.25; a step of 4
        // is tolerated, one of 20 is not.
        for (int i = 0; i < c.changed; ++i) b.rgba[static_cast<std::size_t>(i) * 4 + 1] = c.to;
        const auto difference = engine::ImageDifference::Of(a, b);
        EXPECT_TRUE(difference.sameSize);
        EXPECT_DOUBLE_EQ(difference.share, c.share) << c.changed << " to " << int(c.to);
    }
}

TEST(ImageDifferenceTest, AlphaIsLeftOutAndSizesMustMatch) {
    const engine::Image a = Filled(2, 2, 50);
    engine::Image b = a;
    b.rgba[3] = 0;
    EXPECT_EQ(engine::ImageDifference::Of(a, b).differingPixels, 0u);
    const auto other = engine::ImageDifference::Of(a, Filled(3, 2, 50));
    EXPECT_FALSE(other.sameSize);
    // Unequal sizes count as wholly different.
    EXPECT_DOUBLE_EQ(other.share, 1.0);
}

}  // namespace
