#pragma once
// The scene component of one area. Its grid maps world positions to hex
// cells and back; the entity views placed under it give the area's tiles
// and, for a new game, its obstacles. It builds the area model for a new
// game, reconciles a saved area with the scene and draws the fertile tiles.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "engine/grid/HexGrid.h"
#include "engine/grid/Tilemap.h"
#include "engine/scene/Component.h"

namespace canopy {

class Forest;
class ForestGraph;
class GridEntity;
class GridEntityView;

class ForestView : public engine::Component {
public:
    // A fresh guid until the authored one is read.
    ForestView();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    const std::string& Guid() const { return guid; }
    // The linked area, or none before LinkModel.
    canopy::Forest* Forest() const { return forest.get(); }

    // The tile graph of the cells of the active entity views below this
    // component (its tilemap is filled with them).
    std::shared_ptr<ForestGraph> CreateGraph();
    // The area model of a new game: one obstacle per obstacle view below
    // this component, inactive ones included.
    std::shared_ptr<canopy::Forest> CreateModel();
    // Reconciles the saved area with the scene, then follows its fertility
    // and gives every entity that joins it from then on a view.
    void LinkModel(std::shared_ptr<canopy::Forest> savedForest);
    // A copy of the entity type's view template under this area, named after
    // the cell and linked to the entity; none (with an error) when the type
    // has no template with a grid entity view.
    GridEntityView* CreateEntityView(const std::shared_ptr<GridEntity>& entity);
    // Drops saved entities on cells that no longer exist and saved obstacles
    // whose authored obstacle is gone or of another type; then every tile
    // without an entity gets the authored obstacle of its cell, if any.
    void MigrateIfNeeded(canopy::Forest& savedForest);
    // Shows, updates or removes the fertile-ground visual of every tile.
    void RefreshFertilityTilemap(bool instant);
    void OnFertilityUpdated();
    void InitializeVisuals();

    // The centre of the cell in the world.
    engine::Vector3 CellToWorldPosition(engine::Vector2Int cell);
    engine::Vector2Int WorldToCell(const engine::Vector3& worldPosition);

    // The grid, placed at this view's world position.
    const engine::HexGrid& Grid();
    engine::Tilemap& Tilemap() { return tilemap; }

    std::string guid;
    // The template copied for each fertile tile's visual.
    std::string fertileTileTemplate;

protected:
    void OnDestroy() override;

private:
    void SetCellSize(const engine::Vector2& cellSize);
    void OnEntityAdded(GridEntity* entity);
    void Unlink();

    engine::HexGrid grid;
    engine::Tilemap tilemap;
    std::shared_ptr<canopy::Forest> forest;
    engine::ScopedConnection fertilityUpdates;
    engine::ScopedConnection entityAdditions;
};

}  // namespace canopy
