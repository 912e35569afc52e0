#pragma once
// Icons from the colour emoji font (Noto Color Emoji, Debian's
// fonts-noto-color-emoji), named by their UTF-8 text ("🪨"). Each is drawn
// once in colour, trimmed to its ink, shrunk to at most PICTURE_SIZE pixels
// (the 2D path has no mipmaps, so a large picture drawn small would sparkle)
// and kept in the UI's atlas beside sprites and text glyphs, so icons draw
// in the same run. The font is a bitmap font with one size, STRIKE_SIZE, at
// which it is opened once. Without the font it says so once and finds
// nothing, so headless runs go on without it.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/TextureAtlas.h"

namespace engine {

class ColorGlyphs {
public:
    static constexpr int STRIKE_SIZE = 109;
    static constexpr int PICTURE_SIZE = 64;

    // fontFile: the font to open; empty, or not there: no colour glyphs.
    explicit ColorGlyphs(TextureAtlas& atlas, std::string fontFile = FontPath())
        : atlas(atlas), fontFile(std::move(fontFile)) {}
    ~ColorGlyphs();
    ColorGlyphs(const ColorGlyphs&) = delete;
    ColorGlyphs& operator=(const ColorGlyphs&) = delete;

    // Opens the font on first use.
    bool IsAvailable();
    // The font draws every character of the glyph (presentation selectors
    // and joiners aside); false for an empty glyph or without the font.
    bool Holds(std::string_view glyph);
    // Null when the glyph is not held or draws no ink.
    const AtlasEntry* Find(const std::string& glyph);
    // Glyphs drawn into the atlas so far.
    std::size_t Size() const { return pictures.size(); }

    // The font file, found among the usual places; empty when none is.
    static std::string FontPath();

private:
    std::optional<AtlasEntry> Draw(const std::string& glyph);

    TextureAtlas& atlas;
    std::string fontFile;
    void* font = nullptr;  // TTF_Font
    bool tried = false;
    std::map<std::string, std::optional<AtlasEntry>, std::less<>> pictures;
};

}  // namespace engine
