/*
 * Picks one tile and copies its placement to the arrow in every late pass. The inventoryItem
 * handle steers the flow: while it is empty LateUpdate searches again, once Hold fills it only
 * FollowTile has work, and OnDisable empties it for a fresh search.
 */
#include "game/ui/tutorial/InventoryTutorialArrowComponent.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/InventoryScreenItem.h"

namespace canopy {

void InventoryTutorialArrowComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "itemParent", itemParent);
}

InventoryScreenItem* InventoryTutorialArrowComponent::FullestTile(const engine::SceneObject& parent) {
    std::vector<InventoryScreenItem*> tiles;
    parent.GetComponentsInChildren(tiles);
    InventoryScreenItem* fullest = nullptr;
    // The strict comparison keeps the earlier of equal tiles: counts 3, 7, 7 choose the second
    // tile.
    for (InventoryScreenItem* tile : tiles)
        if (tile->Data.ItemType && (!fullest || tile->Data.Amount > fullest->Data.Amount)) fullest = tile;
    return fullest;
}

void InventoryTutorialArrowComponent::LateUpdate() {
    if (!inventoryItem.Get()) {
        const engine::SceneObject* parent = itemParent.Get();
        if (InventoryScreenItem* tile = parent ? FullestTile(*parent) : nullptr) Hold(*tile);
    }
    FollowTile();
}

// Scale and sibling order are set once, on taking the tile; only the position is copied again
// later.
void InventoryTutorialArrowComponent::Hold(InventoryScreenItem& tile) {
    inventoryItem = engine::Handle<InventoryScreenItem>(&tile);
    engine::SceneObject& arrow = GetSceneObject();
    arrow.localScale = engine::Vector3(1.0f);
    // Last among its siblings, so it draws over the tiles.
    if (const engine::SceneObject* parent = arrow.Parent())
        arrow.SetSiblingIndex(static_cast<int>(parent->Children().size()) - 1);
}

void InventoryTutorialArrowComponent::FollowTile() {
    const InventoryScreenItem* tile = inventoryItem.Get();
    const auto* from = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
    auto* to = GetComponent<engine::RectTransform>();
    // With no tile held the arrow's placement is left untouched.
    if (!from || !to) return;
    // An anchored position is relative to its anchors, so both must be copied for the arrow to
    // land on the same point.
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->anchoredPosition = from->anchoredPosition;
    GetSceneObject().localPosition = tile->GetSceneObject().localPosition;
}

}  // namespace canopy
