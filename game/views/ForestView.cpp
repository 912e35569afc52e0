/*
 * Translates between the scene objects under one area and the area's model. CreateModel and
 * CreateGraph derive cells from where the views stand; LinkModel reconciles a saved model with
 * them, keeps it and connects to its signals. From then on an added entity gets a view and a
 * fertility change refreshes the ground visuals. Conversions between cells and world positions go
 * through Grid, which first moves the grid to the view's current position. Unlink drops the
 * connections and the model, both before a new link and on destruction.
 */
#include "game/views/ForestView.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/TypeName.h"
#include "game/views/DestructableView.h"
#include "game/views/EntityView.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/GridEntityView.h"
#include "game/views/WorldView.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/Tile.h"

namespace canopy {
namespace {

// Packs x into the upper 32 bits and y into the lower. Going through uint32_t keeps a negative y
// from spreading its sign over x: cell (1, -1) gives 0x00000001FFFFFFFF.
std::uint64_t CellKey(engine::Vector2Int cell) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cell.x)) << 32) |
           static_cast<std::uint32_t>(cell.y);
}

// The casts cut off fractions towards zero, so this is exact only for whole-number positions.
engine::Vector2Int CellOf(const Tile& tile) {
    return engine::Vector2Int(static_cast<int>(tile.Position().x), static_cast<int>(tile.Position().y));
}

// The first entity standing on each cell.
std::unordered_map<std::uint64_t, std::shared_ptr<GridEntity>> ByCell(const Forest& forest) {
    // emplace leaves an existing key alone, which is what makes the first entity win; assigning
    // through [] would keep the last.
    std::unordered_map<std::uint64_t, std::shared_ptr<GridEntity>> cells;
    for (const auto& entity : forest.Entities())
        if (entity) cells.emplace(CellKey(entity->CellPosition), entity);
    return cells;
}

}  // namespace

ForestView::ForestView() : guid(engine::Runtime::Current().NewGuid()) { tilemap.SetLayoutGrid(grid); }

void ForestView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "guid", guid);
    context.Read(fields, "fertileTileTemplate", fertileTileTemplate);
    // An absent field keeps the current size. A size with a zero or negative side is reported and
    // not applied.
    if (engine::Vector2 size; context.Read(fields, "cellSize", size)) {
        if (size.x > 0.0f && size.y > 0.0f)
            SetCellSize(size);
        else
            context.Error("cellSize", "expected [x, y] with two positive numbers");
    }
}

void ForestView::SetCellSize(const engine::Vector2& cellSize) {
    // The grid is handed to the tilemap again after the change, as the constructor did with the
    // initial size.
    grid.cellSize = cellSize;
    tilemap.SetLayoutGrid(grid);
}

const engine::HexGrid& ForestView::Grid() {
    // Follows the view, which authors (and tests) may move after creation.
    grid.origin = GetSceneObject().WorldPosition();
    return grid;
}

engine::Vector3 ForestView::CellToWorldPosition(engine::Vector2Int cell) {
    return Grid().CellToWorld(engine::Vector3Int(cell.x, cell.y, 0));
}

engine::Vector2Int ForestView::WorldToCell(const engine::Vector3& worldPosition) {
    const engine::Vector3Int cell = Grid().WorldToCell(worldPosition);
    return engine::Vector2Int(cell.x, cell.y);
}

std::shared_ptr<Forest> ForestView::CreateModel() {
    // The canopy:: prefix is needed because inside this class plain Forest names the accessor.
    auto model = std::make_shared<canopy::Forest>(guid);
    std::vector<DestructableView*> views;
    // Inactive views count here but not in CreateGraph, so the model can hold an obstacle whose
    // cell has no tile in the graph.
    GetSceneObject().GetComponentsInChildren(views, true);
    for (DestructableView* view : views) {
        // The view reported its missing type when it was read.
        if (!view->type) continue;
        const engine::Vector2Int cell = WorldToCell(view->GetSceneObject().WorldPosition());
        // An entity that is not a GridEntity makes the cast null and is left out.
        if (auto entity = std::dynamic_pointer_cast<GridEntity>(view->type->CreateEntity(cell, "")))
            model->AddEntity(std::move(entity));
    }
    return model;
}

std::shared_ptr<ForestGraph> ForestView::CreateGraph() {
    std::vector<EntityView*> views;
    GetSceneObject().GetComponentsInChildren(views, false);
    std::vector<engine::Vector2Int> cells;
    cells.reserve(views.size());
    // Views sharing a cell put it in the list more than once; the graph receives the list as it
    // is.
    for (EntityView* view : views) cells.push_back(WorldToCell(view->GetSceneObject().WorldPosition()));
    return std::make_shared<ForestGraph>(tilemap, cells, guid);
}

