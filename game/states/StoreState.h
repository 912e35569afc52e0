#pragma once
// Shopping at a store (the market stall, the trader's boat): its screen is
// shown over the world with the Sun and experience counters, and the
// screen's signals are answered. An offer is bought when its price is held
// and its goods fit; a missing price is offered through the buy-missing
// popup (which buys the coins, never the offer), goods that would fill
// their pool show the inventory-full alert. Restocking early costs Suns by
// the time left. The close and background buttons return to the idle
// state; the camera stays where it is and nothing is saved here.

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Inventory;
class StoreEntity;
class StoreEntityView;
struct StoreItem;

class StoreState : public AbstractState {
public:
    // Whether the goods fit: room must be left after them, so goods that
    // would fill their pool to the brim are refused.
    static bool Fits(const Inventory& inventory, const StoreItem& offer);
    // The Suns an early restock costs with the seconds left.
    static int RestockPrice(float secondsLeft);

    // What the screen's signals lead to; public for the tests.
    void BuyItem(const StoreItem* offer);
    void RefreshNow();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    StoreEntity* Store() const;
    void OfferMissingPrice(const StoreItem& offer) const;
    void OfferMissingSuns(int price) const;
    void Close();

    engine::Handle<StoreEntityView> view;
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
