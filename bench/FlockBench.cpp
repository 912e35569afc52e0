// Cost of the flocks: a full frame of the flock manager (re-binning every
// grid, then every boid's flocking step) for 10 and 100 groups of 15 boids
// and for one grid of 1,000 and 10,000 boids, spread out and crowded into
// one spot; beside it, in the same run, an all-pairs neighbour search that
// meets the same siblings the grid's block reaches. Budgets, printed and
// never tested: at most 1 us per boid-frame, 10,000 boids at most 10 ms a
// frame and, spread out, at least 10 times faster than all-pairs; no heap
// allocation per frame (counted by the replaced operator new below).

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "game/creatures/flocks/BaseFlockingBoid.h"
#include "game/creatures/flocks/BaseFlockingBoidSettings.h"
#include "game/creatures/flocks/FlockCellKey.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "game/creatures/flocks/FlockMath.h"

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

// Every allocation of the bench program is counted; the frames are measured by the difference.
// GCC takes the replaced pair for a mismatch once it inlines them into this file.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

using canopy::BaseBoid;
using canopy::FlockGrid;
using engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr float CELL = 5.0f;

// Cruises with its flock and turns back toward its home when it strays.
class BenchBoid : public canopy::BaseFlockingBoid {
public:
    BenchBoid(const canopy::BaseFlockingBoidSettings& settings, canopy::FlockGridManager& manager,
              FlockGrid<BaseBoid>& grid, engine::Random& random, Vector3 home, float reach)
        : BaseFlockingBoid(settings, &manager, &grid, {}, random), home(home), reach(reach) {}

protected:
    bool ApplyBehaviour(float, Vector3& targetForward, float& targetVelocity, float& thrust) override {
        HandleCruising(targetForward, targetVelocity, thrust, *grid);
        const Vector3 back = home - position;
        if (glm::dot(back, back) > reach * reach) targetForward = canopy::FlockMath::Normalize(back);
        return true;
    }

private:
    Vector3 home;
    float reach;
};

struct Flocks {
    canopy::BaseFlockingBoidSettings settings;
    canopy::FlockGridManager manager;
    engine::Random random{42};
    std::vector<std::unique_ptr<FlockGrid<BaseBoid>>> grids;
    std::vector<std::unique_ptr<BenchBoid>> boids;

    // A group of n boids around home, within radius (the home's height kept).
    void Group(int n, Vector3 home, float radius) {
        grids.push_back(std::make_unique<FlockGrid<BaseBoid>>(CELL));
        FlockGrid<BaseBoid>& grid = *grids.back();
        for (int i = 0; i < n; ++i) {
            boids.push_back(std::make_unique<BenchBoid>(settings, manager, grid, random, home, radius));
            BenchBoid& boid = *boids.back();
            const Vector3 offset = canopy::FlockMath::InsideUnitSphere(random);
            boid.position = home + Vector3(offset.x, offset.y * 0.2f, offset.z) * radius;
            boid.SetHeading(Vector3(random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f)));
            boid.velocity = settings.BaseVelocity;
            grid.Add(&boid);
        }
        manager.AddBoidGrid(&grid);
    }
    std::size_t Count() const { return boids.size(); }
};

// About three boids a cell when spread; all within one spot when clustered.
float SpreadRadius(int boids) { return std::sqrt(static_cast<float>(boids) * CELL * CELL / 3.0f / 3.14159f); }
constexpr float CLUSTER_RADIUS = 3.0f;

std::unique_ptr<Flocks> OneGrid(int boids, bool spread) {
    auto flocks = std::make_unique<Flocks>();
    flocks->Group(boids, Vector3(0, 10, 0), spread ? SpreadRadius(boids) : CLUSTER_RADIUS);
    return flocks;
}

std::unique_ptr<Flocks> ManyGroups(int groups) {
    auto flocks = std::make_unique<Flocks>();
    for (int g = 0; g < groups; ++g)
        flocks->Group(15, Vector3(static_cast<float>(g % 10) * 30.0f, 10, static_cast<float>(g / 10) * 30.0f), 6.0f);
    return flocks;
}

// The siblings the grid's query of one boid meets, sampled as the flocking step does.
int SampleByGrid(FlockGrid<BaseBoid>& grid, const BaseBoid& boid, int limit, Vector3& sum) {
    int counter = 0;
    grid.GetItemsInGrid(boid, [&](BaseBoid& sibling) {
        if (sibling.position == boid.position) return true;
        sum += sibling.position;
        if (counter > limit) return false;
        ++counter;
        return true;
    });
    return counter;
}

// The same with a walk over every boid: those whose cell lies within one of
// the boid's on both axes are the ones the grid's block reaches.
int SampleByAllPairs(const std::vector<std::unique_ptr<BenchBoid>>& boids, const std::vector<std::uint32_t>& keys,
                     std::size_t self, int limit, Vector3& sum) {
    const auto reach = [](std::uint32_t a, std::uint32_t b) {
        const auto dx = static_cast<int>(a & 0xFFFF) - static_cast<int>(b & 0xFFFF);
        const auto dz = static_cast<int>(a >> 16) - static_cast<int>(b >> 16);
        return dx >= -1 && dx <= 1 && dz >= -1 && dz <= 1;
    };
    int counter = 0;
    for (std::size_t j = 0; j < boids.size(); ++j) {
        if (j == self || !reach(keys[self], keys[j]) || boids[j]->position == boids[self]->position) continue;
        sum += boids[j]->position;
        if (counter > limit) break;
        ++counter;
    }
    return counter;
}

