// Cost of one World::Tick on a busy generated world: 4 areas with 2,000
// grid entities (trees, obstacles, holes; a third running jobs) and 200
// static entities. Budget: 50 microseconds per tick, and a tick of 30 days
// away no dearer than 3 normal ticks.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/GeneratedWorld.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameTypes.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace {

using namespace canopy;

// The tick reads its types' fields only: they are made here, not loaded.
struct OwnedTypes {
    OwnedTypes() {
        longJob.duration = 1'000'000'000;  // never ends while measured
        tree.WaterMax = 20;
        obstacle.JobType = nullptr;
        landmark.Stages.push_back({&longJob});
    }
    bench_support::GeneratedWorldTypes Types() const { return {&longJob, &tree, &obstacle, &hole, &landmark}; }

    JobType longJob;
    TreeType tree;
    DestructableType obstacle;
    HoleEntityType hole;
    StaticEntityType landmark;
};

struct TickWorld {
    OwnedTypes types;
    bench_support::GeneratedWorld generated{types.Types()};
};

double MicrosecondsPerTick(World& world, float elapsed, int ticks) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ticks; ++i) world.Tick(elapsed);
    const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / ticks;
}

// A content folder with the one asset the tick reads, the asset registry.
struct BenchContent {
    BenchContent() : root(std::filesystem::temp_directory_path() / ("canopy-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root / "Resources");
        std::ofstream(root / "Resources" / "AssetReferences.json")
            << R"({"$type": "AssetReferences", "guid": "bbbbbbbb-0000-4000-8000-00000000000b", "RainUnlockedKey": "rain"})";
    }
    ~BenchContent() { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

engine::RuntimeOptions BenchRuntime(const BenchContent& content) {
    engine::RuntimeOptions options;
    options.contentRoot = content.root;
    return options;
}

void BM_WorldTick(benchmark::State& state) {
    BenchContent content;
    engine::Runtime runtime(BenchRuntime(content));
    RegisterGameTypes(runtime);
    TickWorld tick;
    for (auto _ : state) tick.generated.world->Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldTickThirtyDaysAway(benchmark::State& state) {
    BenchContent content;
    engine::Runtime runtime(BenchRuntime(content));
    RegisterGameTypes(runtime);
    TickWorld tick;
    double away = 0.0, normal = 0.0;
    for (auto _ : state) {
        away = MicrosecondsPerTick(*tick.generated.world, 30.0f * 86400.0f, 1);
        normal = MicrosecondsPerTick(*tick.generated.world, 1.0f / 60.0f, 3);
    }
    char label[128];
    std::snprintf(label, sizeof label, "30 days away: %.1f us, normal tick: %.1f us (budget: 3 normal ticks)", away, normal);
    state.SetLabel(label);
    state.counters["away_over_normal"] = normal > 0 ? away / normal : 0.0;
}
BENCHMARK(BM_WorldTickThirtyDaysAway)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
