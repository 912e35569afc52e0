#pragma once
// The rendering of one runtime (Runtime::Rendering()): the backend, the
// shared materials, the global shader values, the light, and the cameras,
// mesh renderers, particle systems and lights that are enabled.
//
// Once a frame, after the late pass and the frame's destructions, the
// runtime calls RenderFrame: for each enabled camera in order of depth, the
// renderers on its layers are grouped by (mesh, material) into instanced
// batches, so draw calls stay near the number of distinct meshes and
// materials in view, and handed to the backend. Without a backend it does
// nothing, so a runtime that never sets one behaves as if there were no
// rendering at all.
//
// Valid after RenderFrame until the next one: LastFrameStats and, when the
// backend reads pixels, CaptureFrame and SaveScreenshot.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/Lighting.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ParticleSystem;
class RenderOverlay;

class RenderSystem {
public:
    // The portrait size of the game's window, used while nothing draws.
    static constexpr Vector2Int DEFAULT_SCREEN_SIZE{540, 960};

    struct FrameStats {
        std::size_t views = 0;
        std::size_t drawCalls = 0;
        std::size_t instances = 0;
        // Of the 2D path (the UI), as the backend drew them.
        std::size_t quadDrawCalls = 0;
    };

    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // backend
    void SetRenderer(std::unique_ptr<Renderer> backend);
    Renderer* GetRenderer() const { return renderer.get(); }
    // The backend's drawable size, or the one set here while there is none.
    Vector2Int ScreenSize() const;
    void SetScreenSize(Vector2Int size) { screenSize = size; }

    // what shaders read
    MaterialLibrary& Materials() { return materials; }
    ShaderProperties& Globals() { return globals; }
    void SetGlobalFloat(std::string_view name, float value) { globals.SetFloat(name, value); }
    void SetGlobalColor(std::string_view name, const Vector4& value) { globals.SetColor(name, value); }
    // The light used while no Light component is enabled; the ambient tint
    // unless the enabled Light brings its own.
    Lighting& DefaultLighting() { return lighting; }
    // What the next frame is lit with.
    Lighting EffectiveLighting() const;

    // cameras
    const std::vector<Camera*>& Cameras() const { return cameras; }
    // The enabled camera of lowest depth (the first enabled on a tie), or null.
    Camera* MainCamera() const;

    // frames
    void RenderFrame();
    // While on, RenderFrame draws no world and hands the overlays a null
    // stand-in (so the UI still lays out each frame, as headless); a
    // screenshot draws the frame it keeps. For long scripted runs that only
    // want their pictures.
    void SetDrawOnlyForCapture(bool on);
    FrameStats LastFrameStats() const { return stats; }
    // The last frame's pixels; false (and logged) when the backend has none.
    bool CaptureFrame(Image& out);
    // The last frame as a PNG file (drawn now while frames are drawn only for
    // capture); false (and logged) when it cannot be done.
    bool SaveScreenshot(const std::filesystem::path& file);

    // Called by the components as they are enabled and disabled.
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    void Add(MeshRenderer& renderer) { meshRenderers.push_back(&renderer); }
    void Remove(MeshRenderer& renderer) { std::erase(meshRenderers, &renderer); }
    void Add(ParticleSystem& system) { particleSystems.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(particleSystems, &system); }
    void Add(Light& light) { lights.push_back(&light); }
    void Remove(Light& light) { std::erase(lights, &light); }
    // Drawn after the views, in the order added (the UI).
    void AddOverlay(RenderOverlay& overlay) { overlays.push_back(&overlay); }
    void RemoveOverlay(RenderOverlay& overlay) { std::erase(overlays, &overlay); }

private:
    struct BatchKey {
        const Mesh* mesh;
        const Material* material;
        bool transparent;
        const ShaderProperties* overrides = nullptr;
        bool operator==(const BatchKey&) const = default;
    };
    struct BatchKeyHash {
        std::size_t operator()(const BatchKey& key) const;
    };
    struct Batch {
        BatchKey key;
        std::vector<InstanceData> instances;
        float farthest = 0.0f;  // view depth of the farthest instance, for blended ones
    };

    void DrawFrame();
    void DrawView(const Camera& camera);
    void CollectMeshRenderers(const Camera& camera);
    void CollectParticles(const Camera& camera);
    Batch& BatchFor(const BatchKey& key);
    void SubmitBatches(const Matrix4& view);
    void SortFarToNear(Batch& batch, const Matrix4& view);

    std::unique_ptr<Renderer> renderer;
    Vector2Int screenSize = DEFAULT_SCREEN_SIZE;
    MaterialLibrary materials;
    ShaderProperties globals;
    Lighting lighting;

    std::vector<Camera*> cameras;
    std::vector<MeshRenderer*> meshRenderers;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<Light*> lights;
    std::vector<RenderOverlay*> overlays;

    // Kept between frames so that a steady frame does not allocate.
    std::vector<Batch> batches;
    std::size_t usedBatches = 0;
    std::unordered_map<BatchKey, std::size_t, BatchKeyHash> batchIndex;
    std::vector<Camera*> drawOrder;
    std::vector<const Batch*> submitOrder;
    std::vector<std::pair<float, std::size_t>> depthOrder;
    std::vector<InstanceData> sortedInstances;
    FrameStats stats;
    bool drawOnlyForCapture = false;
    std::unique_ptr<Renderer> standIn;
};

}  // namespace engine
