// Item icons: the glyph the icon table names for a sprite, on a soft tile,
// with a letter only where no glyph can be drawn.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ColorGlyphs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/IconGlyphTable.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;

// The glyphs are spelled as bytes, so their value does not depend on the encoding the compiler
// assumes for the source.
const std::string ROCK = "\xF0\x9F\xAA\xA8";  // 🪨
const std::string LOG = "\xF0\x9F\xAA\xB5";   // 🪵

// The log sink is declared before the runtime fixture, so it already listens while the runtime is
// built and is still there while it is torn down. A warning or error from any of these steps
// therefore enters the counts.
class ItemIconStyleTest : public ::testing::Test {
protected:
    ItemIconStyleTest() {
        // Apply receives only an image and a sprite name, so the table has to be available as a
        // resource before the first icon is styled.
        f.AddResource("IconGlyphs", {{"$type", "IconGlyphTable"},
                                     {"guid", "cccccccc-0000-4000-8000-0000000000a1"},
                                     {"Glyphs", {{{"Sprite", "Icons/Items/Stone"}, {"Glyph", ROCK}},
                                                 {{"Sprite", "Icons/Items/Wood"}, {"Glyph", LOG}}}}});
    }

    // An icon image with a text under it, as the tiles are built.
    engine::UiImage* Icon(const std::string& initial = "") {
        // The child's name matters: TextUnder and the tests find the letter through the path
        // "Initial".
        f.runtime->Templates().Add("Tests/Icon", Node("Icon", {Image()}, {Node("Initial", {Text(initial)})}));
        return f.runtime->Templates().Instantiate("Tests/Icon", f.canvas)->GetComponent<engine::UiImage>();
    }
    static std::string TextUnder(engine::UiImage* image) {
        return image->GetSceneObject().FindByPath("Initial")->GetComponent<engine::Text>()->GetText();
    }
    // An empty path means that no colour font was found. What an icon shows then depends on the
    // machine, so glyph checks are made only when this is true.
    static bool HasEmojiFont() { return !engine::ColorGlyphs::FontPath().empty(); }

    engine::MemoryLogSink sink;
    HudFixture f;
};

// Both icons start with "?" under them, so an empty text afterwards shows that Apply cleared it
// and not that it was empty all along.
TEST_F(ItemIconStyleTest, TwoItemsGetTheirOwnGlyphsOnTheirTilesAndNoLetter) {
    if (!HasEmojiFont()) GTEST_SKIP() << "no colour emoji font installed (fonts-noto-color-emoji)";
    engine::UiImage* stone = Icon("?");
    engine::UiImage* wood = Icon("?");
    canopy::ItemIconStyle::Apply(stone, "Icons/Items/Stone");
    canopy::ItemIconStyle::Apply(wood, "Icons/Items/Wood");
    EXPECT_EQ(stone->glyph, ROCK);
    EXPECT_EQ(wood->glyph, LOG);
    EXPECT_EQ(stone->color, canopy::ItemIconStyle::ColorOf("Icons/Items/Stone"));
    EXPECT_EQ(TextUnder(stone), "") << "the glyph stands alone";
    EXPECT_EQ(TextUnder(wood), "");
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 0u);
}

// The icon starts with a glyph and without a letter, the reverse of what is expected, so both
// checks need a real change. The "M" comes from "Mystery", the last part of the sprite path.
// Applying the same sprite twice must still give one warning, or a list that is redrawn often
// would flood the log.
TEST_F(ItemIconStyleTest, ASpriteTheTableDoesNotNameShowsItsLetterAndIsReportedOnce) {
    engine::UiImage* icon = Icon();
    icon->glyph = ROCK;
    for (int i = 0; i < 2; ++i) canopy::ItemIconStyle::Apply(icon, "Icons/Items/Mystery");
    EXPECT_EQ(icon->glyph, "");
    EXPECT_EQ(TextUnder(icon), "M");
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(sink.Contains("Icons/Items/Mystery"));
}

// Unlike Apply, ShowGlyph is handed the text and the fallback by its caller and leaves the image's
// colour alone.
TEST_F(ItemIconStyleTest, AnAuthoredTileKeepsItsColourAndTheFallbackShowsOnlyWithoutAGlyph) {
    engine::UiImage* icon = Icon("!");
    const engine::Vector4 authored(0.3f, 0.6f, 0.4f, 1.0f);
    icon->color = authored;
    engine::Text* text = icon->GetSceneObject().FindByPath("Initial")->GetComponent<engine::Text>();
    canopy::ItemIconStyle::ShowGlyph(icon, text, "Icons/Nothing", "x");
    EXPECT_EQ(text->GetText(), "x");
    EXPECT_EQ(icon->glyph, "");
    // The text holds "x" from the call before, so this also checks that a drawn glyph removes an
    // earlier fallback.
    if (HasEmojiFont()) {
        canopy::ItemIconStyle::ShowGlyph(icon, text, "Icons/Items/Stone", "x");
        EXPECT_EQ(text->GetText(), "");
        EXPECT_EQ(icon->glyph, ROCK);
    }
    EXPECT_EQ(icon->color, authored);
}

TEST_F(ItemIconStyleTest, TheTableRefusesASpriteNamedTwiceOrWithoutAGlyph) {
    f.AddResource("Tests/BadGlyphs", {{"$type", "IconGlyphTable"},
                                      {"guid", "cccccccc-0000-4000-8000-0000000000a2"},
                                      {"Glyphs", {{{"Sprite", "Icons/A"}, {"Glyph", ROCK}},
                                                  {{"Sprite", "Icons/A"}, {"Glyph", LOG}},
                                                  {{"Sprite", "Icons/B"}}}}});
    const auto* table = f.runtime->Assets().Load<canopy::IconGlyphTable>("Tests/BadGlyphs");
    ASSERT_NE(table, nullptr);
    // One error is for the second "Icons/A" and one for "Icons/B", which has no glyph. Bad entries
    // are reported but do not stop the rest of the table from loading.
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(table->GlyphOf("Icons/A"), ROCK) << "the first naming counts";
    EXPECT_EQ(table->GlyphOf("Icons/C"), "");
}

}  // namespace
