/*
 * Turns the accessible tiles of a forest graph into a navigation mesh and hands it to the surface
 * on the same object. LateUpdate finds the forest each frame and compares its graph and tile flags
 * with those of the last build; a difference leads to Build, which records the new state, resolves
 * the area name and bakes the triangles from GeometryOf.
 */
#include "game/creatures/wandering/AreaNavMeshView.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/ForestView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"

namespace canopy {
namespace {

// The six corners of a cell: pointy along z, flat sides facing x, as the
// ground's hexes are drawn.
std::array<engine::Vector3, 6> CornersOf(const engine::Vector3& centre, const engine::Vector2& cellSize) {
    const float halfWidth = cellSize.x / 2.0f;
    // The points reach two thirds of cellSize.y from the centre, so rows cellSize.y apart
    // interlock. With a cell size of (2, 1.5), halfWidth and point are both 1: the upper right
    // corner is (1, 0.5), which is also the lowest corner of a hex centred at (1, 1.5).
    const float point = cellSize.y * 2.0f / 3.0f;
    return {centre + engine::Vector3(0.0f, 0.0f, point),         centre + engine::Vector3(halfWidth, 0.0f, point / 2.0f),
            centre + engine::Vector3(halfWidth, 0.0f, -point / 2.0f), centre + engine::Vector3(0.0f, 0.0f, -point),
            centre + engine::Vector3(-halfWidth, 0.0f, -point / 2.0f), centre + engine::Vector3(-halfWidth, 0.0f, point / 2.0f)};
}

engine::Vector2Int CellOf(const Tile& tile) {
    return engine::Vector2Int(static_cast<int>(tile.Position().x), static_cast<int>(tile.Position().y));
}

}  // namespace

void AreaNavMeshView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "areaName", areaName);
    context.Read(fields, "agentTypeId", agentTypeId);
    context.Read(fields, "agentRadius", agentRadius);
    context.Read(fields, "cellSize", cellSize);
}

engine::NavGeometry AreaNavMeshView::GeometryOf(ForestView& forest, const ForestGraph& graph, int area) {
    engine::NavGeometry geometry;
    const engine::Vector2 cellSize = forest.Grid().cellSize;
    for (const Tile* tile : graph.Tiles()) {
        if (!tile->IsAccessable()) continue;
        const engine::Vector3 centre = forest.CellToWorldPosition(CellOf(*tile));
        const auto corners = CornersOf(centre, cellSize);
        // Six triangles fan out from the centre. The modulo closes the ring by pairing corner 5
        // with corner 0, which relies on CornersOf listing the corners in order around the hex.
        for (std::size_t i = 0; i < corners.size(); ++i) geometry.Add(centre, corners[i], corners[(i + 1) % corners.size()], area);
    }
    return geometry;
}

// One flag per tile in the order of Tiles(), so two results can be compared directly; a different
// number of tiles also counts as a change.
std::vector<bool> AreaNavMeshView::WalkableOf(const ForestGraph& graph) {
    std::vector<bool> walkable;
    walkable.reserve(graph.Tiles().size());
    for (const Tile* tile : graph.Tiles()) walkable.push_back(tile->IsAccessable());
    return walkable;
}

// A ForestView on this object wins over one found below the parent. An object with neither gives
// null, and LateUpdate then tries again next frame.
ForestView* AreaNavMeshView::FindForest() const {
    if (ForestView* own = GetComponent<ForestView>()) return own;
    const engine::SceneObject* root = GetSceneObject().Parent();
    return root ? root->GetComponentInChildren<ForestView>(true) : nullptr;
}

void AreaNavMeshView::LateUpdate() {
    ForestView* forest = FindForest();
    if (!forest || !forest->Forest() || !forest->Forest()->Graph) return;
    const std::shared_ptr<ForestGraph>& graph = forest->Forest()->Graph;
    // The flags are compared as well as the pointer because a tile can open or close while the
    // graph object stays the same.
    if (graph == builtFor && WalkableOf(*graph) == builtWalkable) return;
    Build(*forest, graph);
}

void AreaNavMeshView::Build(ForestView& forest, const std::shared_ptr<ForestGraph>& graph) {
    // Recorded before the area is checked, so an unknown area name is reported once per change and
    // not each frame. Holding the graph shared also keeps its address from being reused, so a new
    // graph cannot pass for the old one.
    builtFor = graph;
    builtWalkable = WalkableOf(*graph);
    auto* surface = GetComponent<engine::NavMeshSurface>();
    if (!surface) surface = GetSceneObject().AddComponent<engine::NavMeshSurface>();
    const int area = engine::NavAreas::IndexOf(areaName);
    if (area < 0) {
        engine::Log::Error("Navigation: '" + GetSceneObject().Name() + "' names the unknown area '" + areaName + "'");
        // Drops the mesh of an earlier build, so the surface does not go on offering tiles that no
        // longer match.
        surface->SetMesh(nullptr);
        return;
    }
    engine::NavBuildSettings settings;
    settings.agentTypeId = agentTypeId;
    settings.agentRadius = agentRadius;
    settings.cellSize = cellSize;
    surface->SetMesh(engine::NavMesh::Build(GeometryOf(forest, *graph, area), settings));
}

}  // namespace canopy
