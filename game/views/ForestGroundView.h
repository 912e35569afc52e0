#pragma once
// Draws the ground of an area: one hex per tile of the area's graph, dry,
// fertile or green (AssetReferences.AreaTileColors, in that order), polled
// once per frame. Sits next to the area's ForestView. The hexes share one
// mesh and material, so the whole ground is one instanced draw. Each hex
// has a flat box collider on FLOOR_LAYER, the ground decorations stand on.
//
// Authored field: "material" (the ground's material name, "Ground").

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace canopy {

class ForestGraph;
class ForestView;
class Tile;

class ForestGroundView : public engine::Component {
public:
    static constexpr int FLOOR_LAYER = 10;

    // The colour a tile shows.
    static engine::Vector4 TileColor(bool fertile, bool areaGreen);

    std::size_t TileCount() const { return tiles.size(); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;

private:
    struct TileRenderer {
        const Tile* tile = nullptr;
        engine::MeshRenderer* renderer = nullptr;
    };

    void Build(ForestView& forest);

    std::string material = "Ground";
    std::shared_ptr<ForestGraph> builtFor;
    engine::Handle<engine::SceneObject> root;
    std::vector<TileRenderer> tiles;
};

}  // namespace canopy
