#pragma once
// Base of what a canvas draws: a colour over the element's rectangle, and
// whether the element catches the pointer (raycastTarget). Subclasses turn
// themselves into quads of the 2D path.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;
class UiSystem;

// What the canvas hands a graphic when it draws.
struct GraphicDraw {
    const RectTransform& rect;
    // CanvasGroup alphas above, multiplied.
    float alpha = 1.0f;
    // The clip rect from the masks above (negative width: none).
    Vector4 clip{0.0f, 0.0f, -1.0f, -1.0f};
    UiSystem& ui;
};

class Graphic : public Component {
public:
    Vector4 color{1.0f};
    bool raycastTarget = true;

    // The rectangle this graphic fills; null when its object has none.
    RectTransform* Rect() const;
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    virtual void Emit(const GraphicDraw& draw, std::vector<Quad>& out) = 0;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;
};

}  // namespace engine
