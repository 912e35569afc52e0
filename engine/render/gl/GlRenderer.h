#pragma once
// The OpenGL 3.3 core backend (GL functions through libepoxy), drawing into
// a Window's context: on screen, or on SDL's offscreen driver.
//
// Implements: pixels, instancing (one glDrawElementsInstanced per batch),
// the 2D path (GlQuadPass),
// reading pixels, and presenting when the window is on screen. Frames are
// drawn into a framebuffer of its own and then copied to the window, so the
// last frame stays readable (ReadPixels) after it was presented.
//
// Each mesh is uploaded on its first draw and kept, keyed by its id. The
// window and its context must outlive the renderer.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Renderer.h"

namespace engine {
class Window;
}

namespace engine::gl {

class GlProgram;
class GlQuadPass;
class GlTextureCache;

class GlRenderer : public Renderer {
public:
    // Null when the context is older than OpenGL 3.3 or the shaders do not
    // build; the reason is logged and, when asked, written to error.
    static std::unique_ptr<GlRenderer> Create(Window& window, std::string* error = nullptr);
    ~GlRenderer() override;

    std::string_view Name() const override { return "opengl"; }
    RendererFeatures Features() const override;
    Vector2Int DrawableSize() const override;

    void BeginFrame(const FrameSetup& frame) override;
    void BeginView(const ViewSetup& view) override;
    void Draw(const DrawBatch& batch) override;
    void DrawQuads(const QuadBatch& batch) override;
    void EndFrame() override;
    std::size_t LastQuadDrawCalls() const override;
    bool ReadPixels(Image& out) override;

    // The driver's own words, for the log.
    const std::string& VersionText() const { return version; }

private:
    struct GpuMesh {
        unsigned int vertexArray = 0;
        unsigned int vertices = 0;
        unsigned int indices = 0;
        unsigned int instances = 0;
        int indexCount = 0;
    };

    explicit GlRenderer(Window& window);
    bool Initialise(std::string& error);
    GpuMesh& Upload(const Mesh& mesh);
    const GlProgram& ProgramFor(const std::string& shader);
    void EnsureFramebuffer(Vector2Int size);
    void ReportErrors(const char* where);

    Window& window;
    std::string version;
    std::unique_ptr<GlProgram> lit;
    std::unique_ptr<GlProgram> unlit;
    std::unique_ptr<GlQuadPass> quads;
    std::unique_ptr<GlTextureCache> textures;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_set<std::string> unknownShaders;

    unsigned int framebuffer = 0;
    unsigned int colorBuffer = 0;
    unsigned int depthBuffer = 0;
    Vector2Int framebufferSize{0};

    FrameSetup frame;
    ViewSetup view;
    bool inFrame = false;
    bool hasFinishedFrame = false;
    int reportedErrors = 0;
};

}  // namespace engine::gl
