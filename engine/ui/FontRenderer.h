#pragma once
// Lays out and rasterises text with SDL2_ttf and the system's DejaVu Sans:
// runs of text (RichText) broken into lines at spaces to fit a box,
// aligned in it, and drawn into a picture the size of the box. Works with
// no video at all (headless runs). When the font cannot be had, it says so
// once and every text comes out empty.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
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

struct TextPicture {
    Image image;
    // Where each link's text lies: id, and x, y of the top left, width,
    // height in the picture's pixels (y from the top).
    struct LinkBox {
        std::string link;
        Vector4 box;
    };
    std::vector<LinkBox> links;
};

class FontRenderer {
public:
    FontRenderer();
    ~FontRenderer();
    FontRenderer(const FontRenderer&) = delete;
    FontRenderer& operator=(const FontRenderer&) = delete;

    bool IsAvailable();
    TextPicture Render(const std::vector<TextRun>& runs, const TextStyle& style);

    // The font file used, found among the usual places.
    static std::string FontPath();

private:
    void* FontOf(int pixelSize);  // TTF_Font

    bool started = false;
    bool failed = false;
    std::map<int, void*> fonts;
};

}  // namespace engine
