// Icons from the colour emoji font: a glyph reaches the UI's atlas once and
// in colour, an image draws it over its tile in the same run, and without
// the font nothing breaks.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/ColorGlyphs.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Vector4;

// Spelled out as UTF-8 bytes, so what the tests pass on does not hang on how the compiler reads
// the source file's encoding.
const std::string ROCK = "\xF0\x9F\xAA\xA8";    // 🪨
const std::string BANANA = "\xF0\x9F\x8D\x8C";  // 🍌

// An empty path means that no colour emoji font was found. The tests that need real pictures skip
// on it, so a machine without the font reports a skip and not a failure.
bool HasEmojiFont() { return !engine::ColorGlyphs::FontPath().empty(); }

// Pixels of the entry's part of its page that are clearly drawn and have a
// hue: neither white nor any grey.
int ColouredPixels(const engine::AtlasEntry& entry) {
    const engine::Image& page = entry.page->Pixels();
    // The entry's uv are fractions of its page while its size is in pixels, so the corner is
    // scaled up first. With uv.x at 0.25 on a page 512 wide, the scan starts at column 128.
    const int x0 = static_cast<int>(entry.uv.x * static_cast<float>(page.width));
    const int y0 = static_cast<int>(entry.uv.y * static_cast<float>(page.height));
    int coloured = 0;
    for (int y = y0; y < y0 + entry.size.y; ++y)
        for (int x = x0; x < x0 + entry.size.x; ++x) {
            const auto p = page.Pixel(x, y);
            // The alpha test leaves out soft, half clear edges. A grey has three equal channels,
            // so one difference is enough: (200, 200, 190) counts, (255, 255, 255) does not.
            if (p[3] > 128 && (p[0] != p[1] || p[1] != p[2])) ++coloured;
        }
    return coloured;
}

TEST(ColorGlyphs, AGlyphReachesTheAtlasOnceInColourAndShrunkToThePictureSize) {
    if (!HasEmojiFont()) GTEST_SKIP() << "no colour emoji font installed (fonts-noto-color-emoji)";
    engine::TextureAtlas atlas;
    engine::ColorGlyphs glyphs(atlas);
    const engine::AtlasEntry* rock = glyphs.Find(ROCK);
    ASSERT_NE(rock, nullptr);
    // A tenth of the area leaves room for clear corners and for white or grey parts. An entry of
    // 64 x 64 would need more than 409 coloured pixels.
    EXPECT_GT(ColouredPixels(*rock), rock->size.x * rock->size.y / 10) << "drawn in the font's colours, not white";
    EXPECT_LE(std::max(rock->size.x, rock->size.y), engine::ColorGlyphs::PICTURE_SIZE);
    // Together with the check above, this pins the longer side to PICTURE_SIZE or one pixel less,
    // which leaves room for rounding.
    EXPECT_GE(std::max(rock->size.x, rock->size.y), engine::ColorGlyphs::PICTURE_SIZE - 1);
    // Compares addresses, not contents. The rock entry is also read again after the banana is
    // added, so an entry has to stay where it is while the atlas fills.
    EXPECT_EQ(glyphs.Find(ROCK), rock) << "kept, not drawn again";
    const engine::AtlasEntry* banana = glyphs.Find(BANANA);
    ASSERT_NE(banana, nullptr);
    EXPECT_NE(banana->uv, rock->uv);
    EXPECT_EQ(banana->page, rock->page);
    EXPECT_EQ(glyphs.Size(), 2u);
    EXPECT_EQ(atlas.PageCount(), 1u);
}

TEST(ColorGlyphs, HoldsOnlyWhatTheFontDraws) {
    if (!HasEmojiFont()) GTEST_SKIP() << "no colour emoji font installed (fonts-noto-color-emoji)";
    engine::TextureAtlas atlas;
    engine::ColorGlyphs glyphs(atlas);
    // Holds has to answer for whole strings: a selector after an emoji does not spoil it, while a
    // plain letter, an empty string and a selector without an emoji are refused.
    const struct {
        std::string glyph;
        bool held;
    } cases[] = {
        {ROCK, true},
        {BANANA + "\xEF\xB8\x8F", true},  // with the emoji presentation selector
        {"\xE2\x9C\x85", true},            // ✅
        {"A", false},
        {"", false},
        {"\xEF\xB8\x8F", false},  // a selector alone draws nothing
    };
    for (const auto& c : cases) EXPECT_EQ(glyphs.Holds(c.glyph), c.held) << "'" << c.glyph << "'";
    EXPECT_EQ(glyphs.Find("A"), nullptr);
}

