#include "engine/ui/GlyphCache.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

// Transparent pixels around the ink, so filtering at its edges fades out
// as it did over the text's own picture.
constexpr int MARGIN = 1;

std::uint8_t CoverageAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    return static_cast<std::uint8_t>((row[x] >> 24) & 0xFFu);
}

// The ink's bounds in the surface: x0, y0 inclusive, x1, y1 exclusive.
std::optional<Vector4> InkBounds(const SDL_Surface* surface) {
    int x0 = surface->w, y0 = surface->h, x1 = 0, y1 = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (CoverageAt(surface, x, y) > 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
    if (x1 <= x0) return std::nullopt;
    return Vector4(x0, y0, x1, y1);
}

// White, so a quad's colour tints it; alpha is the coverage.
Image InkPicture(const SDL_Surface* surface, Vector2Int from, Vector2Int size) {
    Image image(size.x + 2 * MARGIN, size.y + 2 * MARGIN);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y + MARGIN) * static_cast<std::size_t>(image.width) +
                                    static_cast<std::size_t>(x + MARGIN)) * 4;
            image.rgba[at + 3] = CoverageAt(surface, from.x + x, from.y + y);
        }
    return image;
}

}  // namespace

const Glyph& GlyphCache::Find(void* font, int pixelSize, std::uint32_t codepoint) {
    const auto key = std::make_pair(pixelSize, codepoint);
    const auto found = glyphs.find(key);
    if (found != glyphs.end()) return found->second;
    return glyphs.emplace(key, Rasterise(font, codepoint)).first->second;
}

Glyph GlyphCache::Rasterise(void* handle, std::uint32_t codepoint) {
    auto* font = static_cast<TTF_Font*>(handle);
    Glyph glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0) return glyph;
    glyph.left = minX;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, white);
    if (!surface) return glyph;
    if (const auto ink = InkBounds(surface)) {
        const Vector2Int from(static_cast<int>(ink->x), static_cast<int>(ink->y));
        const Vector2Int size(static_cast<int>(ink->z) - from.x, static_cast<int>(ink->w) - from.y);
        glyph.entry = atlas.Add(InkPicture(surface, from, size));
        // The surface puts the pen where ink reaching back still fits.
        const int pen = std::max(0, -minX);
        glyph.offset = Vector2Int(from.x - pen - MARGIN, from.y - MARGIN);
    }
    SDL_FreeSurface(surface);
    return glyph;
}

}  // namespace engine
