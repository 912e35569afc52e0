/*
 * Ties the orders of an orderer to icons on the world icon screen and to the customers at its
 * slots. LinkModel connects to the model's signals and replays the orders it already holds. After
 * that an added order gets an icon and is handed to its slot's customers, a removed one loses its
 * icon, and a completed one is taken from the customers, who start to eat. OnUpdate carries slot
 * occupancy, fog and lock over to customers and icons. worldIcons keeps each icon together with
 * its order and click connection.
 */
#include "game/views/OrdererEntityView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/ui/worldicons/OrderWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/OrdererCustomerComponent.h"

namespace canopy {

OrdererEntity* OrdererEntityView::GetOrdererEntity() const { return dynamic_cast<OrdererEntity*>(GetEntity()); }

const OrdererEntityType* OrdererEntityView::GetOrdererEntityType() const {
    return dynamic_cast<const OrdererEntityType*>(type);
}

void OrdererEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    StaticEntityView::ReadFields(fields, context);
    context.ReferenceList(fields, "orderCustomers", orderCustomers);
}

// With 3 groups, slots 0 to 2 pass while -1 and 3 are logged. A slot in range whose object is gone
// or has no OrdererCustomerComponent gives null without a log, so callers have to check the result
// in both cases.
OrdererCustomerComponent* OrdererEntityView::CustomersAt(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= orderCustomers.size()) {
        engine::Log::Warning("OrdererEntityView '" + guid + "': no customers at slot " + std::to_string(slot) + " of " +
                             std::to_string(orderCustomers.size()));
        return nullptr;
    }
    engine::SceneObject* object = orderCustomers[static_cast<std::size_t>(slot)].Get();
    return object ? object->GetComponent<OrdererCustomerComponent>() : nullptr;
}

engine::Vector3 OrdererEntityView::GetOrderPosition(const Order& order) const {
    const OrdererEntity* orderer = GetOrdererEntity();
    if (OrdererCustomerComponent* customers = orderer ? CustomersAt(orderer->GetSlotIndex(&order)) : nullptr)
        return customers->IconTarget()->WorldPosition();
    return JobTarget()->WorldPosition();
}

void OrdererEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    // The old connections go before the entity changes; otherwise linking again would leave this
    // view listening to the former entity, or twice to the same one.
    ordererChanges.Reset();
    StaticEntityView::LinkModel(std::move(entity));
    OrdererEntity* orderer = GetOrdererEntity();
    if (!orderer) return;
    ordererChanges += orderer->OrderAddedSignal.Connect(this, &OrdererEntityView::OnOrderAdded);
    ordererChanges += orderer->OrderRemovedSignal.Connect(this, &OrdererEntityView::OnOrderRemoved);
    ordererChanges += orderer->OrderCompletedSignal.Connect(this, &OrdererEntityView::OnOrderCompleted);
    // Orders that came before the connections were made raise no signal here, so they pass through
    // the same handler by hand.
    for (const auto& order : orderer->Orders()) OnOrderAdded(order.get());
}

void OrdererEntityView::SetCustomerOrder(OrdererCustomerComponent& customers, Order* order) const { customers.Setup(order); }

void OrdererEntityView::OnOrderAdded(Order* order) {
    const OrdererEntity* orderer = GetOrdererEntity();
    if (!order || !orderer) return;
    OrdererCustomerComponent* customers = CustomersAt(orderer->GetSlotIndex(order));
    // An order that is already listed keeps its icon, so reporting it twice does not stack a
    // second one; the customers are given the order either way. Without customers the icon aims at
    // the job target.
    const bool listed = std::any_of(worldIcons.begin(), worldIcons.end(), [order](const ShownIcon& e) { return e.order == order; });
    if (!listed) AddOrderIcon(order, customers ? customers->IconTarget() : JobTarget());
    if (customers) SetCustomerOrder(*customers, order);
}

