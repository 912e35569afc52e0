// The UI atlas: pictures packed into shared pages without overlapping, each
// copied with its edge repeated around it, and new pages only when needed.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/AtlasPacker.h"
#include "engine/render/TextureAtlas.h"

namespace {

using engine::Image;
using engine::Vector2Int;

// The red level is what tells one picture from another once they share a page.
Image Filled(int width, int height, std::uint8_t red) {
    Image image(width, height);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = red;
        image.rgba[i + 3] = 255;
    }
    return image;
}

// The page pixel at a uv corner, stepped by whole pixels.
std::array<std::uint8_t, 4> PageAt(const engine::AtlasEntry& entry, float u, float v, int dx, int dy) {
    // A uv times the page size gives the pixel, so 0.5 on a page 64 wide is column 32. The far
    // corner, z and w, is exclusive: with no step it names the first pixel past the picture.
    const Image& page = entry.page->Pixels();
    return page.Pixel(static_cast<int>(u * static_cast<float>(page.width)) + dx,
                      static_cast<int>(v * static_cast<float>(page.height)) + dy);
}

TEST(AtlasPackerTest, PlacesRectanglesOnShelvesWithoutOverlapUntilThePageIsFull) {
    engine::AtlasPacker packer(Vector2Int(64, 64));
    std::vector<engine::Vector4> placed;
    // The first two squares leave 24 columns beside them, enough for the 10x10. That leaves 14,
    // too few for the later 20x10, and the 64x20 needs a full row to itself.
    const Vector2Int sizes[] = {{20, 20}, {20, 20}, {10, 10}, {64, 20}, {20, 10}, {40, 14}};
    for (const Vector2Int size : sizes) {
        const auto at = packer.Place(size);
        ASSERT_TRUE(at) << size.x << "x" << size.y;
        EXPECT_LE(at->x + size.x, 64);
        EXPECT_LE(at->y + size.y, 64);
        const engine::Vector4 rect(at->x, at->y, at->x + size.x, at->y + size.y);
        // Two rectangles are apart when one ends where the other begins, or earlier, on either
        // axis. Ends are exclusive, so columns 0 to 20 and 20 to 40 may touch.
        for (const auto& other : placed)
            EXPECT_TRUE(rect.z <= other.x || other.z <= rect.x || rect.w <= other.y || other.w <= rect.y)
                << "overlaps at " << at->x << "," << at->y;
        placed.push_back(rect);
    }
    // A small rectangle fills the gap of a shelf before opening a new one.
    EXPECT_EQ(placed[2].y, 0.0f);
    EXPECT_FALSE(packer.Place(Vector2Int(64, 20))) << "no room left for a full row";
    EXPECT_FALSE(packer.Place(Vector2Int(65, 1))) << "wider than the page";
}

TEST(TextureAtlasTest, PicturesShareAPageEachCopiedWithItsEdgeRepeated) {
    engine::TextureAtlas atlas(Vector2Int(64, 64));
    const auto red = atlas.Add(Filled(8, 4, 200));
    const auto dark = atlas.Add(Filled(6, 6, 50));
    ASSERT_TRUE(red && dark);
    EXPECT_EQ(red->page, dark->page);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(red->size, Vector2Int(8, 4));
    // The uv covers the picture alone, without the repeated edge around it.
    EXPECT_FLOAT_EQ((red->uv.z - red->uv.x) * 64.0f, 8.0f);
    EXPECT_FLOAT_EQ((red->uv.w - red->uv.y) * 64.0f, 4.0f);
    // Inside, and one pixel beyond each corner, the picture's own colour.
    EXPECT_EQ(PageAt(*red, red->uv.x, red->uv.y, 0, 0)[0], 200);
    EXPECT_EQ(PageAt(*red, red->uv.x, red->uv.y, -1, -1)[0], 200);
    // The far corner is exclusive, so a step of 0 already lands on the repeated edge, while the -1
    // used for the dark picture steps back to its last own pixel.
    EXPECT_EQ(PageAt(*red, red->uv.z, red->uv.w, 0, 0)[0], 200);
    EXPECT_EQ(PageAt(*dark, dark->uv.z, dark->uv.w, -1, -1)[0], 50);
    EXPECT_FALSE(atlas.Add(Image())) << "an empty picture has no place";
}

TEST(TextureAtlasTest, AFullPageStartsAnotherAndAnOversizedPictureGetsItsOwn) {
    engine::TextureAtlas atlas(Vector2Int(32, 32));
    const auto first = atlas.Add(Filled(30, 20, 1));
    // The repeated edge adds a pixel on each side, so each picture takes 32x22. Two of them need
    // 44 rows and the page has 32.
    const auto second = atlas.Add(Filled(30, 20, 2));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->page, second->page);
    const auto large = atlas.Add(Filled(50, 40, 3));
    ASSERT_TRUE(large);
    // The picture's 50 columns plus one edge pixel on each side: its page is made to fit it, not
    // to the shared size.
    EXPECT_EQ(large->page->Pixels().width, 52);
    // The shared page keeps taking pictures after the large one.
    const auto small = atlas.Add(Filled(4, 4, 4));
    ASSERT_TRUE(small);
    // The first page also has 10 rows left, enough for the 6 needed, but the newest shared page is
    // the one that takes the picture.
    EXPECT_EQ(small->page, second->page);
    EXPECT_EQ(atlas.PageCount(), 3u);
}

TEST(TextureAtlasTest, AddingAPictureChangesThePageVersionSoBackendsUploadAgain) {
    engine::TextureAtlas atlas(Vector2Int(32, 32));
    const auto first = atlas.Add(Filled(4, 4, 1));
    ASSERT_TRUE(first);
    const auto version = first->page->Version();
    atlas.Add(Filled(4, 4, 2));
    // Both pictures fit on one page, so the entry handed out earlier sees the new version through
    // its own page pointer.
    EXPECT_GT(first->page->Version(), version);
}

TEST(AtlasEntryTest, MapsAPartOfThePictureIntoItsPlaceOnThePage) {
    engine::AtlasEntry entry;
    entry.uv = engine::Vector4(0.5f, 0.25f, 0.75f, 0.75f);
    EXPECT_EQ(entry.Map(engine::Vector4(0, 0, 1, 1)), entry.uv);
    // Each part is scaled by the entry's extent and moved to its corner: x is 0.5 + 0.5 * 0.25 =
    // 0.625 and y is 0.25 + 0.5 * 0.5 = 0.5.
    EXPECT_EQ(entry.Map(engine::Vector4(0.5f, 0.5f, 1.0f, 1.0f)), engine::Vector4(0.625f, 0.5f, 0.75f, 0.75f));
}

}  // namespace
