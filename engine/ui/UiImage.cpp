/*
 * Builds the quads of an image: its rectangle cut down to the filled part, then an optional glyph
 * on top. Emit does the fill arithmetic in the picture's own 0 to 1 range and maps uv into the
 * atlas page last. EmitGlyph works from the unfilled rectangle, and its quad then takes the
 * image's angle and pivot.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// How far the element's x axis is turned on screen (rays, dials), about
// its pivot; a turned parent turns the element, not its position.
float ScreenAngle(const RectTransform& rect) {
    const Vector3 axis = rect.GetSceneObject().WorldRotation() * Vector3(1.0f, 0.0f, 0.0f);
    if (axis.x == 1.0f) return 0.0f;
    return std::atan2(axis.y, axis.x);
}

}  // namespace

void UiImage::Emit(const GraphicDraw& draw, std::vector<Quad>& out) {
    Quad quad;
    quad.rect = draw.rect.ScreenRect();
    quad.color = Vector4(Vector3(color), color.a * draw.alpha);
    quad.clip = draw.clip;
    quad.angle = ScreenAngle(draw.rect);
    quad.pivot = draw.rect.ScreenOrigin();
    // A sprite that is not found leaves the quad untextured, so the element shows as a plain
    // coloured rectangle.
    const AtlasEntry* picture = sprite.empty() ? nullptr : draw.ui.Sprites().Find(sprite);
    if (quad.color.a <= 0.0f) return;
    const Vector4 whole = quad.rect;
    // The field is public and ReadFields stores it unchecked, so the range is enforced here as
    // well as in SetFillAmount.
    const float fill = glm::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        // An empty image returns here, before the glyph, so that is not drawn either.
        if (fill <= 0.0f) return;
        const float width = quad.rect.z * fill;
        // For a width of 200 and a fill of 0.25 from the right, x moves by 150, the width becomes
        // 50 and u runs from 0.75 to 1.
        if (fillOrigin == 1) {
            quad.rect.x += quad.rect.z - width;
            quad.uv.x = 1.0f - fill;
        } else {
            quad.uv.z = fill;
        }
        quad.rect.z = width;
    } else if (fillMethod == FillMethod::Vertical) {
        if (fill <= 0.0f) return;
        const float height = quad.rect.w * fill;
        // v runs from the picture's top: the bottom part is v from 1 - fill to 1.
        if (fillOrigin == 1) {
            quad.rect.y += quad.rect.w - height;
            quad.uv.w = fill;
        } else {
            quad.uv.y = 1.0f - fill;
        }
        quad.rect.w = height;
    }
    if (picture) {
        quad.texture = picture->page;
        quad.uv = picture->Map(quad.uv);
    }
    out.push_back(quad);
    if (glyph.empty()) return;
    const std::size_t first = out.size();
    EmitGlyph(draw, whole, quad.color.a, out);
    // The glyph must turn about the image's pivot, not its own centre, to stay in place on a
    // turned image.
    for (std::size_t i = first; i < out.size(); ++i) {
        out[i].angle = quad.angle;
        out[i].pivot = quad.pivot;
    }
}

void UiImage::EmitGlyph(const GraphicDraw& draw, const Vector4& rect, float alpha, std::vector<Quad>& out) const {
    const AtlasEntry* picture = draw.ui.Glyphs().Find(glyph);
    // An empty picture would make the scale below divide by zero.
    if (!picture || picture->size.x <= 0 || picture->size.y <= 0) return;
    // The picture's longer side fills the square; the other keeps its shape.
    const float side = std::min(rect.z, rect.w) * glyphScale;
    // In a 100 by 60 rectangle at scale 0.78 the side is 46.8, so a 64 by 32 picture becomes 46.8
    // by 23.4.
    const Vector2 size = Vector2(picture->size) * (side / static_cast<float>(std::max(picture->size.x, picture->size.y)));
    Quad quad;
    quad.rect = Vector4(rect.x + (rect.z - size.x) * 0.5f, rect.y + (rect.w - size.y) * 0.5f, size);
    quad.uv = picture->Map(quad.uv);
    quad.color = Vector4(1.0f, 1.0f, 1.0f, alpha);
    quad.clip = draw.clip;
    quad.texture = picture->page;
    out.push_back(quad);
}

void UiImage::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Graphic::ReadFields(fields, context);
    context.Read(fields, "sprite", sprite);
    std::string method;
    // An unknown name is reported and fillMethod keeps its value.
    if (context.Read(fields, "fillMethod", method)) {
        if (method == "None")
            fillMethod = FillMethod::None;
        else if (method == "Horizontal")
            fillMethod = FillMethod::Horizontal;
        else if (method == "Vertical")
            fillMethod = FillMethod::Vertical;
        else
            context.Error("fillMethod", "expected None, Horizontal or Vertical");
    }
    context.Read(fields, "fillOrigin", fillOrigin);
    context.Read(fields, "fillAmount", fillAmount);
    context.Read(fields, "glyph", glyph);
    context.Read(fields, "glyphScale", glyphScale);
}

}  // namespace engine
