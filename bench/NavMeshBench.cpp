// Cost of an area's navigation mesh: building it from the hex tops of 14 by
// 14 tiles (an authored area's size, rebuilt when its walkable tiles
// change), and the nearest-point query every wandering agent makes.

#include <array>

#include <benchmark/benchmark.h>

#include "engine/grid/HexGrid.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"

namespace {

constexpr int SIDE = 14;
// Tags every triangle and also builds the query's mask below, so both have to use this one number.
constexpr int GROUND = 2;

engine::NavGeometry HexArea() {
    const engine::HexGrid grid;
    engine::NavGeometry geometry;
    // From the centre, half reaches a flat side and point a tip. Rows of such hexes lie 1.5 times
    // point apart, so this reads cellSize.y as the row spacing: 0.75 would give a point of 0.5.
    const float half = grid.cellSize.x / 2.0f, point = grid.cellSize.y * 2.0f / 3.0f;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const engine::Vector3 c = grid.CellToWorld(engine::Vector3Int(x, y, 0));
            const std::array<engine::Vector3, 6> corners = {
                c + engine::Vector3(0, 0, point),       c + engine::Vector3(half, 0, point / 2),
                c + engine::Vector3(half, 0, -point / 2), c + engine::Vector3(0, 0, -point),
                c + engine::Vector3(-half, 0, -point / 2), c + engine::Vector3(-half, 0, point / 2)};
            // A fan of six triangles around the centre, where % 6 joins the last corner to the
            // first. The corners run from +z towards +x, which gives every triangle the same
            // winding.
            for (std::size_t i = 0; i < corners.size(); ++i) geometry.Add(c, corners[i], corners[(i + 1) % 6], GROUND);
        }
    return geometry;
}

void BM_NavMeshBuildOfAnArea(benchmark::State& state) {
    const engine::NavGeometry geometry = HexArea();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build(geometry, {}));
}
BENCHMARK(BM_NavMeshBuildOfAnArea)->Unit(benchmark::kMillisecond);

void BM_NavMeshNearestPoint(benchmark::State& state) {
    const auto mesh = engine::NavMesh::Build(HexArea(), {});
    if (!mesh) {
        state.SkipWithError("the area built no mesh");
        return;
    }
    const engine::NavQueryFilter filter{0, engine::NavAreas::MaskOf(GROUND)};
    float x = 0.0f;
    for (auto _ : state) {
        // Moves the query along x from 0.37 to about 12.21 in 33 steps, then back to 0, so
        // successive queries do not repeat one point.
        x = x > 12.0f ? 0.0f : x + 0.37f;
        benchmark::DoNotOptimize(mesh->SamplePosition(engine::Vector3(x, 0.3f, 6.0f), 1.0f, filter));
    }
}
BENCHMARK(BM_NavMeshNearestPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
