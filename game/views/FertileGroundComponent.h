#pragma once
// The fertile-ground visual of one tile. Its six edge slices follow the
// fertility of the neighbouring tiles (a missing neighbour counts as not
// fertile) and its foliage can be hidden. Until the renderer draws it, the
// component keeps what it was told so that the display can be checked.

#include <array>
#include <cstddef>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class Tile;

class FertileGroundComponent : public engine::Component {
public:
    // Edge slices, in the order UpdateVisual takes the neighbours.
    enum Edge { Right = 0, BottomRight, BottomLeft, Left, TopLeft, TopRight, EdgeCount };

    // Keeps the tile's visual in step with IsFertile: made under the parent at
    // the world position (a copy of the template when there is one) when the
    // tile turns fertile, destroyed when it stops, and otherwise told the
    // fertility of the six neighbours.
    static void UpdateFor(Tile& tile, const std::string& fertileTileTemplate, const engine::Vector3& worldPosition,
                          engine::SceneObject* parent, bool instant);
    // The tile's visual, or none.
    static FertileGroundComponent* Of(const Tile& tile);

    void UpdateVisual(const Tile* right, const Tile* bottomRight, const Tile* bottomLeft, const Tile* left,
                      const Tile* topLeft, const Tile* topRight, bool showFoilage, bool instant);

    // Whether the neighbour across the edge is fertile.
    bool IsEdgeFertile(Edge edge) const {
        const int index = static_cast<int>(edge);
        return index >= 0 && index < EdgeCount && fertileEdges[static_cast<std::size_t>(index)];
    }
    const std::array<bool, EdgeCount>& FertileEdges() const { return fertileEdges; }
    bool ShowsFoilage() const { return showFoilage; }
    // Whether the last change was to show at once rather than animated.
    bool WasInstant() const { return instant; }
    int UpdateCount() const { return updates; }

private:
    std::array<bool, EdgeCount> fertileEdges{};
    bool showFoilage = true;
    bool instant = true;
    int updates = 0;
};

}  // namespace canopy
