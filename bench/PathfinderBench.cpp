// Cost of one path search across a large area: corner to corner over 64 by
// 64 hex tiles, all accessible, the budget being 200 µs per search and at
// most 4 breadth-first walks of the whole area.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "game/world/PathGraph.h"
#include "game/world/Pathfinder.h"
#include "game/world/Tile.h"

namespace {

constexpr int SIDE = 64;

// Tiles linked like an area's graph: odd rows shifted half a cell right.
std::vector<std::unique_ptr<canopy::Tile>> HexArea(int side) {
    std::vector<std::unique_ptr<canopy::Tile>> tiles;
    tiles.reserve(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            tiles.push_back(std::make_unique<canopy::Tile>(engine::Vector2(static_cast<float>(x), static_cast<float>(y))));
    const auto at = [&](int x, int y) -> canopy::Tile* {
        if (x < 0 || y < 0 || x >= side || y >= side) return nullptr;
        return tiles[static_cast<std::size_t>(y * side + x)].get();
    };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            if (y % 2 == 0)
                at(x, y)->SetNeighbors(at(x + 1, y), at(x, y - 1), at(x - 1, y - 1), at(x - 1, y), at(x - 1, y + 1),
                                       at(x, y + 1));
            else
                at(x, y)->SetNeighbors(at(x + 1, y), at(x + 1, y - 1), at(x, y - 1), at(x - 1, y), at(x, y + 1),
                                       at(x + 1, y + 1));
        }
    return tiles;
}

// Microseconds the call takes.
template <class Call>
double Microseconds(Call&& call) {
    const auto begin = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - begin;
    return elapsed.count();
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One breadth-first walk over the same flat graph with the same check: the
// search's cost is judged against it, so the machine's speed drops out.
std::size_t BreadthFirstWalk(const canopy::PathGraph& graph, std::int32_t start,
                             const canopy::Pathfinder::NodeCheck& check, std::vector<std::int32_t>& queue,
                             std::vector<char>& seen) {
    queue.assign(1, start);
    seen.assign(static_cast<std::size_t>(graph.Count()), 0);
    seen[static_cast<std::size_t>(start)] = 1;
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const std::int32_t neighbour : graph.Neighbours(queue[next])) {
            char& mark = seen[static_cast<std::size_t>(neighbour)];
            if (mark || !check(graph.Node(neighbour))) continue;
            mark = 1;
            queue.push_back(neighbour);
        }
    return queue.size();
}

// Each iteration times one search and one walk, side by side, so that a
// busy machine slows both alike; the medians are reported.
void BM_PathfinderCornerToCorner(benchmark::State& state) {
    const auto tiles = HexArea(SIDE);
    canopy::Tile* start = tiles.front().get();
    canopy::Tile* target = tiles.back().get();
    canopy::PathGraph graph({start});
    const canopy::Pathfinder::NodeCheck accessible = [](canopy::Pathfinder::INode* node) {
        return node->IsAccessable();
    };
    std::vector<std::int32_t> queue;
    std::vector<char> seen;
    queue.reserve(static_cast<std::size_t>(graph.Count()));
    std::vector<double> searches;
    std::vector<double> walks;
    std::size_t steps = 0;

    for (auto _ : state) {
        searches.push_back(Microseconds([&] {
            const auto path = canopy::Pathfinder::FindPath(start, target, accessible);
            steps = path.size();
            benchmark::DoNotOptimize(path.data());
        }));
        walks.push_back(Microseconds([&] {
            benchmark::DoNotOptimize(BreadthFirstWalk(graph, graph.IndexOf(start), accessible, queue, seen));
        }));
    }

    const double perSearch = Median(searches);
    const double perWalk = Median(walks);
    state.counters["us_per_search"] = perSearch;
    state.counters["us_per_walk"] = perWalk;
    state.counters["search_per_walk"] = perSearch / perWalk;
    char label[160];
    std::snprintf(label, sizeof(label), "%dx%d hexes, %zu steps: %.1f us per search, %.2f walks (budget 200 us, 4 walks)",
                  SIDE, SIDE, steps, perSearch, perSearch / perWalk);
    state.SetLabel(label);
}
BENCHMARK(BM_PathfinderCornerToCorner);

}  // namespace
