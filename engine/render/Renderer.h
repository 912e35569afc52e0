#pragma once
// The interface every render backend implements, and what is handed to it.
//
// The render system calls, once a frame:
//   BeginFrame, then for each camera BeginView followed by its Draw calls
//   (opaque batches first, then blended ones back to front), then EndFrame.
// A DrawBatch is one instanced draw: a mesh, a material and the instances'
// transforms and colours; the pointers in it are valid during the call only.
// After the views, overlays (the UI) may call DrawQuads: screen-space quads
// drawn in the order given, blended, over everything drawn so far.
// ReadPixels gives the last finished frame, valid after EndFrame until the
// next EndFrame.
//
// Backends:
//   NullRenderer (engine/render/NullRenderer.h)  records what was submitted;
//                 tests and headless runs.
//   GlRenderer   (engine/render/gl/GlRenderer.h) OpenGL 3.3 core in an SDL
//                 window, on screen or offscreen.
// Each tells what it implements through Features().

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Lighting.h"

namespace engine {

class Material;
class Mesh;
class ShaderProperties;
class Texture;

struct RendererFeatures {
    bool drawsPixels = false;  // rasterises into a framebuffer
    bool instancing = false;   // one backend draw call per batch
    bool readsPixels = false;  // ReadPixels (screenshots)
    bool presents = false;     // shows frames in a window
    bool records = false;      // keeps what was submitted, for inspection
};

struct FrameSetup {
    Vector2Int size{0};  // the drawable, in pixels
    Lighting lighting;
    const ShaderProperties* globals = nullptr;
};

struct ViewSetup {
    // The camera asks for its depth as a texture the shaders may read.
    bool depthTexture = false;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Vector3 cameraPosition{0.0f};
    // x, y from the bottom left, width, height; in pixels.
    Vector4 viewport{0.0f};
    bool clearColor = true;
    bool clearDepth = true;
    Vector4 clearColorValue{0.0f, 0.0f, 0.0f, 1.0f};
};

struct InstanceData {
    Matrix4 model{1.0f};
    Vector4 color{1.0f};
    // How far the wind bends the instance: 0 rigid, 1 foliage.
    float sway = 0.0f;
};

struct DrawBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const InstanceData> instances;
    bool transparent = false;
    // Values over the material's (a renderer's property blocks); may be null.
    const ShaderProperties* overrides = nullptr;
};

// One screen-space rectangle of the 2D path.
struct Quad {
    // x, y of the bottom-left corner from the screen's bottom left, width,
    // height; in pixels.
    Vector4 rect{0.0f};
    // The texture's part: u0, v0 (top left) to u1, v1 (bottom right), with
    // v from the picture's top row.
    Vector4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    // Multiplies the texture (or is the colour, without one).
    Vector4 color{1.0f};
    // Pixels outside this rect (x, y, width, height) are not drawn; a
    // negative width: no clipping.
    Vector4 clip{0.0f, 0.0f, -1.0f, -1.0f};
    // Null: a plain colour.
    const Texture* texture = nullptr;
    // Turned counterclockwise by this many radians about pivot (a screen
    // point); the clip stays upright.
    float angle = 0.0f;
    Vector2 pivot{0.0f};
};

struct QuadBatch {
    std::span<const Quad> quads;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::string_view Name() const = 0;
    virtual RendererFeatures Features() const = 0;
    // The size frames are drawn at, in pixels.
    virtual Vector2Int DrawableSize() const = 0;

    virtual void BeginFrame(const FrameSetup& frame) = 0;
    virtual void BeginView(const ViewSetup& view) = 0;
    virtual void Draw(const DrawBatch& batch) = 0;
    // The 2D path, after the views; a backend without one ignores it.
    virtual void DrawQuads(const QuadBatch& /*batch*/) {}
    virtual void EndFrame() = 0;
    // Draw calls the 2D path made in the last finished frame (QuadRuns).
    virtual std::size_t LastQuadDrawCalls() const { return 0; }

    // The last finished frame, top row first. False when the backend has no
    // pixels or no frame was finished yet.
    virtual bool ReadPixels(Image& out) = 0;
};

}  // namespace engine
