#pragma once
// An older, self-contained fog tile: it looks for neighbouring tiles with
// short rays along its four sides and shows a wall on every open side, a
// corner where two walls meet, or one diagonal wall when exactly two
// perpendicular sides have neighbours. It rebuilds on its first frame and
// whenever a neighbour asks it to.
//
// Authored fields: "fogLayerMask", "leftWall", "rightWall", "topWall",
// "bottomWall", "leftTopWall", "leftBottomWall", "rightTopWall",
// "rightBottomWall", "diagonalWall", "middleFog" (object paths).

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Hit.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace canopy {

class FogWallComponent : public engine::Component {
public:
    // Tile size and ray length; every tile rests at this height.
    static constexpr float SIZE = 5.0f;
    static constexpr float Y_POSITION = 3.0f;

    // One side: its direction, its wall and whether a neighbour is there.
    struct FogMap {
        engine::Vector3 Direction{0.0f};
        engine::Handle<engine::SceneObject> Gameobject;
        bool HasHit = false;
    };

    engine::LayerMask fogLayerMask = engine::ALL_LAYERS;
    engine::Handle<engine::SceneObject> leftWall, rightWall, topWall, bottomWall;
    engine::Handle<engine::SceneObject> leftTopWall, leftBottomWall, rightTopWall, rightBottomWall;
    engine::Handle<engine::SceneObject> diagonalWall, middleFog;

    const engine::Vector3& RotationEuler() const { return rotationEuler; }
    bool IsShowingCorner() const { return isShowingCorner; }
    bool IsDirty() const { return isDirty; }

    // Rebuilds now.
    void Refresh();
    // Rebuilds at the end of the frame, as if the tile given were gone.
    void SetDirty(FogWallComponent* ignoring);
    // Asks the tile next to this one along the direction to rebuild without
    // the tile given; returns that neighbour, or none.
    FogWallComponent* NotifyNeighbour(const engine::Vector3& direction, FogWallComponent* ignoring);
    // Asks every neighbour to rebuild as if this tile were gone.
    void NotifyNeighbours();

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // left, right, forward (top), back (bottom), in that order.
    std::array<FogMap, 4> Sides() const;
    // The nearest tile along the direction within SIZE, the ignored one left out.
    std::optional<engine::Hit> HitAlong(const engine::Vector3& direction, const FogWallComponent* ignoring) const;
    void Rebuild();
    void ShowDiagonal(const std::array<FogMap, 4>& sides);
    void ShowSides(const std::array<FogMap, 4>& sides);
    void ShowCorners() const;

    bool isDirty = true;
    bool dirtyAtFrameEnd = false;
    engine::Handle<FogWallComponent> ignoringComponent;
    engine::Vector3 rotationEuler{0.0f};
    bool isShowingCorner = false;
};

}  // namespace canopy
