/*
 * Takes one order from display to payment. OnActivate swaps the raw pointer it is given for the
 * owner's shared one and hands the order to the screen, whose signals come back to DeliverLine,
 * OnFindResource and OnClose. Once the last line is delivered, Completion runs on the global
 * routine host, waits under the input lock, checks that the order is still placed and lets Close
 * pay it. That part is static and holds the order itself, so the payment does not depend on this
 * state staying active.
 */
#include "game/states/OrderState.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/RoutineHost.h"
#include "game/economy/Collectable.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/OrdererEntity.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/UnlockFactState.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/OrderScreen.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/views/EntityView.h"
#include "game/views/OrdererEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// The lock lasts exactly as long as the wait, also when the routine is dropped.
struct CompletingOrderLock {
    CompletingOrderLock() { AnimatedWidget::AddAnimating(OrderState::COMPLETING_ORDER_KEY); }
    ~CompletingOrderLock() { AnimatedWidget::RemoveAnimating(OrderState::COMPLETING_ORDER_KEY); }
    // A copy would remove the key a second time when it is destroyed, so copying is off.
    CompletingOrderLock(const CompletingOrderLock&) = delete;
    CompletingOrderLock& operator=(const CompletingOrderLock&) = delete;
};

void RefreshScreen() {
    if (OrderScreen* screen = OrderScreen::Existing()) screen->Refresh();
}

// Creates the pickups for both rewards in one call, experience first, and collects each of them at
// once.
void CollectAt(const Order& order, const engine::Vector3& position) {
    const std::vector<std::shared_ptr<IReward>> rewards{order.ExperienceReward, order.Reward};
    for (const auto& pickup : Collectable::CreateCollectables(rewards, position)) pickup->Collect(true);
}

engine::Vector3 LookAtPoint() {
    return CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
}

}  // namespace

// Finds the shared pointer that belongs to a raw one by comparing addresses in the owner's list.
// The order's entity is read before that search, so the argument must be null or a living order.
std::shared_ptr<Order> OrderState::PlacedOrder(const Order* order) {
    if (!order || !World::Exists()) return nullptr;
    const std::vector<std::shared_ptr<Order>>* held = &World::Instance()->OrderManager.ActiveOrders;
    // The cast gives null for an animal's order and for one without an entity; both are then
    // looked up in the world's active orders.
    if (auto* orderer = dynamic_cast<OrdererEntity*>(order->GetEntity())) held = &orderer->orderSlots;
    for (const auto& placed : *held)
        if (placed.get() == order) return placed;
    return nullptr;
}

