#pragma once
// Each glyph a text needs, rasterised once per font size and kept in the
// UI's atlas: the white coverage trimmed to its ink (with a clear pixel
// around it) and where that sits from the pen, so a text is drawn as one
// quad per glyph from the same page.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

struct Glyph {
    // None for a glyph without ink (a space).
    std::optional<AtlasEntry> entry;
    // The picture's top left from the pen at the line's top (y down).
    Vector2Int offset{0};
    int advance = 0;
    // The ink's left edge from the pen (negative: it reaches back).
    int left = 0;
};

class GlyphCache {
public:
    explicit GlyphCache(TextureAtlas& atlas) : atlas(atlas) {}

    // font: the TTF_Font of pixelSize.
    const Glyph& Find(void* font, int pixelSize, std::uint32_t codepoint);
    std::size_t Size() const { return glyphs.size(); }

private:
    Glyph Rasterise(void* font, std::uint32_t codepoint);

    TextureAtlas& atlas;
    std::map<std::pair<int, std::uint32_t>, Glyph> glyphs;
};

}  // namespace engine
