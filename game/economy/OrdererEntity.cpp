/*
 * Runs a building that collects orders in slots and refills them over time. Initialize cleans and
 * trims the loaded slots and subscribes to progression keys; Tick then counts up while a slot is
 * free and calls CreateOrder, which has FillOrder build the content. A null entry in orderSlots is
 * a free slot, so an order keeps its index while others come and go during play. CompleteOrder
 * empties the slot and announces it, after which Tick starts counting again.
 */
#include "game/economy/OrdererEntity.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/FloatToInt.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrderHelper.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/world/World.h"

namespace canopy {

OrdererEntity::OrdererEntity(const canopy::OrdererEntityType* type, std::string viewGuid)
    : StaticEntity(type, std::move(viewGuid)) {}

// Null when the entity's type is of another kind or not set; the methods here test for that before
// using it.
const canopy::OrdererEntityType* OrdererEntity::OrdererEntityType() const {
    return dynamic_cast<const canopy::OrdererEntityType*>(EntityType);
}

void OrdererEntity::SetOrdererEntityType(const canopy::OrdererEntityType* type) { SetType(type); }

void OrdererEntity::Initialize() {
    StaticEntity::Initialize();
    // Such orders are cleared without a signal. This precedes the trimming, so their slots count
    // as free there.
    for (auto& slot : orderSlots)
        if (slot && (slot->AsksForUnavailableItem() || slot->IsCompleted())) slot = nullptr;

    const auto* type = OrdererEntityType();
    const int total = type ? std::max(0, type->TotalSlots()) : 0;
    // Example with a total of 2 and slots A, free, B, C: the free slot goes first, then one of A,
    // B and C is dropped at random.
    const auto tooMany = [&] { return orderSlots.size() > static_cast<std::size_t>(total); };
    // Free slots go first, so no live order is dropped while an empty slot remains.
    for (std::size_t i = orderSlots.size(); i-- > 0 && tooMany();)
        if (!orderSlots[i]) orderSlots.erase(orderSlots.begin() + static_cast<std::ptrdiff_t>(i));
    engine::Random& random = engine::Runtime::Current().GetRandom();
    while (tooMany())
        orderSlots.erase(orderSlots.begin() + random.Range(0, static_cast<int>(orderSlots.size())));
    // OnProgressionKeySet compares later slot totals with this one.
    currentSlots = total;

    // Keeps a repeated Initialize from connecting the handler twice.
    if (!keyChanges.Connected())
        keyChanges = EventBus::ProgressionKeyChangedSignal.Connect(this, &OrdererEntity::OnProgressionKeySet);
}

void OrdererEntity::Dispose() {
    StaticEntity::Dispose();
    // Ends the subscription, so key changes no longer reach a disposed entity.
    keyChanges.Reset();
}

void OrdererEntity::Tick(float elapsedTime) {
    StaticEntity::Tick(elapsedTime);
    const auto* type = OrdererEntityType();
    // Counts occupied slots only. While all are taken the timer pauses and keeps its value.
    if (!type || static_cast<int>(Orders().size()) >= type->TotalSlots()) return;
    if (std::isfinite(elapsedTime)) refillTime += elapsedTime;
    // A timer read from a save may be NaN, which no comparison would ever end.
    if (std::isnan(refillTime)) refillTime = 0.0f;
    if (refillTime > static_cast<float>(type->RefillTime)) {
        // Reset before the attempt, so a CreateOrder that makes nothing also waits a full refill
        // time. Time beyond the limit is not carried over.
        refillTime = 0.0f;
        CreateOrder();
    }
}

std::vector<std::shared_ptr<Order>> OrdererEntity::Orders() const {
    std::vector<std::shared_ptr<Order>> orders;
    for (const auto& slot : orderSlots)
        if (slot) orders.push_back(slot);
    return orders;
}

// Lists the type's items that no open order here asks for. It does not test whether an item is
// available in the game.
std::vector<const ItemType*> OrdererEntity::AvailableOrderItems() const {
    std::vector<const ItemType*> items;
    const auto* type = OrdererEntityType();
    if (!type) return items;
    for (const ItemType* item : type->OrderItems) {
        const bool asked = std::any_of(orderSlots.begin(), orderSlots.end(),
                                       [&](const auto& slot) { return slot && slot->AsksFor(item); });
        if (!asked) items.push_back(item);
    }
    return items;
}

int OrdererEntity::GetSlotIndex(const Order* order) const {
    if (!order) return -1;
    for (std::size_t i = 0; i < orderSlots.size(); ++i)
        if (orderSlots[i].get() == order) return static_cast<int>(i);
    return -1;
}

bool OrdererEntity::IsSlotOccupied(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < orderSlots.size() &&
           orderSlots[static_cast<std::size_t>(index)] != nullptr;
}

void OrdererEntity::CreateOrder() {
    const auto* type = OrdererEntityType();
    if (!type || !type->OrdererSettings || type->OrdererSettings->OrderableItems().empty()) return;
    // The entity must be owned by a shared_ptr at this point; otherwise the order would get an
    // empty link to it.
    auto order = std::make_shared<Order>(weak_from_this());
    FillOrder(*order);
    // A budget that cannot be filled makes no order: one without lines would be done at once.
    if (order->Items.empty()) return;
    // The first gap is reused, so the list grows only when every existing entry is taken.
    const auto free = std::find(orderSlots.begin(), orderSlots.end(), nullptr);
    if (free != orderSlots.end())
        *free = order;
    else
        orderSlots.push_back(order);
    OrderAddedSignal.Dispatch(order.get());
}

// Returns with the order untouched when the type, settings or world is missing; CreateOrder then
// discards it for having no lines.
void OrdererEntity::FillOrder(Order& order) const {
    const auto* type = OrdererEntityType();
    const auto& world = World::Instance();
    if (!type || !type->OrdererSettings || !world) return;
    // Only this building's slots are looked at. The new order is not in a slot yet, so its own
    // lines play no part.
    std::unordered_set<const ItemType*> forbidden;
    for (const auto& slot : orderSlots)
        if (slot)
            for (const auto& line : slot->Items)
                if (line) forbidden.insert(line->ItemType);
    auto lines = OrderHelper::CreateOrderItems(world->ExperienceLevel, type->ItemSource, *type->OrdererSettings, forbidden);
    std::int64_t value = 0;
    for (const auto& line : lines) value += static_cast<std::int64_t>(line->ItemType->HardCurrencyValue()) * line->Amount;
    const float worth = static_cast<float>(value);
    // The item reward is rounded, the experience truncated. With a worth of 13 and both factors at
    // 0.2, each product is 2.6, which gives 3 reward items but 2 experience.
    const int rewardAmount = FloatToInt::Round(type->RewardQuantityFactor * worth);
    const int experience = FloatToInt::Truncate(type->OrdererSettings->ExperienceMultiplier * worth);
    std::shared_ptr<IReward> reward;
    // Without a reward item type the order pays experience only.
    if (type->RewardItemType) reward = std::make_shared<ItemReward>(type->RewardItemType, rewardAmount, type->ItemSource);
    const OrderDescription* description =
        type->OrderDescriptions.empty()
            ? nullptr
            : &type->OrderDescriptions[static_cast<std::size_t>(engine::Runtime::Current().GetRandom().Range(
                  0, static_cast<int>(type->OrderDescriptions.size())))];
    order.SetData(std::move(lines), std::move(reward), std::make_shared<ExperienceReward>(experience), description);
}

// The index is looked up first, because the cleared slot no longer leads to it and the completion
// signal passes it on.
void OrdererEntity::CompleteOrder(Order* order) {
    const int index = GetSlotIndex(order);
    if (index < 0) {
        engine::Log::Warning("OrdererEntity: the completed order holds no slot of " + ViewGuid);
        return;
    }
    // The slot may hold the last owner.
    const std::shared_ptr<Order> keepAlive = orderSlots[static_cast<std::size_t>(index)];
    // Cleared rather than erased, so the other orders keep their indices, and done before the
    // signals, so listeners see the slot free.
    orderSlots[static_cast<std::size_t>(index)] = nullptr;
    OrderRemovedSignal.Dispatch(order);
    OrderCompletedSignal.Dispatch(order, index);
    EventBus::OrderCompletedSignal.Dispatch(order);
}

// Only keys listed as slot requirements matter, and the bool is ignored: the slot total decides.
// With a RefillTime of 60 the timer is set to 60, and a tick of 0.1 takes it past the strict limit
// in Tick.
void OrdererEntity::OnProgressionKeySet(const ProgressionKey& key, bool) {
    const auto* type = OrdererEntityType();
    if (!type) return;
    const auto& keys = type->SlotUnlockRequirements;
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) return;
    // The next tick with a free slot makes an order at once.
    if (type->TotalSlots() != currentSlots) refillTime = static_cast<float>(type->RefillTime);
}

}  // namespace canopy
