#pragma once
// The fertile-ground visual of one tile. Its six edge slices follow the
// fertility of the neighbouring tiles (a missing neighbour counts as not
// fertile) and its foliage grows or withers. It also keeps what it was told
// so that the display can be checked.
//
// Authored fields: "rightSlice", "downRightSlice", "downLeftSlice",
// "leftSlice", "upLeftSlice", "upRightSlice" (paths of objects with a
// FertileSliceComponent), "foilages" (paths of objects with a spawn
// animation).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class FertileSliceComponent;
class SpawnAnimationComponent;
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

    // The edges whose fertility a slice reads: the neighbour before it in
    // the clockwise order, the one after it, and the one it faces.
    struct SliceSides {
        Edge left;
        Edge right;
        Edge bridge;
    };
    static SliceSides SidesOf(Edge slice);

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
    FertileSliceComponent* Slice(Edge edge) const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    void UpdateFoilages() const;

    std::array<engine::Handle<FertileSliceComponent>, EdgeCount> slices;
    std::vector<engine::Handle<SpawnAnimationComponent>> foilages;
    std::array<bool, EdgeCount> fertileEdges{};
    bool showFoilage = true;
    bool instant = true;
    int updates = 0;
};

}  // namespace canopy