void ForestView::MigrateIfNeeded(canopy::Forest& savedForest) {
    // Serves as the record of what the scene authors. Its entities are shared with the saved area
    // where they fill a gap, not copied.
    const std::shared_ptr<canopy::Forest> fresh = CreateModel();
    fresh->Graph = CreateGraph();
    const auto freshByCell = ByCell(*fresh);

    // Collected first and removed after the loop, so that the entity list does not change while it
    // is being walked.
    std::vector<const GridEntity*> dropped;
    for (const auto& entity : savedForest.Entities()) {
        if (!entity) continue;
        bool drop = fresh->Graph->GetTile(entity->CellPosition) == nullptr;
        // Only obstacles are compared with the scene. Other entities stay as long as their cell
        // has a tile.
        if (const auto* obstacle = dynamic_cast<const DestructableEntity*>(entity.get()); obstacle && !drop) {
            const auto found = freshByCell.find(CellKey(entity->CellPosition));
            const auto* authored =
                found == freshByCell.end() ? nullptr : dynamic_cast<const DestructableEntity*>(found->second.get());
            // If the scene now has another obstacle type on the cell, the saved one is dropped
            // here and the loop over the tiles can put the authored one in its place.
            drop = !authored || authored->Type != obstacle->Type;
        }
        if (drop) dropped.push_back(entity.get());
    }
    for (const GridEntity* entity : dropped) savedForest.RemoveEntity(entity);

    // The linking gives the saved area its graph first; without one, the
    // fresh graph has the same cells.
    const ForestGraph& graph = savedForest.Graph ? *savedForest.Graph : *fresh->Graph;
    // Taken after the removals, so that a cell emptied just now counts as free and can be
    // refilled.
    const auto savedByCell = ByCell(savedForest);
    for (const Tile* tile : graph.Tiles()) {
        const std::uint64_t key = CellKey(CellOf(*tile));
        // Whatever stands on the cell blocks the authored obstacle, not only another obstacle.
        if (savedByCell.count(key) != 0) continue;
        const auto found = freshByCell.find(key);
        if (found != freshByCell.end()) savedForest.AddEntity(found->second);
    }
}

void ForestView::LinkModel(std::shared_ptr<canopy::Forest> savedForest) {
    // Comes before the null check, so linking null simply unlinks.
    Unlink();
    if (!savedForest) return;
    MigrateIfNeeded(*savedForest);
    forest = std::move(savedForest);
    fertilityUpdates = forest->FertilityUpdateSignal.Connect(this, &ForestView::OnFertilityUpdated);
    // After the migration: the entities it adds get their views with the rest of the linking.
    entityAdditions = forest->EntityAddedSignal.Connect(this, &ForestView::OnEntityAdded);
}

GridEntityView* ForestView::CreateEntityView(const std::shared_ptr<GridEntity>& entity) {
    // One branch is a temporary, so the conditional yields a temporary string, and binding it to
    // the const reference keeps it alive to the end of the function.
    const std::string& path = entity->EntityType ? entity->EntityType->ViewTemplate : std::string();
    engine::SceneObject* copy = path.empty() ? nullptr : GetRuntime().Templates().Instantiate(path, &GetSceneObject());
    auto* view = copy ? copy->GetComponentInChildren<GridEntityView>(true) : nullptr;
    // Reached without a type or template path, after a failed copy, and when the copy holds no
    // grid entity view; in the last case the copy has to be destroyed.
    if (!view) {
        const GridEntity& shown = *entity;
        engine::Log::Error("No view for " + ReadableTypeName(typeid(shown).name()) + " (" +
                           (entity->EntityType ? entity->EntityType->Name() : "no type") + ")");
        if (copy) engine::SceneObject::Destroy(copy);
        return nullptr;
    }
    // Named after its cell, as the area scenes name them, so that scripts
    // and logs can tell the copies apart.
    copy->SetName(copy->Name() + "_" + std::to_string(entity->CellPosition.x) + "_" +
                  std::to_string(entity->CellPosition.y));
    // GridEntityView::LinkModel is the step that moves the view's object to its cell.
    view->LinkModel(entity);
    return view;
}

void ForestView::OnEntityAdded(GridEntity* entity) {
    // The signal passes a raw pointer, and shared_from_this recovers the shared ownership the view
    // needs. It throws unless a shared_ptr already owns the entity.
    if (entity) CreateEntityView(std::static_pointer_cast<GridEntity>(entity->shared_from_this()));
}

void ForestView::Unlink() {
    // The connections go first, because releasing the model may destroy the signals they are
    // attached to.
    fertilityUpdates.Reset();
    entityAdditions.Reset();
    forest = nullptr;
}

void ForestView::RefreshFertilityTilemap(bool instant) {
    if (!forest || !forest->Graph) return;
    for (Tile* tile : forest->Graph->Tiles())
        FertileGroundComponent::UpdateFor(*tile, fertileTileTemplate, CellToWorldPosition(CellOf(*tile)),
                                          &GetSceneObject(), instant);
}

// Changes reported by the signal pass false for instant; InitializeVisuals passes true.
void ForestView::OnFertilityUpdated() { RefreshFertilityTilemap(false); }

void ForestView::InitializeVisuals() { RefreshFertilityTilemap(true); }

void ForestView::OnDestroy() {
    Unlink();
    WorldView::ForgetForests();
}

}  // namespace canopy
