#pragma once
// A text in the element's rectangle, in DejaVu Sans at fontSize canvas
// units, broken into lines to fit (wrap) and aligned. Only a text marked
// rich reads markup (RichText): colour and link tags; any other text is
// shown exactly as written. The colour's alpha fades the whole text;
// colour tags replace its red, green and blue.
//
// Drawn as one quad per glyph from the UI's atlas, cut to the box. The
// layout is made again only when what it shows changes (text, size,
// colour, box), never for a fade or a move. An outline (outlineWidth
// canvas units, outlineColor) is each glyph drawn beneath it in that
// colour, moved by the width in eight directions; it fades with the text.

#include <optional>
#include <string>

#include "engine/ui/FontRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool rich = false;
    Vector4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth = 0.0f;

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    // The id of the link drawn under the screen point, if any (rich texts).
    std::optional<std::string> FindLink(Vector2 screenPoint) const;

    void Emit(const GraphicDraw& draw, std::vector<Quad>& out) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

private:
    // Puts the outline of the glyph quads from the index on beneath them.
    void EmitOutline(const GraphicDraw& draw, std::vector<Quad>& out, std::size_t first) const;

    struct Key {
        std::string text;
        bool rich = false;
        int pixelSize = 0;
        Vector2Int box{0};
        bool wrap = true;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Vector3 color{0.0f};
        bool operator==(const Key&) const = default;
    };

    TextLayout layout;
    std::optional<Key> drawn;
    Vector4 boxRect{0.0f};  // where the box was last drawn, screen pixels
};

}  // namespace engine
