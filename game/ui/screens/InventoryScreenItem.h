#pragma once
// One tile of the backpack: the item's icon and the owned count. The tile
// is a button; a press asks the screen to offer throwing some away.
//
// Nodes below the tile: Icon (with a Glyph text), Amount; an AnimatedButton
// on the tile itself.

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
    Signal<InventoryScreenItem*> ClickedSignal;

    void OnSetup(const InventoryScreenItemData& data) override;
    void OnDispose() override {}
    std::string AmountText() const;

protected:
    void OnDestroy() override { click.Reset(); }

private:
    void Bind();
    void OnClicked() { ClickedSignal.Dispatch(this); }

    bool bound = false;
    engine::Handle<engine::UiImage> iconImage;
    engine::Handle<engine::Text> amountText;
    engine::ScopedConnection click;
};

}  // namespace canopy
