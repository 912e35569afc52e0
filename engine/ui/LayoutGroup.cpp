/*
 * Lays children out one after another, with one axis index serving both rows and columns. Arrange
 * measures the run, fits the group to it if asked, then sets each child's anchors and position. It
 * relies on the group's last placed size, so the group must be placed before the call, and the
 * children after it.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool LayoutGroup::Arrange(RectTransform& own) {
    children.clear();
    for (const auto& child : GetSceneObject().Children())
        if (child->ActiveSelf())
            if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);

    const int axis = horizontal ? 0 : 1;
    const Vector2 startPad(padding.x, padding.z);  // left, top
    const Vector2 endPad(padding.y, padding.w);    // right, bottom
    float run = 0.0f;
    // Spacing goes between children only: three of 50 with spacing 10 make 170.
    for (std::size_t i = 0; i < children.size(); ++i)
        run += children[i]->sizeDelta[axis] + (i > 0 ? spacing : 0.0f);

    bool resized = false;
    const float needed = run + startPad[axis] + endPad[axis];
    if (fitContent) {
        // The size along the axis is the span of the anchors plus sizeDelta.
        const float span = own.Size()[axis] - own.sizeDelta[axis];
        // If the size is 300 with a sizeDelta of 100, the anchors span 200; a need of 170 then
        // gives a sizeDelta of -30.
        const float wanted = needed - span;
        if (own.sizeDelta[axis] != wanted) {
            own.sizeDelta[axis] = wanted;
            resized = true;
        }
    }
    Vector2 size = own.Size();
    // Size() still holds the last placement, so the new length is filled in by hand.
    if (resized) size[axis] = needed;
    const Vector2 area = size - startPad - endPad;

    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    // Maps 0, 1, 2 to 0, 0.5, 1 of the free space: an area of 200 with a run of 170 starts at 15
    // when centred.
    const float mainAlign = horizontal ? column * 0.5f : row * 0.5f;
    const float crossAlign = horizontal ? row * 0.5f : column * 0.5f;
    float cursor = (area[axis] - run) * mainAlign;
    for (RectTransform* child : children) {
        const Vector2 childSize = child->sizeDelta;
        const int cross = 1 - axis;
        Vector2 offset(0.0f);  // from the area's top left, x right and y down
        offset[axis] = cursor;
        offset[cross] = (area[cross] - childSize[cross]) * crossAlign;
        child->SetAnchor(Vector2(0.0f, 1.0f));
        // Offsets count down from the top while y points up, hence the minus. A child 40 high with
        // pivot 0.5 under a top padding of 10 gets y = -30.
        child->anchoredPosition = Vector2(startPad.x + offset.x + childSize.x * child->pivot.x,
                                          -(startPad.y + offset.y + childSize.y * (1.0f - child->pivot.y)));
        cursor += childSize[axis] + spacing;
    }
    return resized;
}

void LayoutGroup::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "spacing", spacing);
    context.Read(fields, "padding", padding);
    context.Read(fields, "fitContent", fitContent);
    std::string name;
    if (context.Read(fields, "childAlignment", name)) {
        if (const auto anchor = TextAnchorFromName(name))
            childAlignment = *anchor;
        else
            context.Error("childAlignment", "expected UpperLeft ... LowerRight");
    }
}

}  // namespace engine
