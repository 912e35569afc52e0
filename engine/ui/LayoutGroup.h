#pragma once
// Arranges the active children of its object in a row (horizontal) or a
// column (vertical), each at the size of its own sizeDelta, with padding
// around and spacing between; childAlignment places the run inside the
// rectangle. With fitContent the group's own size along its axis becomes
// what the children need (scroll view contents). Children are pinned to the
// top left; their anchors and positions are the group's to set.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/FontRenderer.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    float spacing = 0.0f;
    // left, right, top, bottom
    Vector4 padding{0.0f};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitContent = false;

    // Places the children in the rectangle; true when the group changed its
    // own size (the canvas then places it again).
    bool Arrange(RectTransform& own);

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    explicit LayoutGroup(bool horizontal) : horizontal(horizontal) {}

private:
    bool horizontal;
    // The children of the last arrangement, kept so that a frame does not allocate.
    std::vector<RectTransform*> children;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(true) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
