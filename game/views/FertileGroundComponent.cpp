/*
 * Creates, updates and destroys the fertile-ground visual of a tile so that it follows the tile's
 * fertility. UpdateFor settles whether a visual should exist, stores it on the tile, then passes
 * the six neighbours to UpdateVisual. That records their fertility by edge, hands each slice the
 * three flags SidesOf picks for it, and starts or settles the foliage.
 */
#include "game/views/FertileGroundComponent.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/views/FertileSliceComponent.h"
#include "game/views/SpawnAnimationComponent.h"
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
    // Null covers both a tile without a visual and one whose visual is of another type.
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
        // A template without the component, or the plain fallback object, gets one on its root.
        if (!visual) visual = object->AddComponent<FertileGroundComponent>();
        tile.SetFertileVisual(visual);
    }
    // Reached by a visual made just above and by one that already existed, so a change in a
    // neighbour shows even when this tile's own fertility stayed the same.
    if (visual)
        visual->UpdateVisual(tile.Right(), tile.BottomRight(), tile.BottomLeft(), tile.Left(), tile.TopLeft(),
                             tile.TopRight(), tile.ShowFoilage, instant);
}

void FertileGroundComponent::UpdateVisual(const Tile* right, const Tile* bottomRight, const Tile* bottomLeft,
                                          const Tile* left, const Tile* topLeft, const Tile* topRight,
                                          bool showFoilageNow, bool instantNow) {
    const Tile* neighbours[EdgeCount] = {right, bottomRight, bottomLeft, left, topLeft, topRight};
    // All six flags are set before any slice is told, because slices look sideways: the Right
    // slice reads TopRight, which is filled last.
    for (std::size_t edge = 0; edge < EdgeCount; ++edge) fertileEdges[edge] = neighbours[edge] && neighbours[edge]->IsFertile;
    showFoilage = showFoilageNow;
    instant = instantNow;
    ++updates;
    for (std::size_t edge = 0; edge < EdgeCount; ++edge) {
        FertileSliceComponent* slice = slices[edge].Get();
        if (!slice) continue;
        const SliceSides sides = SidesOf(static_cast<Edge>(edge));
        slice->UpdateVisual(fertileEdges[sides.left], fertileEdges[sides.right], fertileEdges[sides.bridge]);
    }
    UpdateFoilages();
}

FertileGroundComponent::SliceSides FertileGroundComponent::SidesOf(Edge slice) {
    // The neighbours run clockwise, so the sides are the edges either side.
    const int edge = static_cast<int>(slice);
    // Adding EdgeCount before the modulo keeps the index from going negative: for Right (0) the
    // left side is (0 + 6 - 1) % 6 = 5, TopRight, and the right side is 1, BottomRight.
    return {static_cast<Edge>((edge + EdgeCount - 1) % EdgeCount), static_cast<Edge>((edge + 1) % EdgeCount), slice};
}

FertileSliceComponent* FertileGroundComponent::Slice(Edge edge) const {
    const auto index = static_cast<std::size_t>(edge);
    // A negative edge turns into a huge unsigned index, so this one test refuses it as well as
    // EdgeCount.
    return index < EdgeCount ? slices[index].Get() : nullptr;
}

void FertileGroundComponent::UpdateFoilages() const {
    for (const auto& handle : foilages) {
        SpawnAnimationComponent* foilage = handle.Get();
        if (!foilage) continue;
        if (instant && showFoilage)
            foilage->CompleteSpawnAnimation(true);
        else if (instant)
            foilage->ResetToStart();
        else if (showFoilage)
            foilage->PlaySpawnAnimation();
        else
            foilage->PlayDespawnAnimation();
    }
}

void FertileGroundComponent::Awake() {
    for (const auto& handle : foilages)
        if (SpawnAnimationComponent* foilage = handle.Get()) foilage->ResetToStart();
}

void FertileGroundComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    // The names follow the Edge order, because each index picks the slice it fills; reordering one
    // without the other would attach slices to the wrong neighbours.
    static constexpr const char* NAMES[EdgeCount] = {"rightSlice", "downRightSlice", "downLeftSlice",
                                                     "leftSlice",  "upLeftSlice",    "upRightSlice"};
    for (std::size_t edge = 0; edge < EdgeCount; ++edge) context.ReferenceComponent(fields, NAMES[edge], slices[edge]);
    context.ReferenceList(fields, "foilages", foilages);
}

}  // namespace canopy
