#include "game/views/FertileGroundComponent.h"

#include "game/world/Tile.h"

namespace canopy {

void FertileGroundComponent::UpdateVisual(const Tile* right, const Tile* bottomRight, const Tile* bottomLeft,
                                          const Tile* left, const Tile* topLeft, const Tile* topRight,
                                          bool showFoilageNow, bool instantNow) {
    const Tile* neighbours[EdgeCount] = {right, bottomRight, bottomLeft, left, topLeft, topRight};
    for (std::size_t edge = 0; edge < EdgeCount; ++edge) fertileEdges[edge] = neighbours[edge] && neighbours[edge]->IsFertile;
    showFoilage = showFoilageNow;
    instant = instantNow;
    ++updates;
}

}  // namespace canopy