void Report(benchmark::State& state, std::size_t boids, std::size_t allocated) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["boids"] = static_cast<double>(boids);
    state.counters["us_per_boid_frame"] =
        benchmark::Counter(static_cast<double>(boids) * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / std::max(1.0, frames);
}

template <class Make>
void FlockFrame(benchmark::State& state, Make make) {
    const auto flocks = make();
    for (int warm = 0; warm < 30; ++warm) flocks->manager.Step(FRAME);
    const std::size_t before = allocations.load();
    for (auto _ : state) flocks->manager.Step(FRAME);
    Report(state, flocks->Count(), allocations.load() - before);
}

void BM_FlockFrameGroups(benchmark::State& state) {
    FlockFrame(state, [&] { return ManyGroups(static_cast<int>(state.range(0))); });
}
BENCHMARK(BM_FlockFrameGroups)->Arg(10)->Arg(100)->ArgName("groups_of_15");

void BM_FlockFrameOneGrid(benchmark::State& state) {
    FlockFrame(state, [&] { return OneGrid(static_cast<int>(state.range(0)), state.range(1) != 0); });
}
BENCHMARK(BM_FlockFrameOneGrid)->ArgsProduct({{1000, 10000}, {1, 0}})->ArgNames({"boids", "spread"});

void BM_NeighboursGrid(benchmark::State& state) {
    const auto flocks = OneGrid(static_cast<int>(state.range(0)), state.range(1) != 0);
    FlockGrid<BaseBoid>& grid = *flocks->grids.front();
    const int limit = flocks->settings.MaxSiblingSampling;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        Vector3 sum(0.0f);
        for (const auto& boid : flocks->boids) SampleByGrid(grid, *boid, limit, sum);
        benchmark::DoNotOptimize(sum);
    }
    Report(state, flocks->Count(), allocations.load() - before);
}
BENCHMARK(BM_NeighboursGrid)->ArgsProduct({{1000, 10000}, {1, 0}})->ArgNames({"boids", "spread"});

void BM_NeighboursAllPairs(benchmark::State& state) {
    const auto flocks = OneGrid(static_cast<int>(state.range(0)), state.range(1) != 0);
    const int limit = flocks->settings.MaxSiblingSampling;
    std::vector<std::uint32_t> keys(flocks->Count());
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = *canopy::FlockCellKey::Of(flocks->boids[i]->position, CELL);
        Vector3 sum(0.0f);
        for (std::size_t i = 0; i < keys.size(); ++i) SampleByAllPairs(flocks->boids, keys, i, limit, sum);
        benchmark::DoNotOptimize(sum);
    }
    Report(state, flocks->Count(), allocations.load() - before);
}
BENCHMARK(BM_NeighboursAllPairs)->ArgsProduct({{1000, 10000}, {1, 0}})->ArgNames({"boids", "spread"});

// Milliseconds of the median of the calls.
template <class Call>
double MedianMilliseconds(int runs, Call&& call) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));  // not counted as the frames' allocations
    for (int i = 0; i < runs; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        call();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

// The budgets, side by side in one run so that a busy machine slows both alike.
void BM_FlockBudgets(benchmark::State& state) {
    for (auto _ : state) {
        std::printf("\nFlock budgets (one core):\n");
        for (const bool spread : {true, false}) {
            const auto flocks = OneGrid(10000, spread);
            // long enough for the lists to reach the sizes they keep
            for (int warm = 0; warm < 120; ++warm) flocks->manager.Step(FRAME);
            const std::size_t before = allocations.load();
            const double frame = MedianMilliseconds(15, [&] { flocks->manager.Step(FRAME); });
            const std::size_t allocated = allocations.load() - before;
            std::vector<std::uint32_t> keys(flocks->Count());
            const int limit = flocks->settings.MaxSiblingSampling;
            FlockGrid<BaseBoid>& grid = *flocks->grids.front();
            const double search = MedianMilliseconds(5, [&] {
                Vector3 sum(0.0f);
                for (const auto& boid : flocks->boids) SampleByGrid(grid, *boid, limit, sum);
                benchmark::DoNotOptimize(sum);
            });
            const double allPairs = MedianMilliseconds(3, [&] {
                for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = *canopy::FlockCellKey::Of(flocks->boids[i]->position, CELL);
                Vector3 sum(0.0f);
                for (std::size_t i = 0; i < keys.size(); ++i) SampleByAllPairs(flocks->boids, keys, i, limit, sum);
                benchmark::DoNotOptimize(sum);
            });
            std::printf("  10,000 boids %s: %.2f ms a frame (budget 10 ms), %.3f us per boid-frame (budget 1 us), "
                        "%zu allocations in 15 frames (budget 0)\n",
                        spread ? "spread" : "clustered", frame, frame * 1000.0 / 10000.0, allocated);
            std::printf("    neighbour search: grid %.2f ms, all-pairs %.2f ms: %.1fx faster%s; a whole grid frame is "
                        "%.1fx faster than the all-pairs search alone\n",
                        search, allPairs, allPairs / search, spread ? " (budget 10x)" : " (sampling bounds both)",
                        allPairs / frame);
        }
        for (const int groups : {10, 100}) {
            const auto flocks = ManyGroups(groups);
            for (int warm = 0; warm < 10; ++warm) flocks->manager.Step(FRAME);
            const double frame = MedianMilliseconds(31, [&] { flocks->manager.Step(FRAME); });
            std::printf("  %d groups of 15: %.3f ms a frame, %.3f us per boid-frame (budget 1 us)\n", groups, frame,
                        frame * 1000.0 / static_cast<double>(flocks->Count()));
        }
    }
}
BENCHMARK(BM_FlockBudgets)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
