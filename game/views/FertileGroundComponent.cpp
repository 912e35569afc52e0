#include "game/views/FertileGroundComponent.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/world/Tile.h"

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

FertileGroundComponent* FertileGroundComponent::Of(const Tile& tile) {
    return dynamic_cast<FertileGroundComponent*>(tile.FertileVisual());
}

void FertileGroundComponent::UpdateFor(Tile& tile, const std::string& fertileTileTemplate,
                                       const engine::Vector3& worldPosition, engine::SceneObject* parent, bool instant) {
    FertileGroundComponent* visual = Of(tile);
    if (!tile.IsFertile && visual) {
        engine::SceneObject::Destroy(&visual->GetSceneObject());
        visual = nullptr;
        tile.SetFertileVisual(nullptr);
    } else if (tile.IsFertile && !visual) {
        engine::SceneObject* object = CreateVisualObject(fertileTileTemplate, parent);
        object->SetWorldPosition(worldPosition);
        visual = object->GetComponentInChildren<FertileGroundComponent>(true);
        if (!visual) visual = object->AddComponent<FertileGroundComponent>();
        tile.SetFertileVisual(visual);
    }
    if (visual)
        visual->UpdateVisual(tile.Right(), tile.BottomRight(), tile.BottomLeft(), tile.Left(), tile.TopLeft(),
                             tile.TopRight(), tile.ShowFoilage, instant);
}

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
