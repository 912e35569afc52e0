/*
 * Works out an element's rectangle in canvas units and on screen. Place computes in the parent's
 * unscaled units, then applies the parent's screen origin and scale, and keeps the result until an
 * input changes. Parents have to be placed before their children, whose placement takes the
 * parent's results.
 */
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

// All four edges count as inside, so a point on the shared edge of two neighbours is in both.
bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    return point.x >= screenRect.x && point.y >= screenRect.y && point.x <= screenRect.x + screenRect.z &&
           point.y <= screenRect.y + screenRect.w;
}

// Whatever Place computes from must be compared here; an input left out could change and leave the
// old rectangle standing.
bool RectTransform::Inputs::operator==(const Inputs& other) const {
    return SameBits(parentRect, other.parentRect) && SameBits(parentOrigin, other.parentOrigin) &&
           SameBits(parentScale, other.parentScale) && SameBits(anchorMin, other.anchorMin) &&
           SameBits(anchorMax, other.anchorMax) && SameBits(pivot, other.pivot) &&
           SameBits(anchoredPosition, other.anchoredPosition) && SameBits(sizeDelta, other.sizeDelta) &&
           SameBits(position, other.position) && SameBits(scale, other.scale);
}

bool RectTransform::Place(const Vector4& parent, Vector2 parentOrigin, Vector2 parentScale) {
    const SceneObject& object = GetSceneObject();
    const Inputs inputs{parent,    parentOrigin,     parentScale, anchorMin, anchorMax, pivot,
                        anchoredPosition, sizeDelta, Vector2(object.localPosition), Vector2(object.localScale)};
    // Revision 0 means never placed, so the first call computes whatever the inputs are.
    if (revision != 0 && inputs == placedFrom) return false;
    placedFrom = inputs;
    ++revision;
    const Vector2 parentMin(parent.x, parent.y);
    const Vector2 parentSize(parent.z, parent.w);
    const Vector2 anchorLow = parentMin + parentSize * anchorMin;
    const Vector2 anchorHigh = parentMin + parentSize * anchorMax;
    // In a parent 400 wide, anchors 0.25 and 0.75 span 200; a sizeDelta of -20 makes the element
    // 180 wide.
    const Vector2 size = anchorHigh - anchorLow + sizeDelta;
    const Vector2 pivotInParent = glm::mix(anchorLow, anchorHigh, pivot) + anchoredPosition + inputs.position;
    origin = parentOrigin + parentScale * pivotInParent;
    scale = parentScale * inputs.scale;
    localRect = Vector4(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
    const Vector2 low = origin + scale * Vector2(localRect.x, localRect.y);
    const Vector2 high = origin + scale * Vector2(localRect.x + size.x, localRect.y + size.y);
    // A negative scale swaps the corners; sorting them keeps the screen rectangle's width and
    // height from going negative, as ContainsScreenPoint needs.
    const Vector2 from = glm::min(low, high), to = glm::max(low, high);
    screenRect = Vector4(from.x, from.y, to.x - from.x, to.y - from.y);
    return true;
}

void RectTransform::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "anchorMin", anchorMin);
    context.Read(fields, "anchorMax", anchorMax);
    context.Read(fields, "pivot", pivot);
    context.Read(fields, "anchoredPosition", anchoredPosition);
    context.Read(fields, "sizeDelta", sizeDelta);
}

}  // namespace engine
