/*
 * Gathers what is enabled each frame, packs it into instanced batches per camera and hands them to
 * the backend. DrawFrame brackets the work with BeginFrame and EndFrame; in between, DrawView runs
 * once per camera and the overlays come last. Each view refills the same pool of batches: the
 * collectors find their slot through BatchFor, then SubmitBatches orders the slots and draws them.
 * The component lists hold plain pointers, so whatever was added must be removed before it is
 * destroyed. Capture reads back what the backend last drew.
 */
#include "engine/render/RenderSystem.h"

#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderOverlay.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Tests the layer's bit in the mask: with mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and is
// drawn, layer 1 gives 2, whose low bit is 0, and is not. A layer outside 0 to 31 has no bit, so
// only a camera with every bit set draws it. The cast to unsigned keeps a mask with the top bit
// set from shifting as a negative number.
bool OnLayers(int cullingMask, int layer) {
    if (layer < 0 || layer > 31) return cullingMask == ~0;
    return ((static_cast<unsigned>(cullingMask) >> layer) & 1u) != 0;
}

// Column 3 of the model matrix is its position, so this is the depth of the instance's origin, not
// of its nearest or farthest vertex. Larger means farther from the camera.
float ViewDepth(const Matrix4& view, const Matrix4& model) { return (view * model[3]).z; }

}  // namespace

// Hashes addresses, not contents: two materials with equal properties are still different keys.
// Collisions only cost time, as the map settles them with BatchKey's own comparison. A field added
// to BatchKey takes part in that comparison by itself, but has to be mixed in here by hand.
std::size_t RenderSystem::BatchKeyHash::operator()(const BatchKey& key) const {
    const std::size_t a = std::hash<const void*>()(key.mesh);
    const std::size_t b = std::hash<const void*>()(key.material);
    const std::size_t c = std::hash<const void*>()(key.overrides);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2)) ^ (c << 1) ^ static_cast<std::size_t>(key.transparent);
}

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

// The counts described the previous backend's frame, so they start again from zero. A null backend
// is allowed and turns drawing off.
void RenderSystem::SetRenderer(std::unique_ptr<Renderer> backend) {
    renderer = std::move(backend);
    stats = {};
}

Vector2Int RenderSystem::ScreenSize() const {
    if (renderer) {
        // A drawable that is zero on either axis counts as no drawable, and the stored size is
        // used instead.
        const Vector2Int size = renderer->DrawableSize();
        if (size.x > 0 && size.y > 0) return size;
    }
    return screenSize;
}

// Works on a copy, so a Light never alters the defaults. The first active light in the order they
// were added wins and the rest are ignored.
Lighting RenderSystem::EffectiveLighting() const {
    Lighting result = lighting;
    for (const Light* light : lights) {
        if (!light->IsActiveAndEnabled()) continue;
        light->ApplyTo(result);
        break;
    }
    return result;
}

Camera* RenderSystem::MainCamera() const {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera when depths are equal.
    for (Camera* camera : cameras)
        if (camera->IsActiveAndEnabled() && (!best || camera->depth < best->depth)) best = camera;
    return best;
}

void RenderSystem::SetDrawOnlyForCapture(bool on) {
    drawOnlyForCapture = on;
    // Made on first use and kept after the mode is turned off, so RenderFrame can rely on it
    // whenever the flag is set.
    if (on && !standIn) standIn = std::make_unique<NullRenderer>();
}

void RenderSystem::RenderFrame() {
    if (!drawOnlyForCapture) {
        DrawFrame();
        return;
    }
    // The size still comes from the real backend if there is one, so the layout matches what a
    // screenshot will show. The frame statistics are left as the last drawn frame set them.
    const Vector2Int size = ScreenSize();
    for (RenderOverlay* overlay : overlays) overlay->DrawOverlay(*standIn, size);
}

