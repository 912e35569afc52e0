#pragma once
// A planting hole: offers no job and occupies nothing, so its tile stays
// accessible and plantable.

#include "game/world/GridEntity.h"

namespace canopy {

class HoleEntityType;

class HoleEntity : public GridEntity {
public:
    HoleEntity(const HoleEntityType* type, engine::Vector2Int cell);
};

}  // namespace canopy