TEST(ColorGlyphs, WithoutTheFontItSaysSoOnceAndFindsNothing) {
    // The sink is made before the glyphs, so it hears the warning whether it comes from the
    // constructor or from the first lookup.
    engine::MemoryLogSink sink;
    engine::TextureAtlas atlas;
    engine::ColorGlyphs glyphs(atlas, "/nonexistent/NoEmoji.ttf");
    EXPECT_EQ(glyphs.Find(ROCK), nullptr);
    EXPECT_FALSE(glyphs.Holds(BANANA));
    EXPECT_EQ(glyphs.Find(BANANA), nullptr);
    // Two Finds and one Holds have failed by now, yet the warning came once. Without that, a
    // screen full of icons would repeat it for each one.
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(sink.Contains("fonts-noto-color-emoji"));
    // A failed lookup must not cost a page of the atlas.
    EXPECT_EQ(atlas.PageCount(), 0u);
}

TEST(ColorGlyphs, AnImageDrawsItsGlyphOverItsTileFromTheSameAtlasInOneRun) {
    if (!HasEmojiFont()) GTEST_SKIP() << "no colour emoji font installed (fonts-noto-color-emoji)";
    ui_test::UiFixture f;
    engine::SceneObject* canvas = &f.AddCanvas()->GetSceneObject();
    const Vector4 tile(0.9f, 0.85f, 0.7f, 0.5f);
    // Images 0 and 1 share the rock and image 2 has the banana, so the frame holds both a repeated
    // glyph and a second one. The tile's alpha of 0.5 is there to show up in the glyph's colour
    // below.
    for (int i = 0; i < 3; ++i) f.Box(canvas, "Icon", {100.0f * i, 0.0f}, {80, 40}, tile)->glyph = i == 2 ? BANANA : ROCK;
    const auto& quads = f.Frame().quads;
    ASSERT_EQ(quads.size(), 6u) << "a tile and a glyph per image";
    const engine::AtlasEntry* rock = f.ui().Glyphs().Find(ROCK);
    ASSERT_NE(rock, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Quads come in pairs, the tile before its glyph, because later quads draw on top. Image 1
        // has its tile at index 2 and its glyph at index 3.
        const auto& back = quads[2 * i].quad;
        const auto& glyph = quads[2 * i + 1];
        EXPECT_EQ(back.texture, nullptr);
        EXPECT_EQ(glyph.textureId, rock->page->Id());
        EXPECT_EQ(glyph.quad.color, Vector4(1.0f, 1.0f, 1.0f, 0.5f)) << "untinted, faded with its image";
        // The tile is 80 x 40, so the glyph's longer side is 40 * 0.78 = 31.2.
        EXPECT_NEAR(std::max(glyph.quad.rect.z, glyph.quad.rect.w), 40.0f * 0.78f, 0.01f) << "fits the shorter side";
        // Half of the tile's width of 80 is 40, so both sides of the check are the middle in x.
        EXPECT_NEAR(glyph.quad.rect.x + glyph.quad.rect.z * 0.5f, back.rect.x + 40.0f, 0.01f) << "centred";
    }
    EXPECT_EQ(quads[1].quad.uv, rock->uv);
    EXPECT_EQ(quads[3].quad.uv, rock->uv);
    EXPECT_NE(quads[5].quad.uv, rock->uv);
    // Counted after the Find above, which therefore met the rock that the frame had already put
    // there.
    EXPECT_EQ(f.ui().Glyphs().Size(), 2u) << "each glyph drawn into the atlas once";
    EXPECT_EQ(f.null->LastFrame().quadDrawCalls, 1u);
}

// Needs no skip: with the font, "A" is not among its pictures, and without it nothing is found, so
// one quad is right either way.
TEST(ColorGlyphs, AnImageWithAGlyphTheFontLacksDrawsItsTileAlone) {
    ui_test::UiFixture f;
    engine::SceneObject* canvas = &f.AddCanvas()->GetSceneObject();
    f.Box(canvas, "Icon", {0.0f, 0.0f}, {40, 40})->glyph = "A";
    EXPECT_EQ(f.Frame().quads.size(), 1u);
}

}  // namespace
