#include "game/world/DestructableEntity.h"

#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/Tile.h"

namespace canopy {
DestructableEntity::DestructableEntity(const DestructableType* type, engine::Vector2Int cell)
    : GridEntity(type, cell), Type(type) {}

// An obstacle cleared by a helper waits, like a landmark's stage, for the
// job's level and keys.
const JobType* DestructableEntity::AvailableJob() const { return JobType::IfUnlocked(Type ? Type->JobType : nullptr); }

void DestructableEntity::Initialize() {
    GridEntity::Initialize();
    if (canopy::Tile* tile = Tile()) tile->IsOccupied = true;
}

void DestructableEntity::Dispose() {
    if (canopy::Tile* tile = Tile()) tile->IsOccupied = false;
    GridEntity::Dispose();
}

}  // namespace canopy
