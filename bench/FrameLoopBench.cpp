// Cost of one frame of a scene of 10,000 objects, each with a component that
// updates, the budget being 20 ns per component on one core.

#include <chrono>
#include <cstdint>
#include <cstdio>

#include <benchmark/benchmark.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.5f; }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::Runtime runtime;
    runtime.Scenes().CreateScene("Bench");
    for (int i = 0; i < count; ++i) engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
    runtime.RunFrame(1.0f / 60.0f);  // every component has started

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) runtime.RunFrame(1.0f / 60.0f);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;

    const double componentFrames = static_cast<double>(state.iterations()) * count;
    const double nsPerComponent = elapsed.count() / componentFrames;
    state.SetItemsProcessed(static_cast<std::int64_t>(componentFrames));
    state.counters["ns_per_component"] = nsPerComponent;
    char label[96];
    std::snprintf(label, sizeof label, "%d components: %.2f ns per component per frame (budget 20)", count,
                  nsPerComponent);
    state.SetLabel(label);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
