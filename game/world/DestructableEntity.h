#pragma once
// An obstacle on a tile; while it stands its tile is occupied.

#include "game/world/GridEntity.h"

namespace canopy {

class DestructableType;

class DestructableEntity : public GridEntity {
public:
    DestructableEntity() = default;
    DestructableEntity(const DestructableType* type, engine::Vector2Int cell);

    // Its clearing job, always (also while that job runs).
    const JobType* AvailableJob() const override;
    void Initialize() override;
    void Dispose() override;

    const DestructableType* Type = nullptr;
};

}  // namespace canopy
