#pragma once
// A small area for tests: a ForestView in a scene of its own, entity views
// placed on chosen cells under it, and a world holding the area's forest.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/views/DestructableView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace area_testing {

using engine::Vector2Int;

class AreaFixture : public ::testing::Test {
protected:
    AreaFixture() : scene(t.runtime->Scenes().CreateScene("Area1")) {}

    canopy::ForestView* MakeArea(const std::string& guid = "area-1", engine::Vector3 position = engine::Vector3(0.0f)) {
        engine::SceneObject* object = engine::SceneObject::CreateIn(scene, "Area " + guid);
        object->localPosition = position;
        auto* view = object->AddComponent<canopy::ForestView>();
        view->guid = guid;
        return view;
    }

    // A plain grid entity view standing on the cell.
    canopy::GridEntityView* AddView(canopy::ForestView& area, Vector2Int cell) { return PlaceView<canopy::GridEntityView>(area, cell); }

    canopy::DestructableView* AddObstacleView(canopy::ForestView& area, Vector2Int cell, const canopy::DestructableType* type) {
        auto* view = PlaceView<canopy::DestructableView>(area, cell);
        view->type = type;
        return view;
    }

    void AddViews(canopy::ForestView& area, const std::vector<Vector2Int>& cells) {
        for (const Vector2Int& cell : cells) AddView(area, cell);
    }

    // A forest for the area with its graph, held by a newly installed world.
    std::shared_ptr<canopy::Forest> MakeForest(canopy::ForestView& area) {
        auto forest = std::make_shared<canopy::Forest>(area.guid);
        forest->Graph = area.CreateGraph();
        canopy::World::SetInstance(std::make_shared<canopy::World>(
            "", std::vector<std::shared_ptr<canopy::Forest>>{forest}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}));
        return forest;
    }

    // Adds the entity to the forest, then initializes it (which marks its tile).
    template <class E>
    std::shared_ptr<E> Place(canopy::Forest& forest, std::shared_ptr<E> entity) {
        forest.AddEntity(entity);
        entity->Initialize();
        return entity;
    }

    static canopy::Tile& TileAt(const canopy::Forest& forest, Vector2Int cell) {
        canopy::Tile* tile = forest.Graph->GetTile(cell);
        if (!tile) ADD_FAILURE() << "no tile at " << cell.x << "," << cell.y;
        static canopy::Tile missing(engine::Vector2(-9999.0f));
        return tile ? *tile : missing;
    }

    testing_support::GameTestRuntime t;
    engine::Scene& scene;

private:
    template <class V>
    V* PlaceView(canopy::ForestView& area, Vector2Int cell) {
        engine::SceneObject* object = engine::SceneObject::Create("View", &area.GetSceneObject());
        object->SetWorldPosition(area.CellToWorldPosition(cell));
        return object->AddComponent<V>();
    }
};

inline std::vector<Vector2Int> Block(int width, int height) {
    std::vector<Vector2Int> cells;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) cells.emplace_back(x, y);
    return cells;
}

}  // namespace area_testing