void OrderState::OnActivate() {
    selectedOrder = PlacedOrder(Data.Get<Order*>(0));
    // Nothing is connected or shown yet at this point, and OnDeactivate copes with an empty
    // selection.
    if (!selectedOrder) {
        engine::Log::Warning("OrderState: the order is no longer placed");
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    ConnectScreen();
    if (HardCurrencyScreen* suns = HardCurrencyScreen::Existing()) suns->Show();
    if (ExperienceScreen* experience = ExperienceScreen::Existing()) experience->Show();
}

void OrderState::ConnectScreen() {
    OrderScreen* screen = OrderScreen::Instance();
    if (!screen) return;
    screenSignals += screen->DeliverClickedSignal.Connect(this, &OrderState::DeliverLine);
    screenSignals += screen->FindResourceClickedSignal.Connect(this, &OrderState::OnFindResource);
    screenSignals += screen->CloseClickedSignal.Connect(this, &OrderState::OnClose);
    // The order is set before Refresh and Show, so the rows are built from it before the player
    // sees them.
    screen->currentOrder = selectedOrder.get();
    screen->Refresh();
    screen->Show();
}

void OrderState::OnDeactivate() {
    // Disconnected first, so nothing the screen signals while it is hidden and emptied reaches the
    // handlers.
    screenSignals.Reset();
    if (OrderScreen* screen = OrderScreen::Existing()) {
        screen->Hide();
        // The rows let go of the lines before the order may go.
        screen->currentOrder = nullptr;
        screen->Refresh();
    }
    if (HardCurrencyScreen* suns = HardCurrencyScreen::Existing()) suns->Hide();
    if (ExperienceScreen* experience = ExperienceScreen::Existing()) experience->Hide();
    selectedOrder.reset();
}

void OrderState::DeliverLine(OrderItem* line) {
    // The check on the whole order matters during the completion delay: a further press must not
    // start a second completion and pay twice.
    if (!line || line->IsCompleted || !selectedOrder || selectedOrder->IsCompleted()) return;
    if (!line->CanComplete()) return RefuseLine(*line);
    line->Complete();
    RefreshScreen();
    // With three lines, the first two deliveries end here; the third completes the order and
    // starts the payment.
    if (!selectedOrder->IsCompleted()) return;
    Analytics::Service().DispatchOrderComplete(*selectedOrder);
    // The routine gets a handle and its own share of the order, because OnDeactivate drops
    // selectedOrder and the state may be gone before the delay ends.
    RoutineHost::Start(Completion(engine::Handle<OrderState>(this), selectedOrder));
}

// Expects selectedOrder to be set, which DeliverLine has checked before it calls this. The refusal
// is reported even when no popup can be shown.
void OrderState::RefuseLine(OrderItem& line) {
    Analytics::Service().DispatchOrderNotCompleteInsufficientResources(*selectedOrder, line);
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup) return;
    const std::string itemName = line.ItemType ? line.ItemType->Name() : std::string();
    // Held weakly: the popup may outlast the order.
    const std::weak_ptr<Order> order = selectedOrder;
    OrderItem* const missing = &line;
    // Buying the items delivers nothing: the player presses the line again.
    popup->Offer(
        "orderer: " + std::string(ToString(line.Source)) + ", order: " + itemName,
        Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/FillOrder"),
        MonetizationHelper::GetMissingResources(line.ItemType, line.Amount),
        [order, missing] {
            // The plain line pointer is used only after the lock has shown that its order still
            // lives. Without the order, the purchase is not reported here, but the screen is
            // refreshed all the same.
            if (const auto placed = order.lock()) Analytics::Service().DispatchOrderMissingResourcesBought(*placed, *missing);
            RefreshScreen();
        },
        [] {
            if (LabelScreen* labels = LabelScreen::Instance())
                labels->SpawnLabel(Localization::GetTranslation("UI/Label/NotEnoughResources"), false);
        });
}

void OrderState::OnFindResource(const ItemType* itemType) { GetFSM()->GotoState<FindItemProducerState>(itemType); }

void OrderState::OnClose() { GetFSM()->GotoState<DefaultState>(); }

engine::Routine OrderState::Completion(engine::Handle<OrderState> state, std::shared_ptr<Order> order) {
    {
        // The inner block ends the lock right after the wait, before anything is paid or the next
        // state is entered.
        const CompletingOrderLock lock;
        co_await engine::WaitForSeconds{COMPLETION_DELAY};
    }
    // An order taken off during the wait gives null here, which differs from the held pointer, so
    // it is not paid. A state still waiting on it is sent to idle, as nothing else would move it
    // on.
    if (PlacedOrder(order.get()) != order) {
        engine::Log::Warning("OrderState: the completed order was taken off before it was paid");
        if (OrderState* waiting = state.Get(); waiting && waiting->IsActiveState()) waiting->GetFSM()->GotoState<DefaultState>();
        co_return;
    }
    Close(state.Get(), *order);
}

void OrderState::Close(OrderState* state, Order& order) {
    // The order is paid whatever happened meanwhile; only a waiting state moves on.
    AbstractFSM* fsm = state && state->IsActiveState() ? state->GetFSM() : nullptr;
    Entity* entity = order.GetEntity();
    if (auto* orderer = dynamic_cast<OrdererEntity*>(entity)) {
        // The order's position is asked for while it still sits in its slot; without a matching
        // view the building's own position serves.
        const auto* view = dynamic_cast<const OrdererEntityView*>(EntityView::FindView(orderer));
        CollectAt(order, view ? view->GetOrderPosition(order) : orderer->WorldPosition());
        orderer->CompleteOrder(&order);
        if (fsm) fsm->GotoState<DefaultState>();
        return;
    }
    // Fetched before the order is closed and passed on as the parameter of UnlockFactState; it is
    // null when the order has no entity.
    EntityView* view = entity ? EntityView::FindView(entity) : nullptr;
    CollectAt(order, LookAtPoint());
    // Needs no check for a world: Completion calls this right after PlacedOrder found the order,
    // which takes an existing world.
    World::Instance()->OrderManager.CompleteOrder(&order);
    if (fsm) fsm->GotoState<UnlockFactState>(view);
}

}  // namespace canopy
