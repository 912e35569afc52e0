// Cost of gathering and batching a frame for the backend: four areas' worth
// of hex tiles with a marker on every third, and a few particle systems,
// submitted to the null renderer. Draw calls stay at the number of distinct
// (mesh, material) pairs whatever the object count.

#include <cstdint>
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

void BM_RenderSubmission(benchmark::State& state) {
    const auto tiles = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    auto backend = std::make_unique<engine::NullRenderer>();
    engine::NullRenderer* null = backend.get();
    runtime.Rendering().SetRenderer(std::move(backend));

    auto* eye = engine::SceneObject::Create("Camera");
    eye->localPosition = engine::Vector3(30.0f, 30.0f, -20.0f);
    eye->localRotation = glm::angleAxis(glm::radians(50.0f), engine::Vector3(1, 0, 0));
    eye->AddComponent<engine::Camera>();
    for (int i = 0; i < tiles; ++i) {
        auto* tile = engine::SceneObject::Create("Tile");
        tile->localPosition = engine::Vector3(static_cast<float>(i % 60), 0.0f, static_cast<float>(i / 60) * 0.866f);
        tile->AddComponent<engine::MeshRenderer>(engine::PrimitiveShape::Hex)->color = engine::Vector4(0.8f, 0.6f, 0.4f, 1.0f);
        if (i % 3 == 0) {
            auto* marker = engine::SceneObject::Create("Marker", tile);
            marker->AddComponent<engine::MeshRenderer>(i % 2 ? engine::PrimitiveShape::Cone : engine::PrimitiveShape::Sphere);
        }
    }
    for (int i = 0; i < 4; ++i) {
        auto* particles = engine::SceneObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
        particles->emissionRate = 60.0f;
    }
    for (int i = 0; i < 120; ++i) runtime.RunFrame(1.0f / 60.0f);  // particles at their steady count

    for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);

    const auto stats = runtime.Rendering().LastFrameStats();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * stats.instances));
    state.counters["draw_calls"] = static_cast<double>(stats.drawCalls);
    state.counters["instances"] = static_cast<double>(stats.instances);
    char label[96];
    std::snprintf(label, sizeof label, "%zu instances in %zu draw calls", stats.instances,
                  static_cast<std::size_t>(null->LastFrame().DrawCount()));
    state.SetLabel(label);
}
BENCHMARK(BM_RenderSubmission)->Arg(600)->Arg(2400)->Unit(benchmark::kMicrosecond);

}  // namespace
