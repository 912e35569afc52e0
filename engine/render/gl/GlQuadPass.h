#pragma once
// Internal to the GL backend: the 2D path. Draws screen-space quads, plain
// or textured, blended over the frame with depth off, in the order given,
// one draw per run (QuadRuns) with the run's clip as the scissor box.
// Textures are uploaded on first use and again when their version changes
// (only the part edited since, when the texture knows it); copies nobody
// drew for a while are dropped. Needs a current GL context for
// its whole life.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/QuadRuns.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine::gl {

class GlProgram;

class GlQuadPass {
public:
    // Null, with the reason in error, when the shader does not build.
    static std::unique_ptr<GlQuadPass> Create(std::string& error);
    ~GlQuadPass();
    GlQuadPass(const GlQuadPass&) = delete;
    GlQuadPass& operator=(const GlQuadPass&) = delete;

    // screenSize: the frame buffer's, in pixels.
    void Draw(const QuadBatch& batch, Vector2Int screenSize);
    // Once a frame: forgets textures unused for long.
    void EndFrame();
    // Draws made in the last frame ended.
    std::size_t LastDrawCalls() const { return lastDrawCalls; }

private:
    struct GpuTexture {
        unsigned int name = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsed = 0;
        int width = 0;
        int height = 0;
    };

    GlQuadPass() = default;
    unsigned int TextureFor(const Texture& texture);
    static void UploadPart(const Image& image, const TextureRegion& region);
    void Flush(const QuadRun& run);

    std::unique_ptr<GlProgram> program;
    int screenUniform = -1;
    int textureUniform = -1;
    unsigned int vertexArray = 0;
    unsigned int vertexBuffer = 0;
    std::vector<float> vertices;
    std::vector<QuadRun> runs;
    std::size_t drawCalls = 0;
    std::size_t lastDrawCalls = 0;
    std::unordered_map<std::uint64_t, GpuTexture> textures;
    std::uint64_t frame = 0;
};

}  // namespace engine::gl
