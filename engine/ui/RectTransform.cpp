#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = Vector2(0.0f);
    anchorMax = Vector2(1.0f);
    sizeDelta = Vector2(0.0f);
    anchoredPosition = Vector2(0.0f);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    return point.x >= screenRect.x && point.y >= screenRect.y && point.x <= screenRect.x + screenRect.z &&
           point.y <= screenRect.y + screenRect.w;
}

void RectTransform::Place(const Vector4& parent, Vector2 parentOrigin, Vector2 parentScale) {
    const Vector2 parentMin(parent.x, parent.y);
    const Vector2 parentSize(parent.z, parent.w);
    const Vector2 anchorLow = parentMin + parentSize * anchorMin;
    const Vector2 anchorHigh = parentMin + parentSize * anchorMax;
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const SceneObject& object = GetSceneObject();
    const Vector2 pivotInParent =
        glm::mix(anchorLow, anchorHigh, pivot) + anchoredPosition + Vector2(object.localPosition);
    origin = parentOrigin + parentScale * pivotInParent;
    scale = parentScale * Vector2(object.localScale);
    localRect = Vector4(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    const Vector2 low = origin + scale * Vector2(localRect.x, localRect.y);
    const Vector2 high = origin + scale * Vector2(localRect.x + size.x, localRect.y + size.y);
    const Vector2 from = glm::min(low, high), to = glm::max(low, high);
    screenRect = Vector4(from.x, from.y, to.x - from.x, to.y - from.y);
}

void RectTransform::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "anchorMin", anchorMin);
    context.Read(fields, "anchorMax", anchorMax);
    context.Read(fields, "pivot", pivot);
    context.Read(fields, "anchoredPosition", anchoredPosition);
    context.Read(fields, "sizeDelta", sizeDelta);
}

}  // namespace engine
