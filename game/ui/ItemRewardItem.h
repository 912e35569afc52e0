#pragma once
// The cost tile of one item-and-amount pair, with a find-resource button.
// (A small stand-in: the glyph and the amount only.)

#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/ui/Listwright/ContainerItem.h"

namespace canopy {

class ItemType;

class ItemRewardItem : public Listwright::ContainerItem<ItemReward> {
public:
    Signal<const ItemType*> FindResourceClickedSignal;

    void OnSetup(const ItemReward& reward) override;
    void OnDispose() override {}
};

}  // namespace canopy
