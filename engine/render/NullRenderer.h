#pragma once
// The backend that draws nothing and records what it was given: per frame,
// each view and each instanced draw with its mesh, material and instances,
// and the quads of the 2D path.
// Tests read LastFrame(); headless runs use it so the whole render path runs
// without a display. Only the last finished frame is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    struct RecordedDraw {
        std::string mesh;
        std::uint64_t meshId = 0;
        std::string material;
        std::uint64_t materialId = 0;
        std::string shader;
        bool transparent = false;
        std::vector<InstanceData> instances;
        // The renderer's property blocks, as drawn over the material.
        ShaderProperties overrides;
    };
    struct RecordedView {
        ViewSetup setup;
        std::vector<RecordedDraw> draws;
    };
    // A quad of the 2D path; the texture by its id (0: none).
    struct RecordedQuad {
        Quad quad;
        std::uint64_t textureId = 0;
    };
    struct RecordedFrame {
        Vector2Int size{0};
        Lighting lighting;
        ShaderProperties globals;
        std::vector<RecordedView> views;
        // Every quad of the 2D path, in draw order.
        std::vector<RecordedQuad> quads;
        // What a backend drawing them would cost (QuadRuns).
        std::size_t quadDrawCalls = 0;

        // Draw calls over every view.
        std::size_t DrawCount() const;
        std::size_t InstanceCount() const;
    };

    explicit NullRenderer(Vector2Int size = Vector2Int(540, 960)) : size(size) {}

    std::string_view Name() const override { return "null"; }
    RendererFeatures Features() const override;
    Vector2Int DrawableSize() const override { return size; }
    // Stands in for a window being resized.
    void SetDrawableSize(Vector2Int value) { size = value; }

    void BeginFrame(const FrameSetup& frame) override;
    void BeginView(const ViewSetup& view) override;
    void Draw(const DrawBatch& batch) override;
    void DrawQuads(const QuadBatch& batch) override;
    void EndFrame() override;
    std::size_t LastQuadDrawCalls() const override { return last.quadDrawCalls; }
    // No pixels: always false.
    bool ReadPixels(Image& out) override;

    const RecordedFrame& LastFrame() const { return last; }
    std::int64_t FrameCount() const { return frames; }
    std::int64_t TotalDrawCalls() const { return totalDraws; }

private:
    Vector2Int size;
    RecordedFrame current;
    RecordedFrame last;
    bool inFrame = false;
    std::int64_t frames = 0;
    std::int64_t totalDraws = 0;
};

}  // namespace engine
