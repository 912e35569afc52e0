#pragma once
// Builds the navigation mesh of an area from its walkable tiles: each tile
// is the top of a hex of the area's grid, at the tile's height. Sits next to
// the area's ForestView or below the area's root (beside the ForestView's
// object) and gives its object a NavMeshSurface; the mesh is built again
// when the area's graph or its walkable tiles change.
//
// Authored fields: "areaName" (the navigation area of the tiles, "Ground"),
// "agentTypeId" (1), "agentRadius" (0.1), "cellSize" (0.1).

#include <memory>
#include <string>
#include <vector>

#include "engine/nav/NavGeometry.h"
#include "engine/scene/Component.h"

namespace canopy {

class ForestGraph;
class ForestView;

class AreaNavMeshView : public engine::Component {
public:
    std::string areaName = "Ground";
    int agentTypeId = 1;
    float agentRadius = 0.1f;
    float cellSize = 0.1f;

    // The hex tops of the graph's walkable tiles, in the world.
    static engine::NavGeometry GeometryOf(ForestView& forest, const ForestGraph& graph, int area);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;

private:
    ForestView* FindForest() const;
    void Build(ForestView& forest, const std::shared_ptr<ForestGraph>& graph);
    static std::vector<bool> WalkableOf(const ForestGraph& graph);

    std::shared_ptr<ForestGraph> builtFor;
    std::vector<bool> builtWalkable;
};

}  // namespace canopy
