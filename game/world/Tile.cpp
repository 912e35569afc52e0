#include "game/world/Tile.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/views/FertileGroundComponent.h"

namespace canopy {
namespace {

engine::SceneObject* CreateVisualObject(const std::string& fertileTileTemplate, engine::SceneObject* parent) {
    if (!fertileTileTemplate.empty()) {
        // A missing template is reported by the library; the tile still gets
        // a plain visual so that fertility stays visible.
        if (engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(fertileTileTemplate, parent))
            return copy;
    }
    return engine::SceneObject::Create("FertileGround", parent);
}

}  // namespace

Tile::Tile(engine::Vector2 cell) : position(cell) {}

Tile::~Tile() {
    if (FertileGroundComponent* visual = fertileVisual.Get()) engine::SceneObject::Destroy(&visual->GetSceneObject());
}

void Tile::SetNeighbors(Tile* rightTile, Tile* bottomRightTile, Tile* bottomLeftTile, Tile* leftTile, Tile* topLeftTile,
                        Tile* topRightTile) {
    right = rightTile;
    bottomRight = bottomRightTile;
    bottomLeft = bottomLeftTile;
    left = leftTile;
    topLeft = topLeftTile;
    topRight = topRightTile;
    neighbors.clear();
    for (Tile* neighbour : {topLeft, left, right, bottomRight, bottomLeft, topRight})
        if (neighbour) neighbors.push_back(neighbour);
}

FertileGroundComponent* Tile::FertileVisual() const { return fertileVisual.Get(); }

void Tile::UpdateFertility(const std::string& fertileTileTemplate, const engine::Vector3& worldPosition,
                           engine::SceneObject* parent, bool instant) {
    FertileGroundComponent* visual = fertileVisual.Get();
    if (!IsFertile && visual) {
        engine::SceneObject::Destroy(&visual->GetSceneObject());
        visual = nullptr;
        fertileVisual = nullptr;
    } else if (IsFertile && !visual) {
        engine::SceneObject* object = CreateVisualObject(fertileTileTemplate, parent);
        object->SetWorldPosition(worldPosition);
        visual = object->GetComponentInChildren<FertileGroundComponent>(true);
        if (!visual) visual = object->AddComponent<FertileGroundComponent>();
        fertileVisual = visual;
    }
    if (visual) visual->UpdateVisual(right, bottomRight, bottomLeft, left, topLeft, topRight, ShowFoilage, instant);
}

}  // namespace canopy
