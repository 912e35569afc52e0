#pragma once
// Filling one order, of an orderer building or of an animal: the order
// screen is shown with the HUD's counters, and each line is delivered from
// the backpack when it is held, else refused through the buy-missing popup
// (which never delivers). The last line starts the completion on the global
// routine host: half a second of game time in which the screen's buttons
// ignore presses, then the experience and the reward are paid as pickups
// and the order is closed; a building's order returns to the idle state, an
// animal's goes on to reveal the animal's next fact.

#include <memory>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class ItemType;
class Order;
class OrderItem;

class OrderState : public AbstractState {
public:
    // Held with the input lock while the completion waits.
    static constexpr const char* COMPLETING_ORDER_KEY = "CompletingOrder";
    static constexpr float COMPLETION_DELAY = 0.5f;

    // The owner's hold on a placed order: its orderer building's slot, or
    // the animal orders. None once the order was taken off.
    static std::shared_ptr<Order> PlacedOrder(const Order* order);

    // What the screen's deliver button leads to; public for the tests.
    void DeliverLine(OrderItem* line);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void ConnectScreen();
    void RefuseLine(OrderItem& line);
    void OnFindResource(const ItemType* itemType);
    void OnClose();

    static engine::Routine Completion(engine::Handle<OrderState> state, std::shared_ptr<Order> order);
    // Pays the order's rewards where its orderer stands, closes it and
    // leaves for the next state.
    static void Close(OrderState* state, Order& order);

    // Held while shown, so the screen's rows never outlive their lines.
    std::shared_ptr<Order> selectedOrder;
    engine::ConnectionGroup screenSignals;
};

}  // namespace canopy
