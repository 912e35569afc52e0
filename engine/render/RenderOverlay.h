#pragma once
// Something drawn over the world once a frame, after every camera's view
// and before the frame ends (the UI canvases). Registered with the render
// system (RenderSystem::AddOverlay); its draws go through Renderer::DrawQuads.

#include "engine/core/Math.h"

namespace engine {

class Renderer;

class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    // screenSize: the frame's drawable, in pixels.
    virtual void DrawOverlay(Renderer& renderer, Vector2Int screenSize) = 0;
};

}  // namespace engine
