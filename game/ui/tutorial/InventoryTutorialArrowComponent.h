#pragma once
// A tutorial arrow on the backpack's tiles: while it is on, it settles on
// the tile with the largest count (the first of equals), at scale one and
// drawn over the tiles, and stays on that tile until it is switched off,
// even if the counts change; the next switch-on looks again. Until a tile
// with an item shows, it keeps its authored place and scale. Whether it is
// on is its enabler's business.
//
// The arrow is a sibling of the tiles it points at. Authored field:
// "itemParent" (path of the object the tiles live under).

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class InventoryScreenItem;

class InventoryTutorialArrowComponent : public engine::Component {
public:
    engine::Handle<engine::SceneObject> itemParent;

    // The tile the arrow sits on; none until found.
    InventoryScreenItem* InventoryItem() const { return inventoryItem.Get(); }
    // The active tile with an item and the largest count under the parent.
    static InventoryScreenItem* FullestTile(const engine::SceneObject& parent);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void LateUpdate() override;
    void OnDisable() override { inventoryItem = nullptr; }

private:
    void Hold(InventoryScreenItem& tile);
    void FollowTile();

    engine::Handle<InventoryScreenItem> inventoryItem;
};

}  // namespace canopy
