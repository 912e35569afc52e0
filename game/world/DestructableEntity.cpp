#include "game/world/DestructableEntity.h"

#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"

namespace canopy {
namespace {

Tile* TileOf(const GridEntity& entity) {
    Forest* forest = entity.Forest();
    if (!forest || !forest->Graph) return nullptr;
    return forest->Graph->GetTile(entity.CellPosition);
}

}  // namespace

DestructableEntity::DestructableEntity(const DestructableType* type, engine::Vector2Int cell)
    : GridEntity(type, cell), Type(type) {}

const JobType* DestructableEntity::AvailableJob() const { return Type ? Type->JobType : nullptr; }

void DestructableEntity::Initialize() {
    GridEntity::Initialize();
    if (Tile* tile = TileOf(*this)) tile->IsOccupied = true;
}

void DestructableEntity::Dispose() {
    if (Tile* tile = TileOf(*this)) tile->IsOccupied = false;
    GridEntity::Dispose();
}

}  // namespace canopy