void RenderSystem::DrawFrame() {
    if (!renderer) return;
    stats = {};
    FrameSetup frame;
    frame.size = ScreenSize();
    frame.lighting = EffectiveLighting();
    frame.globals = &globals;
    renderer->BeginFrame(frame);

    drawOrder.clear();
    for (Camera* camera : cameras)
        if (camera->IsActiveAndEnabled()) drawOrder.push_back(camera);
    // Stable, so cameras of equal depth draw in the order they were added; a later view lands over
    // an earlier one.
    std::stable_sort(drawOrder.begin(), drawOrder.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    if (drawOrder.empty()) {
        // Nothing looks at the world: show a cleared screen rather than
        // whatever the buffer held.
        ViewSetup blank;
        blank.viewport = Vector4(0.0f, 0.0f, static_cast<float>(frame.size.x), static_cast<float>(frame.size.y));
        renderer->BeginView(blank);
        ++stats.views;
    }
    for (const Camera* camera : drawOrder) DrawView(*camera);
    for (RenderOverlay* overlay : overlays) overlay->DrawOverlay(*renderer, frame.size);
    renderer->EndFrame();
    // Read after EndFrame, once the overlays have issued all their quads.
    stats.quadDrawCalls = renderer->LastQuadDrawCalls();
}

void RenderSystem::DrawView(const Camera& camera) {
    const ViewSetup setup = camera.BuildViewSetup();
    renderer->BeginView(setup);
    ++stats.views;

    // Emptying the instance lists rather than the batches keeps their memory for the next view.
    // The index must be cleared along with the count, or old keys would point at slots that now
    // belong to other batches.
    for (std::size_t i = 0; i < usedBatches; ++i) batches[i].instances.clear();
    usedBatches = 0;
    batchIndex.clear();
    CollectMeshRenderers(camera);
    CollectParticles(camera);
    SubmitBatches(setup.view);
}

// Finds the key's batch or takes the next slot of the pool. try_emplace stores usedBatches as the
// index only for a new key, which is exactly the slot claimed below. The reference holds only
// until the next call, since emplace_back may move the whole pool.
RenderSystem::Batch& RenderSystem::BatchFor(const BatchKey& key) {
    const auto [found, added] = batchIndex.try_emplace(key, usedBatches);
    if (added) {
        if (usedBatches == batches.size()) batches.emplace_back();
        Batch& batch = batches[usedBatches++];
        batch.key = key;
        batch.instances.clear();
        batch.farthest = 0.0f;
        return batch;
    }
    return batches[found->second];
}

void RenderSystem::CollectMeshRenderers(const Camera& camera) {
    // Neighbours in the list mostly share a material and a batch: ask the
    // material's properties and the batch map only when they differ.
    const Material* lastMaterial = nullptr;
    bool lastMaterialTransparent = false;
    Batch* last = nullptr;
    for (const MeshRenderer* r : meshRenderers) {
        const Mesh* mesh = r->GetMesh();
        if (!mesh || !r->IsActiveAndEnabled() || r->IsDestroyPending()) continue;
        const SceneObject& owner = r->GetSceneObject();
        if (!OnLayers(camera.cullingMask, owner.Layer())) continue;
        const Material& material = r->DrawnMaterial();
        if (&material != lastMaterial) {
            lastMaterial = &material;
            lastMaterialTransparent = material.IsTransparent();
        }
        // Decided per renderer: of two that share a mesh and an opaque material, one with alpha 1
        // and one with 0.5 land in separate batches, and only the second is sorted and blended.
        const bool transparent = lastMaterialTransparent || r->color.a < 1.0f;
        const BatchKey key{mesh, &material, transparent, r->DrawnOverrides()};
        // Safe to keep across iterations because last is replaced on every call that could move
        // the pool.
        if (!last || !(last->key == key)) last = &BatchFor(key);
        last->instances.push_back({owner.LocalToWorld(), r->color, r->sway});
    }
}

void RenderSystem::CollectParticles(const Camera& camera) {
    // Billboards turn to face the camera: they take its rotation.
    const Matrix4 facing = glm::mat4_cast(glm::normalize(camera.Rotation()));
    for (const ParticleSystem* system : particleSystems) {
        if (!system->IsActiveAndEnabled() || system->IsDestroyPending() || system->ParticleCount() == 0) continue;
        if (!OnLayers(camera.cullingMask, system->GetSceneObject().Layer())) continue;
        const Material& material = *system->GetMaterial();
        const bool billboard = !system->UsesRotation();
        const Matrix4 toWorld = system->SimulationToWorld();
        bool blended = material.IsTransparent() || system->fadeOut;
        // One see-through particle is enough to blend the whole system, which keeps it in a single
        // batch. A fading system is blended from the start, since its alpha drops below 1 as soon
        // as time passes.
        for (const ParticleSystem::Particle& p : system->Particles()) blended = blended || p.color.a < 1.0f;
        Batch& batch = BatchFor({&system->GetMesh(), &material, blended});
        for (const ParticleSystem::Particle& p : system->Particles()) {
            Vector4 color = p.color;
            // With 0.5 s left of 2 s the alpha is multiplied by 0.25. The lifetime test avoids a
            // division by zero.
            if (system->fadeOut && p.startLifetime > 0.0f)
                color.a *= std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
            // translate * (facing or identity) * scale, written out: rain makes hundreds a frame.
            const Vector3 scale = p.size * system->stretch;
            Matrix4 model = billboard ? facing : Matrix4(1.0f);
            if (!billboard && p.rotation != Vector3(0.0f)) model = glm::mat4_cast(FromEulerDegrees(p.rotation));
            // Scaling the columns equals multiplying by a scale matrix on the right, so the size
            // applies along the particle's own axes. Only the position goes through toWorld.
            model[0] *= scale.x;
            model[1] *= scale.y;
            model[2] *= scale.z;
            model[3] = toWorld * Vector4(p.position, 1.0f);
            batch.instances.push_back({model, color});
        }
    }
}

// Pointers into the pool are taken here, so no batch may be added until the loop below has drawn
// them all.
void RenderSystem::SubmitBatches(const Matrix4& view) {
    submitOrder.clear();
    for (std::size_t i = 0; i < usedBatches; ++i) {
        Batch& batch = batches[i];
        if (batch.instances.empty()) continue;
        // Also sets farthest, which the comparison below needs, so it has to come before the sort.
        if (batch.key.transparent) SortFarToNear(batch, view);
        submitOrder.push_back(&batch);
    }
    // Opaque first, grouped by material to save state changes; then the
    // blended batches, farthest first.
    std::stable_sort(submitOrder.begin(), submitOrder.end(), [](const Batch* a, const Batch* b) {
        // Opaque batches compare by Id, not by address, so their order does not depend on where
        // objects lie in memory. Among blended ones, a batch with farthest 12 draws before one
        // with 5.
        if (a->key.transparent != b->key.transparent) return !a->key.transparent;
        if (a->key.transparent) return a->farthest > b->farthest;
        if (a->key.material->Id() != b->key.material->Id()) return a->key.material->Id() < b->key.material->Id();
        return a->key.mesh->Id() < b->key.mesh->Id();
    });
    for (const Batch* batch : submitOrder) {
        DrawBatch draw;
        draw.mesh = batch->key.mesh;
        draw.material = batch->key.material;
        draw.instances = batch->instances;
        draw.transparent = batch->key.transparent;
        draw.overrides = batch->key.overrides;
        renderer->Draw(draw);
        ++stats.drawCalls;
        stats.instances += batch->instances.size();
    }
}

// Depths 3, 9, 5 become the index order 1, 2, 0, with 9 as farthest. The batch must not be empty,
// because front() is read at the end; SubmitBatches skips empty ones.
void RenderSystem::SortFarToNear(Batch& batch, const Matrix4& view) {
    // Far to near, so blending covers what lies behind; each depth worked out once.
    depthOrder.clear();
    for (std::size_t i = 0; i < batch.instances.size(); ++i)
        depthOrder.emplace_back(ViewDepth(view, batch.instances[i].model), i);
    std::stable_sort(depthOrder.begin(), depthOrder.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    sortedInstances.clear();
    for (const auto& [depth, index] : depthOrder) sortedInstances.push_back(batch.instances[index]);
    // Swapping hands the old storage to sortedInstances, to be reused by the next sort.
    batch.instances.swap(sortedInstances);
    batch.farthest = depthOrder.front().first;
}

bool RenderSystem::CaptureFrame(Image& out) {
    if (!renderer) {
        Log::Error("No frame to capture: nothing is rendering");
        return false;
    }
    if (!renderer->Features().readsPixels) {
        Log::Error("No frame to capture: the " + std::string(renderer->Name()) + " renderer has no pixels");
        return false;
    }
    if (!renderer->ReadPixels(out)) {
        Log::Error("No frame to capture: the " + std::string(renderer->Name()) + " renderer has not finished one");
        return false;
    }
    return true;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    // In this mode RenderFrame left the backend untouched, so the picture is drawn now; the
    // overlays are asked to draw once more for it.
    if (drawOnlyForCapture) DrawFrame();
    Image image;
    if (!CaptureFrame(image)) return false;
    return PngFile::Write(file, image);
}

}  // namespace engine
