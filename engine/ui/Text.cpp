/*
 * Turns a text into coloured glyph quads in screen pixels. Emit keeps the font renderer's layout
 * together with the key it was made from, and asks for a new one only when the key differs. It
 * then places each glyph, cuts it to the box and has EmitOutline put the outline quads in front of
 * them in the list. FindLink uses the same layout and the box stored by the latest Emit, so it
 * answers for the text as last drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A glyph's quad (uv within its picture) cut to the box; false when
// nothing of it is left. Both in screen pixels, y up.
bool CutToBox(Quad& quad, const Vector4& box) {
    const Vector4 r = quad.rect;
    // The cuts are fractions of the glyph's size, the vertical ones counted from its top. A glyph
    // at x 90, 20 wide, in a box starting at 100 has left 0.5: it keeps x 100 to 110 and uv 0.5 to
    // 1.
    const float left = (std::max(r.x, box.x) - r.x) / r.z, right = (std::min(r.x + r.z, box.x + box.z) - r.x) / r.z;
    const float top = (r.y + r.w - std::min(r.y + r.w, box.y + box.w)) / r.w;
    const float bottom = (r.y + r.w - std::max(r.y, box.y)) / r.w;
    if (right <= left || bottom <= top) return false;
    quad.rect = Vector4(r.x + left * r.z, r.y + r.w - bottom * r.w, (right - left) * r.z, (bottom - top) * r.w);
    quad.uv = Vector4(left, top, right, bottom);
    return true;
}

}  // namespace

void Text::Emit(const GraphicDraw& draw, std::vector<Quad>& out) {
    const Vector4 rect = draw.rect.ScreenRect();
    Key key;
    key.text = text;
    key.rich = rich;
    // Rounded to whole pixels, so scale changes too small to alter the result keep the layout.
    key.pixelSize = static_cast<int>(std::lround(fontSize * draw.rect.ScreenScale().y));
    key.box = Vector2Int(static_cast<int>(std::ceil(rect.z)), static_cast<int>(std::ceil(rect.w)));
    key.wrap = wrap;
    key.alignment = alignment;
    // Alpha is left out, so a fade does not change the key; it is multiplied in for each quad
    // below.
    key.color = Vector3(color);
    if (!drawn || !(*drawn == key)) {
        const std::vector<TextRun> runs = rich ? RichText::Parse(text) : RichText::Plain(text);
        TextStyle style;
        style.pixelSize = key.pixelSize;
        style.box = key.box;
        style.wrap = wrap;
        style.alignment = alignment;
        style.color = key.color;
        layout = draw.ui.Fonts().Layout(runs, style);
        drawn = std::move(key);
    }
    // Set before the early return, so FindLink follows the box even when nothing is drawn.
    boxRect = Vector4(rect.x, rect.y, static_cast<float>(drawn->box.x), static_cast<float>(drawn->box.y));
    const float alpha = color.a * draw.alpha;
    if (layout.glyphs.empty() || alpha <= 0.0f || text.empty()) return;
    // The box's top row sits at the rectangle's top.
    const float top = rect.y + rect.w;
    const Vector4 box(rect.x, top - boxRect.w, boxRect.z, boxRect.w);
    // The list may already hold other quads; this marks where this text's own begin.
    const std::size_t first = out.size();
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) {
        Quad quad;
        const Vector2 size(glyph.entry.size);
        // Glyph positions count down from the box top while screen y goes up: with top 300, a
        // glyph at 10 that is 20 high has its lower edge at 270.
        quad.rect = Vector4(rect.x + static_cast<float>(glyph.at.x), top - static_cast<float>(glyph.at.y) - size.y, size);
        if (!CutToBox(quad, box)) continue;
        quad.uv = glyph.entry.Map(quad.uv);
        quad.color = Vector4(Vector3(glyph.color), glyph.color.a * alpha);
        quad.clip = draw.clip;
        quad.texture = glyph.entry.page;
        out.push_back(quad);
    }
    EmitOutline(draw, out, first);
}

void Text::EmitOutline(const GraphicDraw& draw, std::vector<Quad>& out, std::size_t first) const {
    const float width = outlineWidth * draw.rect.ScreenScale().y;
    const float alpha = outlineColor.a * color.a * draw.alpha;
    if (width <= 0.0f || alpha <= 0.0f || first >= out.size()) return;
    static constexpr Vector2 DIRECTIONS[] = {{-1.0f, -1.0f}, {0.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 0.0f},
                                             {1.0f, 0.0f},   {-1.0f, 1.0f}, {0.0f, 1.0f},  {1.0f, 1.0f}};
    // Collected separately because inserting into the list while reading it would shift the glyphs
    // being copied. Ten glyphs give eighty outline quads.
    std::vector<Quad> outline;
    outline.reserve((out.size() - first) * std::size(DIRECTIONS));
    for (const Vector2& direction : DIRECTIONS)
        for (std::size_t i = first; i < out.size(); ++i) {
            Quad quad = out[i];
            quad.rect.x += direction.x * width;
            quad.rect.y += direction.y * width;
            quad.color = Vector4(Vector3(outlineColor), alpha);
            outline.push_back(quad);
        }
    // Placed ahead of the glyphs so that they are drawn over every outline copy, including those
    // of their neighbours.
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(first), outline.begin(), outline.end());
}

std::optional<std::string> Text::FindLink(Vector2 point) const {
    // Box pixels from its top left.
    const float top = boxRect.y + boxRect.w;
    for (const auto& link : layout.links) {
        const float x0 = boxRect.x + link.box.x, y1 = top - link.box.y;
        if (point.x >= x0 && point.x <= x0 + link.box.z && point.y <= y1 && point.y >= y1 - link.box.w)
            return link.link;
    }
    return std::nullopt;
}

void Text::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Graphic::ReadFields(fields, context);
    context.Read(fields, "text", text);
    context.Read(fields, "fontSize", fontSize);
    context.Read(fields, "wrap", wrap);
    context.Read(fields, "rich", rich);
    context.ReadColor(fields, "outlineColor", outlineColor);
    context.Read(fields, "outlineWidth", outlineWidth);
    std::string name;
    if (context.Read(fields, "alignment", name)) {
        // An unknown name is reported and leaves the alignment as it was.
        if (const auto anchor = TextAnchorFromName(name))
            alignment = *anchor;
        else
            context.Error("alignment", "expected UpperLeft ... LowerRight");
    }
}

}  // namespace engine
