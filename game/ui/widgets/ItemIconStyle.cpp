/*
 * Gives a sprite its tile colour and its glyph or letter. Apply sets the colour and passes the
 * initial to ShowGlyph, while ShowGlyphOn leaves the colour alone and passes the text already
 * there. ShowGlyph writes the image and the text together, so that the letter gives way when the
 * glyph is drawn.
 */
#include "game/ui/widgets/ItemIconStyle.h"

#include <array>
#include <cctype>
#include <functional>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/widgets/IconGlyphTable.h"

namespace canopy {

namespace {

std::string LastSegment(const std::string& sprite) {
    const auto slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace

engine::Vector4 ItemIconStyle::ColorOf(const std::string& sprite) {
    // Pale, so the glyph's own colours carry the icon.
    static const std::array<engine::Vector4, 8> palette{{
        {0.84f, 0.93f, 0.80f, 1.0f},  // leaf green
        {0.93f, 0.86f, 0.76f, 1.0f},  // bark
        {0.99f, 0.93f, 0.70f, 1.0f},  // sun gold
        {0.80f, 0.91f, 0.95f, 1.0f},  // river blue
        {0.97f, 0.84f, 0.78f, 1.0f},  // clay
        {0.89f, 0.94f, 0.78f, 1.0f},  // moss
        {0.91f, 0.85f, 0.93f, 1.0f},  // fig
        {0.88f, 0.89f, 0.90f, 1.0f},  // stone
    }};
    const std::string name = LastSegment(sprite);
    // These two picks go by position, so reordering the palette changes them. Other names are
    // hashed by last segment alone: "Icons/Items/Stone" and "Stone" share a colour.
    if (name == "HardCurrency") return palette[2];
    if (name == "Experience") return palette[0];
    return palette[std::hash<std::string>{}(name) % palette.size()];
}

std::string ItemIconStyle::InitialOf(const std::string& sprite) {
    const std::string name = LastSegment(sprite);
    if (name.empty()) return "?";
    // toupper is undefined for most negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name.front()))));
}

std::string ItemIconStyle::GlyphOf(const std::string& sprite) {
    // An empty name skips the table and so logs no warning.
    const IconGlyphTable* table = sprite.empty() ? nullptr : IconGlyphTable::Instance();
    return table ? table->GlyphOf(sprite) : std::string();
}

void ItemIconStyle::Apply(engine::UiImage* image, const std::string& sprite) {
    if (!image) return;
    // The palette's alpha is 1, so the image's own is put back to keep a faded icon faded.
    const float alpha = image->color.a;
    image->color = ColorOf(sprite);
    image->color.a = alpha;
    ShowGlyph(image, image->GetSceneObject().GetComponentInChildren<engine::Text>(), sprite, InitialOf(sprite));
}

void ItemIconStyle::ShowGlyph(engine::UiImage* image, engine::Text* text, const std::string& sprite,
                              const std::string& fallback) {
    std::string glyph = GlyphOf(sprite);
    // A glyph the font lacks counts as none; the empty string then also clears one left on the
    // image by an earlier sprite.
    if (!glyph.empty() && !engine::Runtime::Current().Ui().Glyphs().Holds(glyph)) glyph.clear();
    if (image) image->glyph = glyph;
    // The fallback also shows when there is a glyph but no image to carry it.
    if (text) text->SetText(glyph.empty() || !image ? fallback : std::string());
}

void ItemIconStyle::ShowGlyphOn(engine::SceneObject* icon, const std::string& sprite) {
    if (!icon || sprite.empty()) return;
    auto* text = icon->GetComponentInChildren<engine::Text>();
    ShowGlyph(icon->GetComponent<engine::UiImage>(), text, sprite, text ? text->GetText() : std::string());
}

}  // namespace canopy
