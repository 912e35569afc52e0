#include "engine/ui/UiImage.h"

#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiImage::Emit(const GraphicDraw& draw, std::vector<Quad>& out) {
    Quad quad;
    quad.rect = draw.rect.ScreenRect();
    quad.color = Vector4(Vector3(color), color.a * draw.alpha);
    quad.clip = draw.clip;
    const AtlasEntry* picture = sprite.empty() ? nullptr : draw.ui.Sprites().Find(sprite);
    if (quad.color.a <= 0.0f) return;
    const float fill = glm::clamp(fillAmount, 0.0f, 1.0f);
    if (fillMethod == FillMethod::Horizontal) {
        if (fill <= 0.0f) return;
        const float width = quad.rect.z * fill;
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
}

void UiImage::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Graphic::ReadFields(fields, context);
    context.Read(fields, "sprite", sprite);
    std::string method;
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
}

}  // namespace engine
