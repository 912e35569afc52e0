#include "engine/ui/FontRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* FONT_FILES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 512;

TTF_Font* AsFont(void* font) { return static_cast<TTF_Font*>(font); }

// A piece of one line: text of one run, measured.
struct Piece {
    std::string text;
    const TextRun* run = nullptr;
    int width = 0;
    bool space = false;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

int Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Words and the spaces between them, each run's colour and link kept.
std::vector<std::vector<Piece>> Split(TTF_Font* font, const std::vector<TextRun>& runs) {
    std::vector<std::vector<Piece>> paragraphs(1);
    for (const TextRun& run : runs) {
        std::size_t at = 0;
        while (at < run.text.size()) {
            const char c = run.text[at];
            if (c == '\n') {
                paragraphs.emplace_back();
                ++at;
                continue;
            }
            const bool space = c == ' ';
            std::size_t end = at;
            while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
            Piece piece;
            piece.text = run.text.substr(at, end - at);
            piece.run = &run;
            piece.space = space;
            piece.width = Measure(font, piece.text);
            paragraphs.back().push_back(std::move(piece));
            at = end;
        }
    }
    return paragraphs;
}

std::vector<Line> Wrap(const std::vector<std::vector<Piece>>& paragraphs, int width, bool wrap) {
    std::vector<Line> lines;
    for (const auto& paragraph : paragraphs) {
        lines.emplace_back();
        for (const Piece& piece : paragraph) {
            Line& line = lines.back();
            const bool overflows = wrap && line.width + piece.width > width && !line.pieces.empty();
            if (overflows && piece.space) continue;  // a break eats the spaces at it
            if (overflows) {
                while (!lines.back().pieces.empty() && lines.back().pieces.back().space) {
                    lines.back().width -= lines.back().pieces.back().width;
                    lines.back().pieces.pop_back();
                }
                lines.emplace_back();
            }
            lines.back().pieces.push_back(piece);
            lines.back().width += piece.width;
        }
    }
    return lines;
}

// Copies a white rendering in, coloured and clipped to the picture.
void Blit(Image& image, const SDL_Surface* surface, int left, int top, const Vector4& color) {
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= image.height) continue;
        const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= image.width) continue;
            const float coverage = static_cast<float>((row[x] >> 24) & 0xFFu) / 255.0f * color.a;
            if (coverage <= 0.0f) continue;
            std::uint8_t* out = &image.rgba[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(tx)) * 4];
            // Over what an earlier piece left (glyphs of neighbours may touch).
            const float under = static_cast<float>(out[3]) / 255.0f;
            const float alpha = coverage + under * (1.0f - coverage);
            for (int c = 0; c < 3; ++c) {
                const float mixed = (color[c] * coverage + static_cast<float>(out[c]) / 255.0f * under * (1.0f - coverage)) /
                                    std::max(alpha, 1.0e-6f);
                out[c] = static_cast<std::uint8_t>(std::clamp(mixed, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            out[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
}

}  // namespace

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
    static constexpr const char* NAMES[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == NAMES[i]) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

FontRenderer::FontRenderer() = default;

FontRenderer::~FontRenderer() {
    for (auto& [size, font] : fonts) TTF_CloseFont(AsFont(font));
    // TTF stays started: another renderer in the process may use it.
}

std::string FontRenderer::FontPath() {
    for (const char* file : FONT_FILES) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

bool FontRenderer::IsAvailable() {
    if (started || failed) return started;
    if (FontPath().empty()) {
        Log::Error("UI: no DejaVu Sans font found (install fonts-dejavu-core); texts stay empty");
        failed = true;
        return false;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("UI: SDL_ttf does not start: ") + TTF_GetError());
        failed = true;
        return false;
    }
    started = true;
    return true;
}

void* FontRenderer::FontOf(int pixelSize) {
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    const auto found = fonts.find(pixelSize);
    if (found != fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(FontPath().c_str(), pixelSize);
    if (!font) Log::Error(std::string("UI: cannot open the font: ") + TTF_GetError());
    fonts.emplace(pixelSize, font);
    return font;
}

TextPicture FontRenderer::Render(const std::vector<TextRun>& runs, const TextStyle& style) {
    TextPicture result;
    if (style.box.x <= 0 || style.box.y <= 0 || !IsAvailable()) return result;
    TTF_Font* font = AsFont(FontOf(style.pixelSize));
    if (!font) return result;
    result.image = Image(style.box.x, style.box.y);
    // Transparent pixels keep the text's colour, so filtering at glyph edges
    // does not darken them.
    for (std::size_t i = 0; i < result.image.rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            result.image.rgba[i + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(style.color[c] * 255.0f);
    if (runs.empty()) return result;

    const std::vector<Line> lines = Wrap(Split(font, runs), style.box.x, style.wrap);
    const int lineHeight = TTF_FontLineSkip(font);
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    int top = row == 0 ? 0 : row == 1 ? (style.box.y - textHeight) / 2 : style.box.y - textHeight;
    const SDL_Color white{255, 255, 255, 255};
    for (const Line& line : lines) {
        int left = column == 0 ? 0 : column == 1 ? (style.box.x - line.width) / 2 : style.box.x - line.width;
        for (const Piece& piece : line.pieces) {
            const Vector4 color = piece.run->color ? *piece.run->color : Vector4(style.color, 1.0f);
            if (!piece.space) {
                if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.text.c_str(), white)) {
                    Blit(result.image, surface, left, top, color);
                    SDL_FreeSurface(surface);
                }
            }
            if (!piece.run->link.empty())
                result.links.push_back({piece.run->link, Vector4(static_cast<float>(left), static_cast<float>(top),
                                                               static_cast<float>(piece.width),
                                                               static_cast<float>(lineHeight))});
            left += piece.width;
        }
        top += lineHeight;
    }
    return result;
}

}  // namespace engine
