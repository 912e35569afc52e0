/*
 * Hands the hole's type and cell on to the grid entity.
 */
#include "game/world/HoleEntity.h"

#include "game/world/HoleEntityType.h"

namespace canopy {

HoleEntity::HoleEntity(const HoleEntityType* type, engine::Vector2Int cell) : GridEntity(type, cell) {}

}  // namespace canopy
