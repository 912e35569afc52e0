#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by
// anchors, pivot and size (as the reference-resolution units of its canvas).
//
//   anchors:  anchorMin and anchorMax, fractions of the parent's rectangle;
//             equal anchors pin a point, differing ones stretch.
//   pivot:    the fraction of the own rectangle that sits at the anchored
//             position, and around which the object's scale applies.
//   size:     the anchors' span plus sizeDelta.
//   position: the pivot lies at the anchors' point (interpolated by the
//             pivot) plus anchoredPosition, plus the object's localPosition
//             (x, y), which tweens that move objects use.
//
// The canvas lays every element out before drawing and before hit tests;
// the results below are valid from then until the next layout.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition{0.0f};
    Vector2 sizeDelta{100.0f};

    // Pins the element to one point of its parent (both anchors there).
    void SetAnchor(Vector2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent: anchors at the corners, no size difference.
    void Stretch();

    // layout results
    // The rectangle relative to the pivot, unscaled: x, y of the bottom
    // left, width, height, in canvas units.
    Vector4 LocalRect() const { return localRect; }
    Vector2 Size() const { return Vector2(localRect.z, localRect.w); }
    // On screen: x, y of the bottom left, width, height, in pixels.
    Vector4 ScreenRect() const { return screenRect; }
    Vector2 ScreenCenter() const { return Vector2(screenRect.x + screenRect.z * 0.5f, screenRect.y + screenRect.w * 0.5f); }
    bool ContainsScreenPoint(Vector2 point) const;
    // Pixels per canvas unit, with every scale above applied.
    Vector2 ScreenScale() const { return scale; }

    // Places the element in the parent's unscaled rectangle (relative to the
    // parent's pivot) at the parent's screen origin and scale. The rectangle
    // is kept while none of that, nor its own fields and the object's
    // position and scale, changed; true when it was computed anew.
    bool Place(const Vector4& parentLocalRect, Vector2 parentOrigin, Vector2 parentScale);
    Vector2 ScreenOrigin() const { return origin; }
    // Counts the placements that computed the rectangle anew.
    std::uint64_t Revision() const { return revision; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

private:
    // What the last placement was computed from.
    struct Inputs {
        Vector4 parentRect{0.0f};
        Vector2 parentOrigin{0.0f};
        Vector2 parentScale{0.0f};
        Vector2 anchorMin{0.0f};
        Vector2 anchorMax{0.0f};
        Vector2 pivot{0.0f};
        Vector2 anchoredPosition{0.0f};
        Vector2 sizeDelta{0.0f};
        Vector2 position{0.0f};
        Vector2 scale{0.0f};
        bool operator==(const Inputs& other) const;
    };

    Inputs placedFrom;
    std::uint64_t revision = 0;
    Vector4 localRect{0.0f};
    Vector4 screenRect{0.0f};
    Vector2 origin{0.0f};
    Vector2 scale{1.0f};
};

}  // namespace engine