void OrdererEntityView::AddOrderIcon(Order* order, engine::SceneObject* target) {
    WorldIconScreen* overlay = WorldIconScreen::Current();
    OrderWorldIcon* icon = overlay ? overlay->CreateOrderIcon(order) : nullptr;
    // Nothing is listed when there is no overlay or it makes no icon, so a later OnOrderAdded for
    // the same order can try again.
    if (!icon) return;
    icon->SetPosition(target);
    icon->SetIsVisible(IconsAllowed() && Intersects(overlay->VisibleIcons, icon->GetWorldIconType()));
    ShownIcon shown{icon, order, {}};
    shown.click = icon->ButtonClick.Connect([](Order* const& clicked) { EventBus::OrderClickedSignal.Dispatch(clicked); });
    worldIcons.push_back(std::move(shown));
}

void OrdererEntityView::OnOrderRemoved(Order* order) {
    const auto found = std::find_if(worldIcons.begin(), worldIcons.end(), [order](const ShownIcon& e) { return e.order == order; });
    if (found == worldIcons.end()) return;
    // Erasing the entry also drops its click connection, before the overlay destroys the icon.
    worldIcons.erase(found);
    if (WorldIconScreen* overlay = WorldIconScreen::Current()) overlay->DestroyOrderIcon(order);
}

// The slot comes with the signal, so the order need not be looked up. With their order cleared,
// the customers' OnClicked sends nothing until a new order is set.
void OrdererEntityView::OnOrderCompleted(Order*, int slot) {
    if (OrdererCustomerComponent* customers = CustomersAt(slot)) {
        SetCustomerOrder(*customers, nullptr);
        customers->PlayEatAnimation();
    }
}

bool OrdererEntityView::IconsAllowed() const { return IsOutOfFog && !IsLocked(); }

void OrdererEntityView::OnUpdate() {
    StaticEntityView::OnUpdate();
    const WorldIconScreen* overlay = WorldIconScreen::Current();
    const bool allowed = IconsAllowed();
    for (const ShownIcon& shown : worldIcons)
        if (OrderWorldIcon* icon = shown.icon.Get())
            icon->SetIsVisible(allowed && overlay && Intersects(overlay->VisibleIcons, icon->GetWorldIconType()));
    const OrdererEntity* orderer = GetOrdererEntity();
    for (std::size_t i = 0; i < orderCustomers.size(); ++i) {
        engine::SceneObject* object = orderCustomers[i].Get();
        auto* customers = object ? object->GetComponent<OrdererCustomerComponent>() : nullptr;
        if (!customers) continue;
        // Occupancy is read from the model, not from the order handed to the customers; without an
        // orderer each slot counts as empty.
        customers->IsShowing = orderer && orderer->IsSlotOccupied(static_cast<int>(i));
        // A building the player cannot use yet takes no orders through its guests either.
        customers->TakesTaps = allowed;
    }
}

std::vector<OrderWorldIcon*> OrdererEntityView::OrderIcons() const {
    std::vector<OrderWorldIcon*> icons;
    for (const ShownIcon& shown : worldIcons)
        if (OrderWorldIcon* icon = shown.icon.Get()) icons.push_back(icon);
    return icons;
}

void OrdererEntityView::RemoveAllOrderIcons() {
    // The entries are moved out first, so the member list is already empty while the overlay
    // destroys the icons. Entries whose icon is gone are passed over.
    std::vector<ShownIcon> shown = std::move(worldIcons);
    worldIcons.clear();
    WorldIconScreen* overlay = WorldIconScreen::Current();
    for (ShownIcon& entry : shown) {
        entry.click.Reset();
        if (overlay && entry.icon.Get()) overlay->DestroyOrderIcon(entry.order);
    }
}

void OrdererEntityView::OnDestroy() {
    // Cutting the model's signals first keeps a late order from adding an icon after the list has
    // been cleared.
    ordererChanges.Reset();
    // Icons left behind would point at customers that are gone.
    RemoveAllOrderIcons();
    StaticEntityView::OnDestroy();
}

}  // namespace canopy
