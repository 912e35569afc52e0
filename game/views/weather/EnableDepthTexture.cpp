/*
 * Switches the main camera to depth mode once; without a main camera nothing happens.
 */
#include "game/views/weather/EnableDepthTexture.h"

#include "engine/render/Camera.h"

namespace canopy {

void EnableDepthTexture::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) camera->depthTextureMode = engine::Camera::DepthTextureMode::Depth;
}

}  // namespace canopy
