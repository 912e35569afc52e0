#pragma once
// A job entity that stands on one hex cell of an area.

#include "engine/core/Math.h"
#include "game/world/JobEntity.h"

namespace canopy {

class Forest;
class Tile;

class GridEntity : public JobEntity {
public:
    explicit GridEntity(const canopy::EntityType* type = nullptr, engine::Vector2Int cell = {0, 0})
        : JobEntity(type), CellPosition(cell) {}

    // Add the entity to its forest before initializing it.
    void Initialize() override;
    // Announces the end, then leaves the forest.
    void Dispose() override;

    // The forest of the world whose entities hold this one, searched on
    // every read; none when no forest holds it.
    canopy::Forest* Forest() const;
    // The tile under the entity in its forest's graph, or none.
    canopy::Tile* Tile() const;

    // Column x, row y of the area grid.
    engine::Vector2Int CellPosition;
};

}  // namespace canopy
