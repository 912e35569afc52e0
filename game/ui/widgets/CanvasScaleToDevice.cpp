/*
 * Sets the canvas's reference resolution each time the component is enabled, from the current
 * screen size. The cached size starts as the canvas's own resolution and then follows the last one
 * chosen, even when there is no canvas to write it to.
 */
#include "game/ui/widgets/CanvasScaleToDevice.h"

#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Canvas.h"

namespace canopy {

void CanvasScaleToDevice::Awake() {
    if (const auto* canvas = GetComponent<engine::Canvas>()) cachedScreenSize = canvas->referenceResolution;
}

void CanvasScaleToDevice::OnEnable() {
    const engine::Vector2Int size = GetRuntime().Rendering().ScreenSize();
    ScaleCanvasToDeviceSize(size.x, size.y);
}

void CanvasScaleToDevice::ScaleCanvasToDeviceSize(int width, int height, float dpi) {
    engine::Vector2 resolution(static_cast<float>(width), static_cast<float>(height));
    // Both axes must fit within the minimum: at 540 by 960, a 480 by 800 screen takes the minimum,
    // while 600 by 800 goes on to the density test.
    if (resolution.x <= minReferenceResolution.x && resolution.y <= minReferenceResolution.y)
        resolution = minReferenceResolution;
    else if (dpi > static_cast<float>(dpiThreshold))
        resolution = minReferenceResolution;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->referenceResolution = resolution;
    cachedScreenSize = resolution;
}

void CanvasScaleToDevice::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "dpiThreshold", dpiThreshold);
    context.Read(fields, "minReferenceResolution", minReferenceResolution);
}

}  // namespace canopy
