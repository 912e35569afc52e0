#pragma once
// The root of a UI tree, drawn over the world. Its rectangle is the screen,
// measured in units of a reference resolution (the game's portrait 540 x
// 960): the scale factor blends the width and height ratios as
// matchWidthOrHeight says (0 the width alone, 1 the height alone), so a
// layout made for the reference keeps its proportions on any screen.
// Canvases draw in order of sortingOrder (then of enabling); the elements
// of one canvas in hierarchy order, parents before children.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vector2 DEFAULT_REFERENCE_RESOLUTION{540.0f, 960.0f};

    Vector2 referenceResolution = DEFAULT_REFERENCE_RESOLUTION;
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    // Pixels per reference unit for the screen size.
    float ScaleFactorFor(Vector2Int screenSize) const;
    // The last layout's factor.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor = 1.0f;
};

}  // namespace engine
