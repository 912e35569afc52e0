/*
 * Writes generated pictures to a temporary folder and reads them back to check the PNG round trip
 * and the logging of failures, then checks colour statistics on small pictures built in memory.
 * The tests fill and compare the rgba bytes directly: four to a pixel, row after row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ImageStats.h"
#include "engine/render/PngFile.h"
#include "support/TestRuntime.h"

namespace {

using engine::Image;
using engine::ImageStats;

Image Striped(int width, int height, int stripes) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The cast widens the row offset before it is multiplied, so the index is not computed
            // in int.
            std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Integer division yields bands from 0 to stripes - 1: at width 37 with 5 stripes, x =
            // 36 gives 180 / 37 = 4 and a red of 160. Green varies by row and blue by column, so a
            // shifted or flipped picture would not compare equal.
            const int stripe = x * stripes / width;
            p[0] = static_cast<std::uint8_t>(stripe * 40);
            p[1] = static_cast<std::uint8_t>(255 - y);
            p[2] = static_cast<std::uint8_t>(x);
            p[3] = 255;
        }
    return image;
}

TEST(PngFileTest, WhatIsWrittenReadsBackPixelForPixel) {
    testing_support::TempFolder folder;
    const Image image = Striped(37, 21, 5);
    const auto file = folder.Path() / "shot.png";
    ASSERT_TRUE(engine::PngFile::Write(file, image));
    const auto read = engine::PngFile::Read(file);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->width, 37);
    EXPECT_EQ(read->height, 21);
    EXPECT_EQ(read->rgba, image.rgba);
    EXPECT_EQ(read->Pixel(36, 0), image.Pixel(36, 0));
}

TEST(PngFileTest, FailuresAreLoggedWithTheFile) {
    testing_support::TempFolder folder;
    // The sink has to exist before the failing calls so that it receives their messages. Each of
    // the two writes and two reads below logs exactly one error.
    engine::MemoryLogSink log;
    EXPECT_FALSE(engine::PngFile::Write(folder.Path() / "empty.png", Image()));
    EXPECT_FALSE(engine::PngFile::Write(folder.Path() / "no" / "such" / "folder.png", Striped(4, 4, 2)));
    std::ofstream(folder.Path() / "text.png") << "not a picture";
    EXPECT_FALSE(engine::PngFile::Read(folder.Path() / "text.png").has_value());
    EXPECT_FALSE(engine::PngFile::Read(folder.Path() / "missing.png").has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
    EXPECT_TRUE(log.Contains("text.png"));
}

TEST(ImageStatsTest, TellsADrawnPictureFromABlankOne) {
    struct Case {
        const char* what;
        Image image;
        std::size_t colors;
        double share;
    };
    Image single(10, 10);
    for (std::size_t i = 0; i < single.rgba.size(); i += 4) single.rgba[i] = 200, single.rgba[i + 3] = 255;
    Image mostly = single;
    // Changes the red of the first pixel, leaving 99 of 100 alike, hence the share of 0.99.
    mostly.rgba[0] = 10;  // one pixel of another colour
    Image halves(10, 10);
    // The first half of the bytes is the top five rows; they turn green while the rest stay zero,
    // an even split.
    for (std::size_t i = 0; i < halves.rgba.size() / 2; i += 4) halves.rgba[i + 1] = 255;
    const Case cases[] = {
        {"one colour", single, 1, 1.0},
        {"one odd pixel", mostly, 2, 0.99},
        {"two halves", halves, 2, 0.5},
        {"empty", Image(), 0, 0.0},
    };
    for (const Case& c : cases) {
        const ImageStats stats = ImageStats::Of(c.image);
        EXPECT_EQ(stats.distinctColors, c.colors) << c.what;
        EXPECT_NEAR(stats.dominantShare, c.share, 1e-9) << c.what;
    }
    EXPECT_EQ(ImageStats::Of(single).dominantColor, (std::array<std::uint8_t, 4>{200, 0, 0, 255}));
    // Alpha does not make colours apart.
    Image alpha = single;
    alpha.rgba[3] = 0;
    EXPECT_EQ(ImageStats::Of(alpha).distinctColors, 1u);
}

}  // namespace
