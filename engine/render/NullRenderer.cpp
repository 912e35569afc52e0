/*
 * Copies what the caller submits into a frame record that outlives the caller's own structures.
 * Recording goes into `current` between BeginFrame and EndFrame, and EndFrame swaps it into
 * `last`, the record readers see. Calls outside that bracket are ignored. A draw is filed under
 * the view begun most recently, so BeginView has to come before the draws meant for it.
 */
#include "engine/render/NullRenderer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadRuns.h"
#include "engine/render/Texture.h"

namespace engine {

std::size_t NullRenderer::RecordedFrame::DrawCount() const {
    std::size_t count = 0;
    for (const auto& view : views) count += view.draws.size();
    return count;
}

std::size_t NullRenderer::RecordedFrame::InstanceCount() const {
    std::size_t count = 0;
    for (const auto& view : views)
        for (const auto& draw : view.draws) count += draw.instances.size();
    return count;
}

RendererFeatures NullRenderer::Features() const {
    RendererFeatures features;
    features.instancing = true;
    features.records = true;
    return features;
}

void NullRenderer::BeginFrame(const FrameSetup& frame) {
    // The frame before last is emptied rather than freed: a steady run
    // records into the same storage (headless play records every frame).
    current.size = frame.size;
    current.lighting = frame.lighting;
    // The record is reused, so a frame without globals has to overwrite the ones an earlier frame
    // left here.
    current.globals = frame.globals ? *frame.globals : ShaderProperties();
    current.views.clear();
    current.quads.clear();
    current.quadDrawCalls = 0;
    inFrame = true;
}

void NullRenderer::BeginView(const ViewSetup& view) {
    if (!inFrame) return;
    current.views.push_back({view, {}});
}

void NullRenderer::Draw(const DrawBatch& batch) {
    if (!inFrame || !batch.mesh || !batch.material) return;
    // A draw issued before any BeginView gets a default view, since back() needs one to exist.
    if (current.views.empty()) current.views.push_back({});
    RecordedDraw draw;
    draw.mesh = batch.mesh->Name();
    draw.meshId = batch.mesh->Id();
    draw.material = batch.material->Name();
    draw.materialId = batch.material->Id();
    draw.shader = batch.material->Shader();
    draw.transparent = batch.transparent;
    draw.instances.assign(batch.instances.begin(), batch.instances.end());
    if (batch.overrides) draw.overrides = *batch.overrides;
    current.views.back().draws.push_back(std::move(draw));
    ++totalDraws;
}

void NullRenderer::DrawQuads(const QuadBatch& batch) {
    if (!inFrame) return;
    // Runs are counted per batch and never join across calls: two batches with the same texture
    // count as 2.
    current.quadDrawCalls += QuadRuns::Count(batch.quads);
    for (const Quad& quad : batch.quads) {
        RecordedQuad recorded{quad, quad.texture ? quad.texture->Id() : 0};
        recorded.quad.texture = nullptr;  // not valid beyond the call
        current.quads.push_back(recorded);
    }
}

void NullRenderer::EndFrame() {
    if (!inFrame) return;
    // A reference obtained from LastFrame() stays bound to `last`, so its contents change here.
    std::swap(last, current);
    inFrame = false;
    ++frames;
}

bool NullRenderer::ReadPixels(Image& /*out*/) {
    Log::Warning("The null renderer has no pixels to read");
    return false;
}

}  // namespace engine
