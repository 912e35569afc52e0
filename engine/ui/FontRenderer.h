#pragma once
// Lays out text with SDL2_ttf and the system's DejaVu Sans: runs of text
// (RichText) broken into lines at spaces to fit a box, aligned in it, and
// placed as glyphs of the UI's atlas (GlyphCache). Each size's font is
// opened once and kept. Works with no video at all (headless runs). When
// the font cannot be had, it says so once and every text comes out empty.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/RichText.h"

namespace engine {

// Where a text (or a layout group's run) sits in its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// By its name as content writes it ("MiddleCenter"); none when unknown.
std::optional<TextAnchor> TextAnchorFromName(std::string_view name);

struct TextStyle {
    int pixelSize = 24;
    Vector2Int box{0};
    bool wrap = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // The colour of runs without their own (alpha is applied when drawing).
    Vector3 color{1.0f};
};

struct TextLayout {
    struct PlacedGlyph {
        AtlasEntry entry;
        // The picture's top left in the box's pixels (y from the top).
        Vector2Int at{0};
        Vector4 color{1.0f};
    };
    // Where each link's text lies: id, and x, y of the top left, width,
    // height in the box's pixels (y from the top).
    struct LinkBox {
        std::string link;
        Vector4 box;
    };
    // The box laid out in (none: nothing to draw).
    Vector2Int box{0};
    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkBox> links;
};

class FontRenderer {
public:
    explicit FontRenderer(TextureAtlas& atlas);
    ~FontRenderer();
    FontRenderer(const FontRenderer&) = delete;
    FontRenderer& operator=(const FontRenderer&) = delete;

    bool IsAvailable();
    TextLayout Layout(const std::vector<TextRun>& runs, const TextStyle& style);
    // How many times a font file was opened.
    std::size_t FontOpens() const { return opens; }

    // The font file used, found among the usual places.
    static std::string FontPath();

private:
    void* FontOf(int pixelSize);  // TTF_Font

    GlyphCache glyphs;
    bool started = false;
    bool failed = false;
    std::map<int, void*> fonts;
    std::size_t opens = 0;
};

}  // namespace engine
