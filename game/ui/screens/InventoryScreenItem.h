#pragma once
// One tile of the backpack: the item's icon, the owned count and a delete
// button that asks to throw some of the stack away.
//
// Nodes below the tile: Icon (with a Glyph text), Amount, DeleteButton.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class ItemType;

struct InventoryScreenItemData {
    const canopy::ItemType* ItemType = nullptr;
    int Amount = 1;
    // A tile stands for its item type, whatever the count.
    bool operator==(const InventoryScreenItemData& other) const { return ItemType == other.ItemType; }
};

class InventoryScreenItem : public Listwright::ContainerItem<InventoryScreenItemData> {
public:
    Signal<const ItemType*> DeleteClickedSignal;

    void OnSetup(const InventoryScreenItemData& data) override;
    void OnDispose() override {}
    std::string AmountText() const;

protected:
    void OnDestroy() override { deleteClick.Reset(); }

private:
    void Bind();
    void OnDeleteClicked() { DeleteClickedSignal.Dispatch(Data.ItemType); }

    bool bound = false;
    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::Text> amountText;
    engine::ScopedConnection deleteClick;
};

}  // namespace canopy
