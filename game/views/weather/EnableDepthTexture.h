#pragma once
// Asks the main camera, on its first frame, to keep its depth as a texture
// the shaders may read (soft edges of water and fog). No authored fields.

#include "engine/scene/Component.h"

namespace canopy {

class EnableDepthTexture : public engine::Component {
protected:
    void Start() override;
};

}  // namespace canopy
