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

#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/GameTypes.h"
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

struct GeneratedWorld {
    static constexpr int AREAS = 4;
    static constexpr int GRID_ENTITIES = 2000;
    static constexpr int STATIC_ENTITIES = 200;

    GeneratedWorld() {
        longJob.duration = 1'000'000'000;  // never ends while measured
        tree.WaterMax = 20;
        obstacle.JobType = nullptr;
        landmark.Stages.push_back({&longJob});
        std::vector<std::shared_ptr<Forest>> forests;
        for (int a = 0; a < AREAS; ++a) forests.push_back(std::make_shared<Forest>("area" + std::to_string(a)));
        std::vector<std::shared_ptr<StaticEntity>> statics;
        for (int i = 0; i < STATIC_ENTITIES; ++i) {
            auto entity = std::make_shared<StaticEntity>(&landmark, "view" + std::to_string(i));
            if (i % 3 == 0) entity->CurrentJob = std::make_shared<Job>(&longJob);
            statics.push_back(entity);
        }
        world = std::make_shared<World>("", forests, statics);
        for (int i = 0; i < GRID_ENTITIES; ++i) {
            const engine::Vector2Int cell{i % 50, i / 50};
            std::shared_ptr<GridEntity> entity;
            switch (i % 3) {
                case 0: {
                    auto grown = std::make_shared<TreeEntity>(&tree, cell);
                    grown->IsFullyGrown = true;
                    entity = grown;
                    break;
                }
                case 1: entity = std::make_shared<DestructableEntity>(&obstacle, cell); break;
                default: entity = std::make_shared<HoleEntity>(&hole, cell); break;
            }
            if (i % 3 == 1) entity->CurrentJob = std::make_shared<Job>(&longJob);
            forests[static_cast<std::size_t>(i % AREAS)]->AddEntity(entity);
        }
        // Rain falls, so trees fill and landmarks recover as in play.
        world->Progression.SetKey(ProgressionKey("rain"));
        World::SetInstance(world);
    }
    ~GeneratedWorld() {
        World::SetInstance(nullptr);
        EventBus::ResetAllSignals();
    }

    JobType longJob;
    TreeType tree;
    DestructableType obstacle;
    HoleEntityType hole;
    StaticEntityType landmark;
    std::shared_ptr<World> world;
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
    GeneratedWorld generated;
    for (auto _ : state) generated.world->Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldTickThirtyDaysAway(benchmark::State& state) {
    BenchContent content;
    engine::Runtime runtime(BenchRuntime(content));
    RegisterGameTypes(runtime);
    GeneratedWorld generated;
    double away = 0.0, normal = 0.0;
    for (auto _ : state) {
        away = MicrosecondsPerTick(*generated.world, 30.0f * 86400.0f, 1);
        normal = MicrosecondsPerTick(*generated.world, 1.0f / 60.0f, 3);
    }
    char label[128];
    std::snprintf(label, sizeof label, "30 days away: %.1f us, normal tick: %.1f us (budget: 3 normal ticks)", away, normal);
    state.SetLabel(label);
    state.counters["away_over_normal"] = normal > 0 ? away / normal : 0.0;
}
BENCHMARK(BM_WorldTickThirtyDaysAway)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
