#pragma once
// STAND-IN until the world views draw themselves (the next work on views):
// while the scenes hold no camera, a window or offscreen run adds this, so a
// frame shows the areas instead of an empty screen. It places a camera
// looking down at Area1, a teal water plane under the areas, and one hex per
// tile of every area's graph, coloured from the model each frame (ochre dry,
// fresh green fertile, deep green once the area is green), with a marker on
// tiles that hold an obstacle (a stone) or a tree (a cone). Remove it when
// the views come.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
class Runtime;
class SceneObject;
}  // namespace engine

namespace canopy {
class ForestGraph;
class ForestView;
class Tile;
}  // namespace canopy

namespace canopy::app {

class PlaceholderWorld : public engine::Component {
public:
    // Puts the stand-in into a scene of its own.
    static PlaceholderWorld* Create(engine::Runtime& runtime);

protected:
    void LateUpdate() override;

private:
    struct TileView {
        const Tile* tile = nullptr;
        engine::Handle<engine::MeshRenderer> ground;
        engine::Handle<engine::MeshRenderer> marker;
    };
    struct AreaView {
        engine::Handle<ForestView> forest;
        // Held so the tiles stay valid; a new graph means building again.
        std::shared_ptr<ForestGraph> graph;
        std::vector<TileView> tiles;
    };

    void Build();
    void BuildArea(ForestView& forest, engine::Vector3& boundsMin, engine::Vector3& boundsMax, bool& any);
    void BuildBareField();
    void Refresh();
    void PlaceCamera(const engine::Vector3& boundsMin, const engine::Vector3& boundsMax);
    engine::MeshRenderer* AddShape(const char* name, engine::PrimitiveShape shape, const engine::Vector3& position,
                                   const engine::Vector3& scale, const engine::Vector4& color);
    void ClearBuilt();

    std::vector<AreaView> areas;
    std::vector<engine::Handle<engine::SceneObject>> built;
    bool hasBuilt = false;
    bool builtWithGame = false;
};

}  // namespace canopy::app
