#pragma once
// Picks the canvas's reference resolution from the device: small screens
// and dense ones (above dpiThreshold) use the minimum reference resolution,
// others are laid out at their own pixel size.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace canopy {

class CanvasScaleToDevice : public engine::Component {
public:
    int dpiThreshold = 300;
    engine::Vector2 minReferenceResolution{540.0f, 960.0f};

    // dpi 0: unknown (not dense).
    void ScaleCanvasToDeviceSize(int width, int height, float dpi = 0.0f);
    engine::Vector2 CachedScreenSize() const { return cachedScreenSize; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Vector2 cachedScreenSize{0.0f};
};

}  // namespace canopy
