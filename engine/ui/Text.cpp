#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
void Text::Emit(const GraphicDraw& draw, std::vector<Quad>& out) {
    const Vector4 rect = draw.rect.ScreenRect();
    Key key;
    key.text = text;
    key.rich = rich;
    key.pixelSize = static_cast<int>(std::lround(fontSize * draw.rect.ScreenScale().y));
    key.box = Vector2Int(static_cast<int>(std::ceil(rect.z)), static_cast<int>(std::ceil(rect.w)));
    key.wrap = wrap;
    key.alignment = alignment;
    key.color = Vector3(color);
    if (!drawn || !(*drawn == key)) {
        const std::vector<TextRun> runs = rich ? RichText::Parse(text) : RichText::Plain(text);
        TextStyle style;
        style.pixelSize = key.pixelSize;
        style.box = key.box;
        style.wrap = wrap;
        style.alignment = alignment;
        style.color = key.color;
        TextPicture made = draw.ui.Fonts().Render(runs, style);
        picture.SetPixels(std::move(made.image));
        links = std::move(made.links);
        drawn = std::move(key);
    }
    pictureRect = Vector4(rect.x, rect.y, static_cast<float>(drawn->box.x), static_cast<float>(drawn->box.y));
    if (picture.Pixels().IsEmpty() || color.a * draw.alpha <= 0.0f || text.empty()) return;
    Quad quad;
    // The picture's top row sits at the rectangle's top.
    quad.rect = Vector4(rect.x, rect.y + rect.w - pictureRect.w, pictureRect.z, pictureRect.w);
    quad.color = Vector4(1.0f, 1.0f, 1.0f, color.a * draw.alpha);
    quad.clip = draw.clip;
    quad.texture = &picture;
    out.push_back(quad);
}

std::optional<std::string> Text::FindLink(Vector2 point) const {
    // Picture pixels from its top left.
    const float top = pictureRect.y + pictureRect.w;
    for (const auto& link : links) {
        const float x0 = pictureRect.x + link.box.x, y1 = top - link.box.y;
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
    std::string name;
    if (context.Read(fields, "alignment", name)) {
        if (const auto anchor = TextAnchorFromName(name))
            alignment = *anchor;
        else
            context.Error("alignment", "expected UpperLeft ... LowerRight");
    }
}

}  // namespace engine
