/*
 * Turns runs of text into placed glyphs and link boxes. Layout takes the font of the wanted size,
 * Split cuts the runs into measured words and spaces, Wrap gathers these into lines, and PlaceWord
 * adds each word's glyphs to the result. IsAvailable has to succeed before FontOf is used, because
 * it starts SDL_ttf. Fonts and glyphs are kept in the renderer between layouts, while pieces and
 * lines live only as long as one call.
 */
#include "engine/ui/FontRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr const char* FONT_FILES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
};
// Sizes outside this range are clamped, not refused: a request for 2 is laid out at 4.
constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 512;

TTF_Font* AsFont(void* font) { return static_cast<TTF_Font*>(font); }

// A piece of one line: text of one run, measured.
struct Piece {
    std::string text;
    // Points into the runs handed to Layout, so a piece must not outlive them.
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
    // There is one paragraph from the start, so runs without any text still give one empty line.
    // Each newline adds another: "a\n" gives two, the second empty.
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
            // Only the plain space counts as a gap. A tab or a no-break space stays inside its
            // word and offers no place to break.
            const bool space = c == ' ';
            std::size_t end = at;
            while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == space) ++end;
            // A piece never crosses from one run into the next, so a word coloured in two parts
            // becomes two pieces, each measured on its own.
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
            // An empty line takes whatever comes first, so a word wider than the box gets a line
            // to itself and sticks out instead of being cut.
            const bool overflows = wrap && line.width + piece.width > width && !line.pieces.empty();
            if (overflows && piece.space) continue;  // a break eats the spaces at it
            if (overflows) {
                // Trailing spaces go, so that centred and right-aligned lines measure only their
                // words. With width 100 and pieces of 60, 10 (space) and 50, the sum 120
                // overflows: the first line shrinks from 70 to 60 and the 50 starts the next.
                while (!lines.back().pieces.empty() && lines.back().pieces.back().space) {
                    lines.back().width -= lines.back().pieces.back().width;
                    lines.back().pieces.pop_back();
                }
                // Adding a line can move the vector's storage, which leaves the reference above
                // dangling; from here on the line is fetched through lines.back().
                lines.emplace_back();
            }
            lines.back().pieces.push_back(piece);
            lines.back().width += piece.width;
        }
    }
    return lines;
}

// A word's glyphs from its left edge, the pen set so that ink reaching back
// stays inside, as SDL_ttf draws the word whole.
void PlaceWord(const std::vector<const Glyph*>& word, Vector2Int origin, const Vector4& color, TextLayout& out) {
    // The first pass finds how far ink reaches left of the start; reach stays at or below 0. If
    // the first glyph has left -2, the pen starts at 2 and its ink begins at 0.
    int pen = 0, reach = 0;
    for (const Glyph* glyph : word) {
        reach = std::min(reach, pen + glyph->left);
        pen += glyph->advance;
    }
    pen = -reach;
    for (const Glyph* glyph : word) {
        // A glyph without ink places no picture but still moves the pen.
        if (glyph->entry) out.glyphs.push_back({*glyph->entry, origin + Vector2Int(pen, 0) + glyph->offset, color});
        pen += glyph->advance;
    }
}

}  // namespace

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
    // The index is cast straight to TextAnchor, so these names must keep the order of the enum.
    static constexpr const char* NAMES[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                            "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    for (int i = 0; i < 9; ++i)
        if (name == NAMES[i]) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

FontRenderer::FontRenderer(TextureAtlas& atlas) : glyphs(atlas) {}

FontRenderer::~FontRenderer() {
    for (auto& [size, font] : fonts) TTF_CloseFont(AsFont(font));
    // TTF stays started: another renderer in the process may use it.
}

std::string FontRenderer::FontPath() {
    for (const char* file : FONT_FILES) {
        // With an error code the check does not throw for a path that is missing or cannot be
        // read; the next candidate is tried.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return {};
}

bool FontRenderer::IsAvailable() {
    // The first outcome is final: later calls neither search again nor repeat the error message.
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
    // Counts attempts, failed ones included.
    ++opens;
    if (!font) Log::Error(std::string("UI: cannot open the font: ") + TTF_GetError());
    // A null font is stored too, so a size that failed to open is not tried or logged again.
    fonts.emplace(pixelSize, font);
    return font;
}

TextLayout FontRenderer::Layout(const std::vector<TextRun>& runs, const TextStyle& style) {
    TextLayout result;
    if (style.box.x <= 0 || style.box.y <= 0 || !IsAvailable()) return result;
    // Clamped here as well as in FontOf, because this size is also the glyph cache's key and must
    // match the font really opened.
    const int pixelSize = std::clamp(style.pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    TTF_Font* font = AsFont(FontOf(pixelSize));
    if (!font) return result;
    // Set only once a font is there; the earlier returns leave the box at zero, which means
    // nothing to draw.
    result.box = style.box;
    if (runs.empty()) return result;

    const std::vector<Line> lines = Wrap(Split(font, runs), style.box.x, style.wrap);
    const int lineHeight = TTF_FontLineSkip(font);
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    // The anchors run in rows of three: MiddleRight is 5, so column 2 (right) and row 1 (middle).
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // Text taller than the box gets a negative top: 60 pixels in a box of 40 start at -10 when
    // centred and at -20 when at the bottom.
    int top = row == 0 ? 0 : row == 1 ? (style.box.y - textHeight) / 2 : style.box.y - textHeight;
    // These pointers stay valid while later lookups add glyphs, since the cache is a std::map,
    // whose elements do not move.
    std::vector<const Glyph*> word;
    for (const Line& line : lines) {
        int left = column == 0 ? 0 : column == 1 ? (style.box.x - line.width) / 2 : style.box.x - line.width;
        for (const Piece& piece : line.pieces) {
            const Vector4 color = piece.run->color ? *piece.run->color : Vector4(style.color, 1.0f);
            if (!piece.space) {
                word.clear();
                for (std::size_t at = 0; at < piece.text.size();)
                    word.push_back(&glyphs.Find(font, pixelSize, Utf8::Next(piece.text, at)));
                PlaceWord(word, Vector2Int(left, top), color, result);
            }
            // Every piece of a link gets its own box, spaces included, so a link broken over two
            // lines has boxes on both and none across the break.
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
