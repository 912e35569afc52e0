/*
 * Links a hex cell to its neighbours and ties the life of its fertile visual to its own.
 */
#include "game/world/Tile.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

Tile::Tile(engine::Vector2 cell) : position(cell) {}

Tile::~Tile() {
    // Destroys the whole scene object that carries the component; a tile without a visual skips
    // this.
    if (engine::Component* visual = fertileVisual.Get()) engine::SceneObject::Destroy(&visual->GetSceneObject());
}

void Tile::SetFertileVisual(engine::Component* visual) { fertileVisual = visual; }

void Tile::SetNeighbors(Tile* rightTile, Tile* bottomRightTile, Tile* bottomLeftTile, Tile* leftTile, Tile* topLeftTile,
                        Tile* topRightTile) {
    right = rightTile;
    bottomRight = bottomRightTile;
    bottomLeft = bottomLeftTile;
    left = leftTile;
    topLeft = topLeftTile;
    topRight = topRightTile;
    // Cleared first, so a repeated call replaces the links instead of adding duplicates. The order
    // below is the one in which Pathfinder::FindNeighbours visits them.
    neighbors.clear();
    for (Tile* neighbour : {topLeft, left, right, bottomRight, bottomLeft, topRight})
        if (neighbour) neighbors.push_back(neighbour);
}

}  // namespace canopy
