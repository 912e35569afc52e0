// Cost of one path search across a large area: corner to corner over 64 by
// 64 hex tiles, all accessible, the budget being 200 µs per search.

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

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

void BM_PathfinderCornerToCorner(benchmark::State& state) {
    const auto tiles = HexArea(SIDE);
    canopy::Tile* start = tiles.front().get();
    canopy::Tile* target = tiles.back().get();
    const canopy::Pathfinder::NodeCheck accessible = [](canopy::Pathfinder::INode* node) {
        return node->IsAccessable();
    };
    std::size_t steps = 0;

    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto path = canopy::Pathfinder::FindPath(start, target, accessible);
        steps = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - begin;

    const double perSearch = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["us_per_search"] = perSearch;
    char label[112];
    std::snprintf(label, sizeof(label), "%dx%d hexes, %zu steps: %.1f us per search (budget 200)", SIDE, SIDE, steps,
                  perSearch);
    state.SetLabel(label);
}
BENCHMARK(BM_PathfinderCornerToCorner);

}  // namespace
