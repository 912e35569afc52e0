#pragma once
// The backpack: a grid of the items that count towards its capacity, most
// held first, each with its count and a delete button, the fill as
// "occupied/max" and a button that offers more room. The screen only shows
// the inventory and raises its signals; the inventory state does the work.
//
// Nodes: Background and Panel/CloseButton (both close), Panel/Capacity,
// Panel/UpgradeButton, Panel/Items with the hidden tile Panel/Items/Item
// (an InventoryScreenItem). Tiles are named after their item type.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/InventoryScreenItem.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedButton;
class Inventory;

class InventoryScreen : public AbstractScreen<InventoryScreen> {
public:
    using ItemContainer = Listwright::FastContainer<InventoryScreenItem, InventoryScreenItemData>;
    static constexpr int COLUMNS = 4;

    Signal<> CloseSignal;
    Signal<const ItemType*, int> OnDeleteClickedSignal;
    Signal<> OnUpgradeClickedSignal;

    // The tiles of the held capacity items, largest count first; equal
    // counts keep the inventory's order.
    static std::vector<InventoryScreenItemData> TilesOf(const Inventory& inventory);
    // What a tile's delete button throws away: half the stack, rounded up.
    static int DeleteAmountOf(int owned) { return (owned + 1) / 2; }

    void Refresh() override;
    const std::vector<InventoryScreenItem*>& Tiles() const;
    std::string CapacityText() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::INVENTORY)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void OnItemAdded(InventoryScreenItem* item);
    void PlaceTiles();
    void OnTileDeleteClicked(const ItemType* itemType);
    void OnClose() { CloseSignal.Dispatch(); }
    void OnUpgradeClicked() { OnUpgradeClickedSignal.Dispatch(); }

    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> upgradeButton;
    engine::Handle<engine::Text> capacityText;
    engine::Handle<InventoryScreenItem> itemTemplate;
    std::unique_ptr<ItemContainer> itemContainer;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
