#pragma once
// The icon of an item, reward, character or animal: a glyph of the colour
// emoji font (named for the sprite in the content's IconGlyphTable) on a
// soft tile whose colour is fixed per sprite name, so the same thing always
// looks the same. Where the glyph cannot be drawn (no font, or a sprite
// the table does not name) a text under the image shows a letter instead.

#include <string>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class ItemIconStyle {
public:
    // The tile colour of a sprite name ("Icons/Items/Banana").
    static engine::Vector4 ColorOf(const std::string& sprite);
    // The capital first letter of the name's last segment ("B"), or "?".
    static std::string InitialOf(const std::string& sprite);
    // The colour glyph of the sprite name; empty when the table names none.
    static std::string GlyphOf(const std::string& sprite);
    // Colours the image as the sprite's tile and puts its glyph on it; the
    // first text below the image (when there is one) shows the initial
    // only where the glyph cannot be drawn.
    static void Apply(engine::UiImage* image, const std::string& sprite);
    // Puts the sprite's glyph on an image whose tile is authored (the world
    // icons), or, where it cannot be drawn, writes fallback into the text.
    static void ShowGlyph(engine::UiImage* image, engine::Text* text, const std::string& sprite,
                          const std::string& fallback);
    // ShowGlyph on an icon object's image, its first text keeping the
    // letter it was authored with as the fallback.
    static void ShowGlyphOn(engine::SceneObject* icon, const std::string& sprite);
};

}  // namespace canopy
