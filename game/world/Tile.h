#pragma once
// One hex cell of an area: the derived state the rules need (fertile,
// foliage shown, occupied by an obstacle, holding a tree) and its six
// neighbours. Rebuilt at every start; nothing of it is saved.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/world/Pathfinder.h"

namespace engine {
class Component;
}

namespace canopy {

// How a tile may be crossed.
enum class MovementMask { None = 0, Walking = 1, Flying = 2, All = -1 };

class Tile : public Pathfinder::INode {
public:
    explicit Tile(engine::Vector2 position);
    // Takes its fertile-ground visual with it.
    ~Tile() override;
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;

    // The cell (x column, y row) as floats.
    engine::Vector2 Position() const override { return position; }
    // The existing neighbours: topLeft, left, right, bottomRight, bottomLeft,
    // topRight, leaving out the missing ones.
    const std::vector<Pathfinder::INode*>& Neighbors() const override { return neighbors; }
    bool IsAccessable() const override { return !HasPlantedTree && !IsOccupied; }
    int MoveCost() const override { return 1; }

    void SetNeighbors(Tile* right, Tile* bottomRight, Tile* bottomLeft, Tile* left, Tile* topLeft, Tile* topRight);

    Tile* Right() const { return right; }
    Tile* BottomRight() const { return bottomRight; }
    Tile* BottomLeft() const { return bottomLeft; }
    Tile* Left() const { return left; }
    Tile* TopLeft() const { return topLeft; }
    Tile* TopRight() const { return topRight; }

    // The visual drawn while the tile is fertile, or none; the area's view
    // makes and updates it.
    engine::Component* FertileVisual() const { return fertileVisual.Get(); }
    void SetFertileVisual(engine::Component* visual);

    // Raised only by a tree feature that nothing uses; nothing reads it.
    int Quality = 0;
    bool IsFertile = false;
    bool ShowFoilage = true;
    bool HasPlantedTree = false;
    bool IsOccupied = false;
    canopy::MovementMask MovementMask = canopy::MovementMask::All;

private:
    engine::Vector2 position;
    std::vector<Pathfinder::INode*> neighbors;
    Tile* topLeft = nullptr;
    Tile* left = nullptr;
    Tile* right = nullptr;
    Tile* bottomRight = nullptr;
    Tile* bottomLeft = nullptr;
    Tile* topRight = nullptr;
    engine::Handle<engine::Component> fertileVisual;
};

}  // namespace canopy
