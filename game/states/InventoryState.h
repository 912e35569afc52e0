#pragma once
// The backpack, opened from the HUD's Backpack button (also while
// watering): deletes what the screen asks for and offers the backpack's
// upgrade through the upgrade popup. Camera dragging is off meanwhile;
// closing returns to the idle state.

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Inventory;
class ItemType;

class InventoryState : public AbstractState {
public:
    // The amount actually thrown away: the request kept to 1..held, so a bad
    // request never adds items nor reports more spent than there was; 0 when
    // nothing is held.
    static int ClampedDeleteAmount(int requested, int held);
    // Removes the clamped amount with the Delete source; returns it.
    static int Delete(Inventory& inventory, const ItemType* itemType, int requested);
    // Shows the upgrade popup for the backpack.
    static void OfferBackpackUpgrade();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnDeleteClicked(const ItemType* itemType, int amount);
    void OnClose();

    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
