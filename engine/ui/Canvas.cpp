/*
 * Works out the canvas scale from the screen size and registers the canvas with the UI system only
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2Int screenSize) const {
    if (screenSize.x <= 0 || screenSize.y <= 0 || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blending logarithms makes doubling and halving cancel out: at 1080 x 480 against 540 x 960
    // the logs are 1 and -1, so an even match gives factor 1, where averaging the ratios would
    // give 1.25.
    const float byWidth = std::log2(static_cast<float>(screenSize.x) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screenSize.y) / referenceResolution.y);
    return std::exp2(glm::mix(byWidth, byHeight, glm::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

void Canvas::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "referenceResolution", referenceResolution);
    context.Read(fields, "matchWidthOrHeight", matchWidthOrHeight);
    context.Read(fields, "sortingOrder", sortingOrder);
}

void Canvas::OnEnable() { GetRuntime().Ui().Add(*this); }
void Canvas::OnDisable() { GetRuntime().Ui().Remove(*this); }

}  // namespace engine
