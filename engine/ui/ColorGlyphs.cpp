/*
 * Renders emoji text into pictures in the shared atlas and remembers the result for each string.
 * Find is the way in: on a string's first request it asks Holds, which opens the font through
 * IsAvailable, and only then lets Draw use that font. Draw renders the text, cuts it to its
 * visible pixels, shrinks it and adds it to the atlas. Failures are remembered like successes,
 * both for the font and for each string, so neither is tried again.
 */
#include "engine/ui/ColorGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* FONT_FILES[] = {
    "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/noto/NotoColorEmoji.ttf",
    "/usr/share/fonts/google-noto-emoji/NotoColorEmoji.ttf",
};

// Characters that shape a glyph without being drawn themselves.
bool IsModifier(std::uint32_t codepoint) {
    return codepoint == 0x200D || (codepoint >= 0xFE00 && codepoint <= 0xFE0F);
}

std::size_t At(const Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
}

// The picture in the surface, cut to its ink (alpha above 0); empty without ink.
Image InkOf(SDL_Surface* surface) {
    // Converting fixes the byte order to r, g, b, a whatever the source format, which is why alpha
    // can be read at byte 3. The copy is freed here; the surface passed in stays the caller's.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return {};
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(rgba->pixels)[static_cast<std::ptrdiff_t>(y) * rgba->pitch + x * 4 + 3];
    };
    // The box starts inside out, so x1 > x0 holds only once some ink is found. x1 and y1 are
    // exclusive: ink in columns 3 to 5 gives x0 = 3, x1 = 6 and a width of 3.
    int x0 = rgba->w, y0 = rgba->h, x1 = 0, y1 = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x)
            if (alphaAt(x, y) > 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
    Image ink;
    if (x1 > x0) {
        ink = Image(x1 - x0, y1 - y0);
        // Copied row by row because surface rows are pitch bytes apart, which may include padding,
        // while Image rows are packed tightly.
        for (int y = 0; y < ink.height; ++y)
            std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y + y0) * rgba->pitch + x0 * 4,
                        ink.width * 4, ink.rgba.begin() + static_cast<std::ptrdiff_t>(At(ink, 0, y)));
    }
    SDL_FreeSurface(rgba);
    return ink;
}

// The average of the source pixels under one pixel of the smaller picture,
// colours weighted by their alpha so clear pixels add no dark fringe.
std::array<std::uint8_t, 4> AverageOf(const Image& from, int sx0, int sy0, int sx1, int sy1) {
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = sy0; y < sy1; ++y)
        for (int x = sx0; x < sx1; ++x) {
            const auto p = from.Pixel(x, y);
            r += p[0] * p[3], g += p[1] * p[3], b += p[2] * p[3], a += p[3];
        }
    const double count = static_cast<double>((sx1 - sx0) * (sy1 - sy0));
    // Without any alpha there is no colour to weigh, and the divisions by a below would fail.
    if (a <= 0.0) return {0, 0, 0, 0};
    // Colour is divided by the summed alpha, but alpha by the pixel count: one opaque red pixel
    // among three clear ones stays full red with alpha 64.
    return {static_cast<std::uint8_t>(std::lround(r / a)), static_cast<std::uint8_t>(std::lround(g / a)),
            static_cast<std::uint8_t>(std::lround(b / a)), static_cast<std::uint8_t>(std::lround(a / count))};
}

// Box-filtered down so its longer side is at most size.
Image Shrink(const Image& from, int size) {
    const double scale = std::min(1.0, static_cast<double>(size) / std::max(from.width, from.height));
    if (scale >= 1.0) return from;
    // A long thin picture could round to zero on its short side, so each side keeps at least one
    // pixel.
    Image to(std::max(1, static_cast<int>(std::lround(from.width * scale))),
             std::max(1, static_cast<int>(std::lround(from.height * scale))));
    const auto edge = [&](int i, int last) { return std::min(last, static_cast<int>(std::floor(i / scale))); };
    for (int y = 0; y < to.height; ++y)
        for (int x = 0; x < to.width; ++x) {
            const int sx0 = edge(x, from.width - 1), sy0 = edge(y, from.height - 1);
            // Each target pixel covers at least one source pixel, so AverageOf never divides by a
            // zero count. Going from 128 to 64 wide, target column 1 averages source columns 2 and
            // 3.
            const int sx1 = std::max(sx0 + 1, edge(x + 1, from.width)), sy1 = std::max(sy0 + 1, edge(y + 1, from.height));
            const auto p = AverageOf(from, sx0, sy0, sx1, sy1);
            std::copy(p.begin(), p.end(), to.rgba.begin() + static_cast<std::ptrdiff_t>(At(to, x, y)));
        }
    return to;
}

}  // namespace

ColorGlyphs::~ColorGlyphs() {
    if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
}

std::string ColorGlyphs::FontPath() {
    for (const char* file : FONT_FILES) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

bool ColorGlyphs::IsAvailable() {
    if (tried) return font != nullptr;
    // Set before the attempt, so a failure is logged once and later calls just return false.
    tried = true;
    std::error_code error;
    if (fontFile.empty() || !std::filesystem::is_regular_file(fontFile, error)) {
        Log::Warning("UI: no colour emoji font found (install fonts-noto-color-emoji); icons show letters");
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("UI: SDL_ttf does not start: ") + TTF_GetError());
        return false;
    }
    font = TTF_OpenFont(fontFile.c_str(), STRIKE_SIZE);
    if (!font) Log::Error("UI: cannot open the colour emoji font " + fontFile + ": " + TTF_GetError());
    return font != nullptr;
}

bool ColorGlyphs::Holds(std::string_view glyph) {
    if (glyph.empty() || !IsAvailable()) return false;
    bool drawn = false;
    for (std::size_t at = 0; at < glyph.size();) {
        const std::uint32_t codepoint = Utf8::Next(glyph, at);
        if (IsModifier(codepoint)) continue;
        if (TTF_GlyphIsProvided32(static_cast<TTF_Font*>(font), codepoint) == 0) return false;
        // Stays false for text made up of modifiers alone, which would leave nothing to draw.
        drawn = true;
    }
    return drawn;
}

const AtlasEntry* ColorGlyphs::Find(const std::string& glyph) {
    const auto found = pictures.find(glyph);
    if (found != pictures.end()) return found->second ? &*found->second : nullptr;
    // An empty result is stored too, so a glyph that cannot be drawn is not rendered or logged
    // again. Map nodes do not move on insertion, so pointers handed out earlier stay valid as more
    // glyphs arrive.
    auto& kept = pictures.emplace(glyph, Holds(glyph) ? Draw(glyph) : std::nullopt).first->second;
    return kept ? &*kept : nullptr;
}

std::optional<AtlasEntry> ColorGlyphs::Draw(const std::string& glyph) {
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(static_cast<TTF_Font*>(font), glyph.c_str(), white);
    if (!surface) {
        Log::Warning("UI: the colour glyph '" + glyph + "' does not draw: " + TTF_GetError());
        return std::nullopt;
    }
    const Image ink = InkOf(surface);
    SDL_FreeSurface(surface);
    // Stops a picture without ink from taking up room in the atlas.
    if (ink.IsEmpty()) return std::nullopt;
    return atlas.Add(Shrink(ink, PICTURE_SIZE));
}

}  // namespace engine
